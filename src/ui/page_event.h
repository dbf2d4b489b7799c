// What the widgets, the view and the keys report to the current page:
// (type, id, parameter).
#pragma once

#include <cstdint>

namespace kavalto {

// The kinds of event a page handler receives, with their fixed numbers.
enum PageEventType : int32_t {
    kEventFillRow = 2,                    // list panel: fill the cells of row id now
    kEventRowChosen = 3,                  // list panel id, row index
    kEventRowDragged = 4,                 // list panel id, row index under the held button
    kEventButton = 6,                     // button id
    kEventPopupChoice = 7,                // popup id, the chosen entry's code
    kEventEditBegun = 12,
    kEventListDoubleClickAlternate = 13,  // list box id
    kEventListDoubleClick = 14,           // list box id
    kEventListPress = 15,                 // list box id
    kEventOptionPicked = 16,              // drop-down id, option index
    kEventEntryComplete = 17,             // text field id
    kEventFieldCommitted = 18,            // text field id
    kEventRefusal = 19,                   // key V
    kEventFault = 20,                     // key F
    kEventDisqualify = 21,                // key D
    kEventNotPresent = 22,                // key I
    kEventUndo = 23,                      // Ctrl+Z in a field that sends it
    kEventRedo = 24,                      // Ctrl+Y or Ctrl+Shift+Z likewise
};

// The param of kEventFieldCommitted when Escape closed the field (0 for
// every other way: Enter, Tab, a press elsewhere, the page).
inline constexpr int32_t kCommittedByEscape = 1;

struct PageEvent {
    PageEventType type = kEventButton;
    int32_t id = 0;
    int32_t param = 0;

    friend bool operator==(const PageEvent&, const PageEvent&) = default;
};

}  // namespace kavalto
