// Page 5: the print popups ("Resultater", "Sammenlagte Resultater",
// "Kritikkskjema", "Dommerlister") and their requests to the print list,
// and the big screen's three buttons.
#include <string>

#include "app/app_state.h"
#include "app/live_results.h"
#include "app/text_tables.h"
#include "meet/class_catalogue.h"
#include "pages/during_meet.h"
#include "printing/print_request.h"
#include "rules/class_counts.h"
#include "ui/button_bar.h"
#include "ui/class_menu.h"
#include "ui/popup_menu.h"
#include "ui/ui_context.h"

namespace kavalto::during_meet {
namespace {

// Entry codes that OpenPrintPopup offers and PopupChoice reads back, so both must agree on them;
// kWhichJudge, kWhichForm and kWhichLists are passed to Open as popup titles.
enum : int32_t {
    kWhichJudge = 400,        // "Hvilken Dommer?"
    kChooseClass = 440,       // "Velg Klasse"
    kAllClasses = 441,        // "Alle Klasser"
    kWhichForm = 445,         // "Hvilket Skjema?"
    kWhichLists = 447,        // "Hvilke Lister?"
    kThisEquipage = 448,      // "Denne Ekvipasjens"
    kThisTeam = 451,          // "For dette Laget"
    kThisClass = 452,         // "Denne Klassen"
    kCorrections = 690,       // "Rettelser denne klassen"
    kLivePoster = 461,        // "Plakat Live Resultater"
    kFirstJudge = 401,        // the judges list, 401..410
    kLastJudge = 410,
};

// Any id not named here, kJudgeLists included, maps to judge lists, so PopupChoice filters the
// popup id before calling this.
PrintKind KindOf(int32_t popupId) {
    switch (popupId) {
    case kResults: return kPrintResults;
    case kCombinedResults: return kPrintCombined;
    case kCritique: return kPrintJudgeSheets;
    default: return kPrintJudgeLists;
    }
}

// The title is looked up in the meet's list texts; only the first n entries are shown.
void Open(PageContext& page, int32_t id, TextId title, const PopupEntry* entries, int32_t n) {
    const std::string text = LookupListText(page.app.meet, title);
    OpenPopup(page.bar, page.ui, id, text, entries, n);
}

// The request filled, expanded, and shown on the print list page when it
// has something to print.
void Print(PageContext& page, PrintRequest& request) {
    BuildPrintItems(page.app.meet, request);
    // An empty request leaves the page as it is.
    if (request.count() > 0) page.host.ShowPrintRequest();
}

}  // namespace

void OpenPrintPopup(PageContext& page, State&, int32_t id) {
    MeetState& meet = page.app.meet;
    switch (id) {
    case kResults:
    case kCombinedResults: {
        // Set to 1 for "Resultater" every time, and for "Sammenlagte Resultater" only when the
        // current class has combined results; it fills the last field of the "Denne Klassen"
        // entry.
        const uint8_t thisClass = id == kResults || CombinedAvailable(meet, meet.currentClass) ? 1 : 0;
        // The poster has the live results' address: offered while the server
        // runs. "Resultater" ends with the class's corrections form.
        LiveResults* live = ProgramLiveResults();
        const bool poster = id == kResults && live != nullptr && live->Running();
        // There is room for five entries: three fixed ones, plus the poster and the corrections
        // form, both only for "Resultater". For example, "Resultater" with the server running
        // gives a count of 5.
        PopupEntry entries[5] = {{kAllClasses, 0, 0, 1}, {kThisClass, 0, 0, thisClass}, {kChooseClass, 0, 0, 1}};
        int32_t count = 3;
        if (poster) entries[count++] = PopupEntry{kLivePoster, 0, 0, 1};
        if (id == kResults) entries[count++] = PopupEntry{kCorrections, 0, 0, 1};
        return Open(page, id, kWhichLists, entries, count);
    }
    case kCritique: {
        // A team class offers the team's form first; any other class offers the equipage's form
        // first.
        const int32_t first = IsTeamClass(meet.currentClass) ? kThisTeam : kThisEquipage;
        const PopupEntry entries[] = {{first, 0, 0, 1}, {kAllClasses, 0, 0, 1}, {kThisClass, 0, 0, 1}, {kChooseClass, 0, 0, 1}};
        return Open(page, id, kWhichForm, entries, 4);
    }
    case kJudgeLists: {
        // With no judges, no popup opens. A list holds at most ten entries, so 3 judges give the
        // codes 401..403.
        const int judges = CollectJudges(meet);
        if (judges == 0) return;
        PopupEntry entries[kLastJudge - kFirstJudge + 1] = {};
        for (int i = 0; i < judges; ++i) entries[i] = PopupEntry{kFirstJudge + i, 0, 0, 1};
        return Open(page, id, kWhichJudge, entries, judges);
    }
    default:
        return;
    }
}

void PopupChoice(PageContext& page, State&, int32_t popupId, int32_t code) {
    MeetState& meet = page.app.meet;
    // Only the four print popups are handled here.
    if (popupId != kResults && popupId != kCombinedResults && popupId != kCritique && popupId != kJudgeLists) return;
    const bool combined = popupId == kCombinedResults;
    // The poster bypasses the print list and is written straight to a PDF.
    if (popupId == kResults && code == kLivePoster) return PrintLivePoster(page);
    if (code == kChooseClass) {
        // The class menu opens under the same popup id, and its choice comes back here as a code
        // from kClassCodeBase up.
        OpenClassMenu(page.bar, page.ui, popupId, combined, false, false);
        return;
    }
    PrintRequest& request = page.app.printRequest;
    // The request is reset before every fill so that nothing from the previous print carries over.
    request = PrintRequest{};
    request.kind = KindOf(popupId);
    request.equipage = meet.currentEquipage;
    request.team = meet.currentTeam;
    request.classSlot = meet.currentClass;
    const bool critique = popupId == kCritique;
    if (popupId == kJudgeLists) {
        if (code < kFirstJudge || code > kLastJudge) return;
        // For example, code 403 gives judge index 2.
        request.judge = code - kFirstJudge;
    } else if (code == kAllClasses) {
        request.all = true;
    } else if (code == kCorrections && popupId == kResults) {
        request.kind = kPrintCorrections;
    } else if (code == kThisClass) {
        if (combined && !CombinedAvailable(meet, meet.currentClass)) return;
        // byClass is set only for "Kritikkskjema".
        request.byClass = critique;
    } else if (code >= kClassCodeBase && code < kClassCodeBase + kClassCount) {
        const int32_t slot = code - kClassCodeBase;
        // For example, kClassCodeBase + 4 selects slot 4, but only if that class is offered and,
        // for combined results, has them.
        if (!Offered(meet, slot) || (combined && !CombinedAvailable(meet, slot))) return;
        request.classSlot = slot;
        request.byClass = critique;
    } else if (critique && code == kThisEquipage) {
        // The form is for this equipage only, so the team is cleared; the team case clears the
        // equipage instead.
        request.team = -1;
    } else if (critique && code == kThisTeam) {
        request.equipage = -1;
    } else {
        // Unknown codes, or codes that do not belong to this popup, print nothing.
        return;
    }
    Print(page, request);
}

void BigScreenButton(PageContext& page, State& state, int32_t id) {
    MeetState& meet = page.app.meet;
    if (id == kHideBigScreen) {
        page.host.HideBigScreen();
        // -1 marks that no class is on the big screen.
        state.bigScreenClass = -1;
        return;
    }
    // The class is recorded only when ShowBigScreen reports success; kShowCombined asks for the
    // combined results.
    if (page.host.ShowBigScreen(meet.currentClass, id == kShowCombined)) state.bigScreenClass = meet.currentClass;
}

}  // namespace kavalto::during_meet
