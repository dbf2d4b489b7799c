/*
 * Holds the navigation buttons as one constant template table, plus a list pairing each tab's
 * button id with a page number. LoadNavigationButtons copies the table into the bar through
 * ButtonFrom and flags the bar for relayout. NavigationPage and NavigationTab search the same
 * pairs in opposite directions, so a tab and its page always map back to each other.
 */
#include "ui/navigation_buttons.h"

#include <algorithm>

#include "ui/button_bar.h"
#include "ui/picture_ids.h"

namespace kavalto {
namespace {

constexpr ButtonTemplate Tab(int32_t slot, int32_t picture, int32_t id) {
    return ButtonTemplate{.placement = kPlaceFixed, .sizeStyle = kStyleTab, .pictureId = picture,
                          .group = kNavigationGroup, .kind = kKindRadio, .column = slot, .id = id};
}

constexpr ButtonTemplate kNavigation[kNavigationButtonCount] = {
    Tab(0, kPictureRegister, 4011),
    Tab(1, kPictureRegister, 4012),
    Tab(2, kPictureRegister, 4013),
    Tab(3, kPictureRegister, 4015),
    Tab(4, kPictureMeetDay, 4006),
    Tab(5, kPictureAfterMeet, 4007),
    // At x 2 on the bottom of the left panel (row -1: client height - 48).
    ButtonTemplate{.placement = kPlaceFixed, .sizeStyle = kStyleSideTwoLines, .pictureId = kPictureUserGuide,
                   .row = -1, .id = kUserGuideButtonId},
};

struct PageOfButton {
    int32_t id;
    int32_t page;
};

// The user guide button (4008) has no pair, so NavigationPage gives 0 for it and it never switches
// a page.
constexpr PageOfButton kPages[] = {{4011, 1}, {4012, 2}, {4013, 3}, {4015, 4}, {4006, 5}, {4007, 6}};

}  // namespace

const ButtonTemplate* NavigationButtons() { return kNavigation; }

void LoadNavigationButtons(ButtonBar& bar) {
    // The bar's button array must hold at least kNavigationButtonCount entries. Setting count to
    // seven drops any page buttons that followed.
    std::transform(kNavigation, kNavigation + kNavigationButtonCount, bar.buttons.begin(), ButtonFrom);
    bar.count = kNavigationButtonCount;
    bar.hovered = kNoButton;
    bar.relayout = true;
}

int32_t NavigationPage(int32_t buttonId) {
    for (const PageOfButton& p : kPages) {
        if (p.id == buttonId) return p.page;
    }
    return 0;
}

int32_t NavigationTab(int32_t page) {
    for (const PageOfButton& p : kPages) {
        if (p.page == page) return p.id;
    }
    return 0;
}

}  // namespace kavalto
