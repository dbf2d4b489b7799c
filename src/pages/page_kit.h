// How a page is written: its buttons and layout items as constexpr tables
// built with the names below, its text fields bound to record fields, a
// state record, and small handlers. See README ("Writing a page") and
// page_meet.cpp.
//
//   constexpr ButtonTemplate kButtons[] = {SideButton(4020, kPictureOpenFile, kStyleSideTwoLines)};
//   constexpr LayoutItem kItems[] = {Label3(241, 27, 7), TextFieldItem(12, 33, 7, 18)};
//   constexpr FieldBinding<MeetInfo> kFields[] = {Bind<&MeetInfo::meetName>(12)};
//   void Activate(PageContext& page, State& state, bool on) {
//       if (on) { LoadPage(page, kButtons, kItems); ShowFields(page, kFields, page.app.meet.info); }
//   }
//   PageFunctions MeetPage() { return MakePage<State>({.activate = Activate, .handle = Handle}); }
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ui/button.h"
#include "ui/layout_item.h"
#include "ui/page.h"
#include "ui/picture_ids.h"

namespace kavalto {

class Notifier;
class Platform;

// ---------------------------------------------------------------- buttons
// Stacked in the left panel unless the name says otherwise; group 1 and
// enabled and visible unless given.

constexpr ButtonTemplate SideButton(int32_t id, int32_t picture, int32_t style = kStyleSide, int32_t group = 1) {
    return {.placement = kPlaceStacked, .sizeStyle = style, .pictureId = picture, .group = group, .id = id};
}
// A side button marked as opening a popup menu.
constexpr ButtonTemplate MenuButton(int32_t id, int32_t picture, int32_t style = kStyleSide, int32_t group = 1) {
    return {.placement = kPlaceStackedMenu, .sizeStyle = style, .pictureId = picture, .group = group, .id = id};
}
constexpr ButtonTemplate SideToggle(int32_t id, int32_t picture, int32_t style = kStyleSide, int32_t group = 1) {
    return {.placement = kPlaceStacked, .sizeStyle = style, .pictureId = picture, .group = group,
            .kind = kKindToggle, .id = id};
}
// A radio button of the left panel (a check box mark unless given).
constexpr ButtonTemplate SideRadio(int32_t id, int32_t group, int32_t picture = kPictureCheckOn,
                                   int32_t style = kStyleCheck) {
    return {.placement = kPlaceStacked, .sizeStyle = style, .pictureId = picture, .group = group,
            .kind = kKindRadio, .id = id};
}
// The groove between groups of side buttons.
constexpr ButtonTemplate Separator(int32_t id = 0, int32_t group = 1) {
    return {.placement = kPlaceStacked, .sizeStyle = kStyleSeparator, .group = group, .kind = kKindInert, .id = id};
}
// A check box inside the page at a grid cell.
constexpr ButtonTemplate PageCheckBox(int32_t id, int32_t column, int32_t row, int32_t group = 1,
                                      int32_t picture = kPictureCheckOn) {
    return {.placement = kPlaceGrid, .sizeStyle = kStyleCheck, .pictureId = picture, .group = group,
            .kind = kKindToggle, .column = column, .row = row, .id = id};
}
// A button inside the page at a grid cell (a square icon button unless given).
constexpr ButtonTemplate PageButton(int32_t id, int32_t picture, int32_t column, int32_t row,
                                    int32_t style = kStyleSquare, int32_t kind = kKindPush, int32_t group = 1) {
    return {.placement = kPlaceGrid, .sizeStyle = style, .pictureId = picture, .group = group, .kind = kind,
            .column = column, .row = row, .id = id};
}
// A square icon button right after the previous button of the page.
constexpr ButtonTemplate NextPageButton(int32_t id, int32_t picture, int32_t column, int32_t row) {
    return {.placement = kPlaceAfterPrevious, .sizeStyle = kStyleSquare, .pictureId = picture, .column = column,
            .row = row, .id = id};
}
// A square icon button right after the layout item with the id.
constexpr ButtonTemplate ItemButton(int32_t id, int32_t picture, int32_t itemId, int32_t row) {
    return {.placement = kPlaceAfterItem, .sizeStyle = kStyleSquare, .pictureId = picture, .column = itemId,
            .row = row, .id = id};
}
// A caption-only button inside the page (a small number field may stand
// beside it).
constexpr ButtonTemplate TextButton(int32_t id, int32_t column, int32_t row) {
    return {.placement = kPlaceGrid, .sizeStyle = kStyleText, .column = column, .row = row, .id = id};
}
// A small picture inside the page that does nothing when pressed.
constexpr ButtonTemplate PageMark(int32_t id, int32_t picture, int32_t column, int32_t row) {
    return {.placement = kPlaceGrid, .sizeStyle = kStyleSmallIcon, .pictureId = picture, .kind = kKindInert,
            .column = column, .row = row, .id = id};
}

// ---------------------------------------------------------------- layout items
// Enabled and visible; labels highlighted (the high text colour). Widths
// and heights in grid cells; the modifiers of LayoutItem (Disabled(),
// Hidden(), Unlit(), WithSuffix()) change the rest.

constexpr LayoutItem Item(int32_t id, int32_t type, int32_t column, int32_t row, int32_t width, int32_t height) {
    return LayoutItem{id, type, column, row, width, height, 1, 1, 1, 0};
}
constexpr LayoutItem Title(int32_t id, int32_t column, int32_t row) { return Item(id, kItemTitle, column, row, 0, 0); }
constexpr LayoutItem Label(int32_t id, int32_t column, int32_t row, int32_t width = 0) {
    return Item(id, kItemLabel, column, row, width, 0);
}
constexpr LayoutItem Label3(int32_t id, int32_t column, int32_t row, int32_t width = 0) {
    return Item(id, kItemLabelSmall, column, row, width, 0);
}
constexpr LayoutItem Notice(int32_t id, int32_t column, int32_t row, int32_t width = 0) {
    return Item(id, kItemNotice, column, row, width, 0);
}
constexpr LayoutItem Warning(int32_t id, int32_t column, int32_t row, int32_t width = 0) {
    return Item(id, kItemWarning, column, row, width, 0);
}
constexpr LayoutItem SeparatorLine(int32_t column, int32_t row, int32_t width) {
    return Item(0, kItemSeparator, column, row, width, 0);
}
constexpr LayoutItem ValueBoxItem(int32_t id, int32_t column, int32_t row, int32_t width, int32_t height = 2) {
    return Item(id, kItemValueBox, column, row, width, height);
}
constexpr LayoutItem TextFieldItem(int32_t id, int32_t column, int32_t row, int32_t width, int32_t height = 2) {
    return Item(id, kItemTextField, column, row, width, height);
}
constexpr LayoutItem MultiLineFieldItem(int32_t id, int32_t column, int32_t row, int32_t width, int32_t height) {
    return Item(id, kItemMultiLineField, column, row, width, height);
}
// digits: 2 for a field as wide as "1888", 4 for "188888".
constexpr LayoutItem NumberFieldItem(int32_t id, int32_t column, int32_t row, int32_t digits, int32_t height = 2) {
    return Item(id, kItemNumberField, column, row, digits, height);
}
constexpr LayoutItem TimeFieldItem(int32_t id, int32_t column, int32_t row, int32_t height = 2) {
    return Item(id, kItemTimeField, column, row, 0, height);
}
// Reports every keystroke (event 18).
constexpr LayoutItem LiveFieldItem(int32_t id, int32_t column, int32_t row, int32_t width, int32_t height = 2) {
    return Item(id, kItemLiveField, column, row, width, height);
}
// Beside the text button with the same id.
constexpr LayoutItem SmallNumberFieldItem(int32_t id) { return Item(id, kItemSmallNumberField, 0, 0, 0, 2); }
constexpr LayoutItem DropDownItem(int32_t id, int32_t column, int32_t row, int32_t width, int32_t height = 2) {
    return Item(id, kItemDropDown, column, row, width, height);
}
constexpr LayoutItem ListBoxItem(int32_t id, int32_t column, int32_t row, int32_t width, int32_t height) {
    return Item(id, kItemListBox, column, row, width, height);
}

// ---------------------------------------------------------------- text fields

// The Tab and Enter rules of a field, set on activation.
struct FieldFlags {
    int32_t id = 0;
    bool inTabOrder = true;
    bool tabCompletes = false;   // Tab ends the entry (event 17) instead of moving on
    bool enterAdvances = false;  // Enter moves on instead of ending the entry
    int32_t nextField = 0;       // Tab leads to this field; 0 = the next in the tab order
    bool keepsLetters = false;   // a number or time field keeps every character typed
    bool undoKeys = false;       // Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z reach the page while editing
};
void ApplyFieldFlags(PageContext& page, std::span<const FieldFlags> fields);

// A text field shown from, and stored into, a text field of a record.
template <class Record>
struct FieldBinding {
    int32_t fieldId = 0;
    std::span<char> (*text)(Record&) = nullptr;
};

template <class T>
struct TextMember;
template <class Record, std::size_t N>
struct TextMember<char (Record::*)[N]> {
    using Type = Record;
};

// Bind<&MeetInfo::meetName>(12): field 12 shows and stores meetName.
template <auto Member>
constexpr auto Bind(int32_t fieldId) {
    using Record = typename TextMember<decltype(Member)>::Type;
    return FieldBinding<Record>{fieldId, [](Record& record) { return std::span<char>(record.*Member); }};
}

// The record's text as a field shows it (up to the terminator).
std::string_view BoundText(std::span<const char> field);
// A bounded copy, always terminated.
void StoreBoundText(std::span<char> field, std::string_view cp1252);
void ShowBoundText(PageContext& page, int32_t fieldId, std::span<const char> field);
std::string FieldTextOf(PageContext& page, int32_t fieldId);

// Every bound field shows its record text.
template <class Record>
void ShowFields(PageContext& page, std::span<const FieldBinding<Record>> fields, Record& record) {
    for (const FieldBinding<Record>& f : fields) ShowBoundText(page, f.fieldId, f.text(record));
}
template <class Record, std::size_t N>
void ShowFields(PageContext& page, const FieldBinding<Record> (&fields)[N], Record& record) {
    ShowFields(page, std::span<const FieldBinding<Record>>(fields), record);
}

// The committed field's text into the record; false when the id is not
// bound here.
template <class Record>
bool StoreField(PageContext& page, std::span<const FieldBinding<Record>> fields, int32_t fieldId, Record& record) {
    for (const FieldBinding<Record>& f : fields) {
        if (f.fieldId != fieldId) continue;
        StoreBoundText(f.text(record), FieldTextOf(page, fieldId));
        return true;
    }
    return false;
}
template <class Record, std::size_t N>
bool StoreField(PageContext& page, const FieldBinding<Record> (&fields)[N], int32_t fieldId, Record& record) {
    return StoreField(page, std::span<const FieldBinding<Record>>(fields), fieldId, record);
}

// ---------------------------------------------------------------- the rest

// A record page with no record to show: every item disabled and the check
// marks kept aside until there is one again. `emptyMode` is the page's own
// flag of what it shows now.
void ShowEmptyMode(PageContext& page, bool& emptyMode, bool empty);

// "Current.agi" written now; false when it could not be (the window's
// banner says so until a later autosave succeeds; no message box).
bool Autosave(PageContext& page);
// An import has changed the meet: its summary (UTF-8) on the status line
// and as one line of the journal, with the source (journal_source::...).
void ConfirmImport(PageContext& page, const char* source, const std::string& summary);
Platform& PagePlatform(PageContext& page);
Notifier& PageNotifier(PageContext& page);

}  // namespace kavalto
