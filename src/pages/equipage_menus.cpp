// Page 3: the start list editor, the printouts of start numbers, start
// lists and scribe forms, the other lists and the mail to the handler.
#include "app/app_state.h"
#include "app/cp1252.h"
#include "app/text_tables.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "pages/equipage_page.h"
#include "pages/page_kit.h"
#include "pages/page_links.h"
#include "platform/platform.h"
#include "printing/print_request.h"
#include "ui/button_bar.h"
#include "ui/class_menu.h"
#include "ui/popup_menu.h"
#include "ui/ui_context.h"

namespace kavalto {
namespace {

// These ids serve both as popup titles looked up through LookupListText and as the choice codes
// sent back to ChooseFromMenu.
enum : int32_t {
    kWhichNumbers = 444,     // "Hvilke St.Nr.?"
    kWhichForm = 445,        // "Hvilket Skjema?"
    kWhichLists = 447,       // "Hvilke Lister?"
    kThisEquipage = 448,     // "Denne Ekvipasjens"
    kLateEntries = 449,      // "Etteranmeldte"
    kAllEquipages = 454,     // "Alle Ekvipasjer"
    kAllClasses = 456,       // "Alle Klasser"
    kChooseClass = 458,      // "Velg Klasse"
};

constexpr PopupEntry kNumberChoices[] = {{kThisEquipage, 0, 0, 1}, {kLateEntries, 0, 0, 1}, {kAllEquipages, 0, 0, 1}};
constexpr PopupEntry kListChoices[] = {{kAllClasses, 0, 0, 1}, {kChooseClass, 0, 0, 1}};
constexpr PopupEntry kFormChoices[] = {
    {kThisEquipage, 0, 0, 1}, {kLateEntries, 0, 0, 1}, {kAllClasses, 0, 0, 1}, {kChooseClass, 0, 0, 1}};

// N supplies the entry count, so no array's size is written out by hand.
template <std::size_t N>
void OpenMenu(PageContext& page, int32_t id, TextId title, const PopupEntry (&entries)[N]) {
    OpenPopup(page.bar, page.ui, id, LookupListText(page.app.meet, title), entries, static_cast<int32_t>(N));
}

// The class menu opens under the caller's popup id, so its choice comes back through
// ChooseFromMenu as a class code for the same printout.
void OpenClasses(PageContext& page, int32_t popupId) {
    OpenClassMenu(page.bar, page.ui, popupId, false, true, false);
}

// The print list page on the request; a request with nothing to print
// leaves the page as it is.
template <class Fill>
void Print(PageContext& page, PrintKind kind, Fill fill) {
    PrintRequest& request = page.app.printRequest;
    // The shared request is reset first so that no field from an earlier printout carries over.
    request = PrintRequest{};
    request.kind = kind;
    fill(request);
    BuildPrintItems(page.app.meet, request);
    if (request.count() > 0) {
        page.host.ShowPrintRequest();
    } else {
        RequestRepaint(page.ui);
    }
}

// Class menu codes are kClassCodeBase plus the slot, and team classes are refused. slot is written
// even when the result is false.
bool ChosenClass(int32_t code, int& slot) {
    slot = code - kClassCodeBase;
    return IsClassSlot(slot) && !IsTeamClass(slot);
}

void PrintNumbers(PageContext& page, int32_t code) {
    const int32_t shown = page.app.meet.currentEquipage;
    Print(page, kPrintStartCards, [&](PrintRequest& r) {
        r.equipage = shown;
        // For kThisEquipage both flags stay false, leaving only the shown equipage set.
        r.lateOnly = code == kLateEntries;
        r.all = code == kAllEquipages;
    });
}

void PrintLists(PageContext& page, int32_t code) {
    int slot = 0;
    if (code == kChooseClass) return OpenClasses(page, kStartLists);
    // An unknown code prints nothing, and for all classes slot stays 0.
    if (code != kAllClasses && !ChosenClass(code, slot)) return;
    Print(page, kPrintStartLists, [&](PrintRequest& r) {
        r.all = code == kAllClasses;
        r.classSlot = slot;
    });
}

void PrintForms(PageContext& page, int32_t code) {
    int slot = 0;
    if (code == kChooseClass) return OpenClasses(page, kScribeForms);
    // The equipage and late-entry choices print without a class, so slot stays 0 for them.
    const bool known = code == kThisEquipage || code == kLateEntries || code == kAllClasses;
    if (!known && !ChosenClass(code, slot)) return;
    const int32_t shown = page.app.meet.currentEquipage;
    Print(page, kPrintScribeForms, [&](PrintRequest& r) {
        r.oneEquipage = code == kThisEquipage;
        // The equipage is -1 unless this equipage was chosen.
        r.equipage = code == kThisEquipage ? shown : -1;
        r.lateOnly = code == kLateEntries;
        r.all = code == kAllClasses;
        r.classSlot = slot;
    });
}

void SendMail(PageContext& page) {
    const EquipageRecord* e = ShownEquipage(page);
    if (e == nullptr) return;
    // The stored address is CP1252 text and is converted to UTF-8 before going to the mail client.
    OpenMailClient(PagePlatform(page), Cp1252ToUtf8(FieldText(e->email)));
}

}  // namespace

bool PressMenuButton(PageContext& page, int32_t id) {
    // Nothing answers while no equipage is shown, and false tells the caller that the id was not
    // handled here.
    if (ShownEquipage(page) == nullptr) return false;
    switch (id) {
    case kEditStartList:
        OpenClasses(page, kEditStartList);
        return true;
    case kStartNumbers:
        OpenMenu(page, id, kWhichNumbers, kNumberChoices);
        return true;
    case kStartLists:
        // The team classes' dogs in their places before anything is printed.
        OrderTeamStarts(page);
        OpenMenu(page, id, kWhichLists, kListChoices);
        return true;
    case kScribeForms:
        OrderTeamStarts(page);
        OpenMenu(page, id, kWhichForm, kFormChoices);
        return true;
    case kSearch:
        OpenParticipantChooser(page, ParticipantChoice{});
        return true;
    case kMiscLists:
        OpenMiscellaneousLists(page);
        return true;
    case kSendMail:
        SendMail(page);
        return true;
    default:
        return false;
    }
}

// popupId tells which menu the code came from, including a class menu reopened under that id by
// OpenClasses.
bool ChooseFromMenu(PageContext& page, int32_t popupId, int32_t code) {
    if (ShownEquipage(page) == nullptr) return false;
    int slot = 0;
    switch (popupId) {
    case kEditStartList:
        if (ChosenClass(code, slot)) OpenStartListEditor(page, slot);
        return true;
    case kStartNumbers:
        PrintNumbers(page, code);
        return true;
    case kStartLists:
        PrintLists(page, code);
        return true;
    case kScribeForms:
        PrintForms(page, code);
        return true;
    default:
        return false;
    }
}

}  // namespace kavalto
