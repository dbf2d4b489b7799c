// Page 1: the meet itself. A new meet, a saved one or the club's entries
// file; the header fields, one or two runs and which run is held; the
// sponsor with its text or banner picture.
#include "app/app_state.h"
#include "app/text_tables.h"
#include "exchange/entries_import.h"
#include "exchange/entries_review.h"
#include "exchange/file_confirmations.h"
#include "exchange/ring_results.h"
#include "exchange/ring_review.h"
#include "meet/journal.h"
#include "meet/meet_file.h"
#include "meet/replace_meet.h"
#include "pages/page_journal.h"
#include "pages/page_kit.h"
#include "pages/pages.h"
#include "platform/banner_picture.h"
#include "platform/platform.h"
#include "printing/print_request.h"
#include "rules/finals.h"
#include "ui/banner_drawing.h"
#include "ui/button_bar.h"
#include "ui/popup_menu.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"
#include "ui/window_banner.h"

#include <filesystem>
#include <memory>

namespace kavalto {
namespace {

enum : int32_t {
    kNewMeet = 4010,          // "Start et nytt Stevne"
    kOpenEntries = 4054,      // "Åpne VHX Påmeldinger"
    kUpdateEntries = 4055,    // "Oppdater VHX Påmeldinger"
    kOpenMeet = 4020,         // "Åpne et lagret Stevne"
    kImportRing = 4024,       // "Importer Ring Resultater"
    kEquipageForm = 4062,     // "Påmeldings- skjema Ekvi."
    kTeamForm = 4063,         // "Påmeldings- skjema Lag"
    kOpenBanner = 4056,       // "Åpne et Sponsor Banner"
    kClubSeparator = 1,

    kMeetIdField = 15,
    kMeetDateField = 17,
    kOrganiserField = 16,
    kMeetNameField = 12,
    kSponsorTextField = 18,
    kMeetForm = 13,           // value box
    kRunType = 5009,          // "Løp Type"
    kRunSelector = 257,       // "Velg Løp"
    kSponsor = 5007,
    kSponsorTextLabel = 255,
    kBannerMissing = 256,     // "(Sponsor banner er ikke importert)"

    kPrivateMeet = 478,       // "Privat stevne"
    kClubMeet = 477,          // "VHX stevne"
};

constexpr const char* kChooseFormTitle = "Velg stevne form";
constexpr const char* kCannotOpen = "Filen kan ikke åpnes";
constexpr const char* kCannotReadPicture = "Ikke mulig å laste filen";
constexpr int32_t kBannerRow = 21;

constexpr ButtonTemplate kButtons[] = {
    MenuButton(kNewMeet, kPictureNewMeet, kStyleSideTwoLines),
    Separator(),
    SideButton(kOpenEntries, kPictureImport, kStyleSideTwoLines),
    SideButton(kUpdateEntries, kPictureImport, kStyleSideTwoLines),
    Separator(kClubSeparator),
    SideButton(kOpenMeet, kPictureOpenFile, kStyleSideTwoLines),
    SideButton(kImportRing, kPictureImport, kStyleSideTwoLines),
    Separator(),
    SideButton(kEquipageForm, kPictureEntryForm, kStyleSideTwoLines),
    SideButton(kTeamForm, kPictureEntryForm, kStyleSideTwoLines),
    Separator(),
    SideButton(kOpenBanner, kPictureBanner, kStyleSideTwoLines),
};
// What a private meet has not: the club's files.
constexpr int32_t kClubButtons[] = {kOpenEntries, kUpdateEntries, kClubSeparator, kImportRing};

constexpr LayoutItem kItems[] = {
    Title(239, 1, 0),
    Label3(240, 1, 4, 100),  TextFieldItem(kMeetIdField, 6, 4, 9).Unlit(),
    Label3(243, 27, 4, 100), TextFieldItem(kMeetDateField, 33, 4, 9).Unlit(),
    Label3(242, 1, 7, 100),  TextFieldItem(kOrganiserField, 6, 7, 18).Unlit(),
    Label3(241, 27, 7, 100), TextFieldItem(kMeetNameField, 33, 7, 18).Unlit(),
    Label3(250, 1, 10),      ValueBoxItem(kMeetForm, 6, 10, 9).Disabled().Unlit(),
    Label3(251, 27, 10),     DropDownItem(kRunType, 33, 10, 4).Disabled().Unlit(),
    DropDownItem(kRunSelector, 42, 10, 6).Unlit(),
    SeparatorLine(1, 13, 50),
    Label3(254, 1, 15),      DropDownItem(kSponsor, 6, 15, 14).Unlit(),
    Label3(kSponsorTextLabel, 1, 19),
    TextFieldItem(kSponsorTextField, 1, 22, 47).Unlit(),
    Notice(kBannerMissing, 1, 22, 100).Unlit(),
};

constexpr FieldBinding<MeetInfo> kFields[] = {
    Bind<&MeetInfo::meetId>(kMeetIdField),         Bind<&MeetInfo::meetName>(kMeetNameField),
    Bind<&MeetInfo::organiser>(kOrganiserField),   Bind<&MeetInfo::meetDate>(kMeetDateField),
    Bind<&MeetInfo::sponsorText>(kSponsorTextField),
};

struct Option {
    TextId text;
    int32_t value;
    bool label;  // table B (else table C)
};
constexpr Option kRunTypes[] = {{252, 0, true}, {253, 1, true}};  // "Enkel", "Dobbel"
constexpr Option kRuns[] = {{484, kSelectQualification, false}, {487, kSelectHoppFinal, false},
                            {488, kSelectAgilityFinal, false}};
constexpr Option kSponsorKinds[] = {{473, 0, false}, {474, 1, false}, {475, 2, false}};

// The first activation's restore of the autosave is the view's start-up
// step; the page keeps nothing of its own.
struct State {};

MeetInfo& Info(PageContext& page) { return page.app.meet.info; }

template <std::size_t N>
void FillOptions(PageContext& page, int32_t id, const Option (&options)[N]) {
    ClearOptions(page.widgets, id);
    for (const Option& o : options) {
        const char* text = o.label ? LookupLabelText(page.app.meet, o.text) : LookupListText(page.app.meet, o.text);
        AddOption(page.widgets, id, text, o.value);
    }
}

// A private meet has no club files.
void RemoveClubButtons(PageContext& page) {
    if (Info(page).meetForm != 0) return;
    for (const int32_t id : kClubButtons) Remove(page.bar, id);
}

// The side buttons again, for a meet of the other form.
void ReloadButtons(PageContext& page) {
    LoadPageButtons(page.bar, kButtons);
    Select(page.bar, page.ui, 4011);
    RemoveClubButtons(page);
}

void ApplyRunType(PageContext& page) {
    MeetInfo& info = Info(page);
    if (info.singleRun != 0) {
        SetSingleRun(page.app.meet, true);
        SelectValue(page.widgets, page.ui, kRunType, 0);
        SetVisible(page.widgets, page.ui, kRunSelector, false);
    } else {
        SelectValue(page.widgets, page.ui, kRunType, 1);
        SetVisible(page.widgets, page.ui, kRunSelector, true);
        SelectValue(page.widgets, page.ui, kRunSelector, SelectedRunItem(page.app.meet));
    }
    RequestRepaint(page.ui);
}

bool TextAdvert(const MeetInfo& info) { return info.hasSponsor != 0 && info.sponsorWantsBanner == 0; }
bool BannerAdvert(const MeetInfo& info) { return info.hasSponsor != 0 && info.sponsorWantsBanner != 0; }

void ApplySponsorVisibility(PageContext& page) {
    const MeetInfo& info = Info(page);
    SetVisible(page.widgets, page.ui, kSponsorTextLabel, TextAdvert(info));
    SetVisible(page.widgets, page.ui, kSponsorTextField, TextAdvert(info));
    SetVisible(page.widgets, page.ui, kBannerMissing, BannerAdvert(info) && !page.app.meet.banner.has_value());
    RequestRepaint(page.ui);
}

void ShowHeader(PageContext& page) {
    MeetInfo& info = Info(page);
    ShowFields(page, kFields, info);
    const bool club = info.meetForm == 1;
    SetValueBoxText(page.widgets, kMeetForm, LookupListText(page.app.meet, club ? kClubMeet : kPrivateMeet));
    DrawValueBox(page.widgets, page.ui, kMeetForm);
    // A club meet's id comes from the club's entries file.
    SetEnabled(page.widgets, page.ui, kMeetIdField, info.meetForm == 0);
    page.bar.relayout = true;
}

int32_t SponsorValue(const MeetInfo& info) {
    if (info.hasSponsor == 0) return 0;
    return info.sponsorWantsBanner != 0 ? 2 : 1;
}

void Show(PageContext& page) {
    LoadPage(page, kButtons, kItems);
    RemoveClubButtons(page);
    FillOptions(page, kRunSelector, kRuns);
    FillOptions(page, kRunType, kRunTypes);
    ApplyRunType(page);
    FillOptions(page, kSponsor, kSponsorKinds);
    SelectValue(page.widgets, page.ui, kSponsor, SponsorValue(Info(page)));
    ApplySponsorVisibility(page);
    ShowHeader(page);
}

// After the meet in memory was replaced or reformed.
void ShowReplacedMeet(PageContext& page) {
    ReloadButtons(page);
    ApplyRunType(page);
    ShowHeader(page);
    ApplySponsorVisibility(page);
    SelectValue(page.widgets, page.ui, kSponsor, SponsorValue(Info(page)));
    Autosave(page);
    RequestRepaint(page.ui);
}

void Activate(PageContext& page, State&, bool on) {
    if (on) {
        Show(page);
        return;
    }
    // The field being edited reached the meet (event 18) before this. At
    // the window's close the main window autosaves (or, with Ctrl held,
    // leaves the autosave as it was).
    if (!page.host.Closing()) Autosave(page);
}

void StartNewMeet(PageContext& page, int32_t form) {
    MeetState& meet = page.app.meet;
    KeepReplacedMeet(meet, page.app.dataFolder);
    ResetMeet(meet);
    meet.info.meetForm = form == kClubMeet ? 1 : 0;
    meet.info.singleRun = 1;
    ShowReplacedMeet(page);
}

void AskForMeetForm(PageContext& page) {
    // One run at once, whatever is chosen, "Avbryt" too.
    Info(page).singleRun = 1;
    ApplyRunType(page);
    Autosave(page);
    constexpr PopupEntry kForms[] = {{kPrivateMeet, 0, 0, 1}, {kClubMeet, 0, 0, 1}};
    OpenPopup(page.bar, page.ui, kNewMeet, kChooseFormTitle, kForms, 2);
}

std::string ChooseFile(PageContext& page, FileKind kind) {
    return PagePlatform(page).ChooseFileToOpen(kind, page.app.prefs.inputPath);
}

void OpenMeet(PageContext& page) {
    const std::string path = ChooseFile(page, FileKind::kMeet);
    if (path.empty()) return RequestRepaint(page.ui);
    MeetState& meet = page.app.meet;
    const std::string kept = KeepReplacedMeet(meet, page.app.dataFolder);
    const LoadResult result = LoadMeetFile(meet, path);
    if (!result) {
        // The meet was not replaced: no copy of it is needed, and its
        // journal goes on.
        if (!kept.empty()) std::filesystem::remove(kept);
        TakeJournalBack(page.app.dataFolder, kept);
        if (result.failure == LoadFailure::kCannotOpen || result.failure == LoadFailure::kWrongMagic) {
            PageNotifier(page).Warn(kCannotOpen);
        }
        return RequestRepaint(page.ui);
    }
    ShowReplacedMeet(page);
    ShowNotice(page.ui, MeetOpenedText(meet, path));
}

void OpenEntries(PageContext& page) {
    const std::string path = ChooseFile(page, FileKind::kEntries);
    if (path.empty()) return RequestRepaint(page.ui);
    MeetState& meet = page.app.meet;
    const std::string kept = KeepReplacedMeet(meet, page.app.dataFolder);
    EntriesCounts counts;
    const EntriesImport result = ImportEntries(meet, path, EntriesMode::kOpen, &counts);
    if (result == EntriesImport::kCannotOpen) {
        if (!kept.empty()) std::filesystem::remove(kept);
        TakeJournalBack(page.app.dataFolder, kept);
        PageNotifier(page).Warn(kCannotOpen);
    } else if (counts.records > 0) {
        // What was read, and what was skipped, without a box to answer.
        ShowBannerNotice(page.ui, EntriesCountsText(counts));
    }
    ShowReplacedMeet(page);
    if (result == EntriesImport::kImported) {
        ConfirmImport(page, journal_source::kEntriesImport, EntriesOpenedText(meet, path));
    }
}

// The update is read into a copy of the meet and shown on page 12, which
// applies it or drops it. A file of another meet, or one that adds and
// tells nothing, never gets that far.
void AskForEntriesUpdate(PageContext& page) {
    const std::string path = ChooseFile(page, FileKind::kEntries);
    if (path.empty()) return RequestRepaint(page.ui);
    auto review = std::make_shared<EntriesReview>(ReviewEntriesUpdateFile(page.app.meet, path));
    const EntriesImport outcome = review->outcome;
    if (outcome == EntriesImport::kCannotOpen) PageNotifier(page).Warn(kCannotOpen);
    // Refused at the first record ("Feil stevne ID", told already): the
    // meet stays as it was, its run too.
    if (outcome == EntriesImport::kCannotOpen || (outcome == EntriesImport::kRefused && review->rows.empty())) {
        return RequestRepaint(page.ui);
    }
    if (review->Empty()) {
        ShowNotice(page.ui, NothingNewText(path));
        return;
    }
    page.app.pageLinks.entriesReview = std::move(review);
    page.app.pageLinks.entriesReviewPath = path;
    page.host.SwitchPage(kPageEntriesReview);
}

// Results recorded here are never replaced without the operator's word.
void ImportRing(PageContext& page) {
    const std::string path = ChooseFile(page, FileKind::kResults);
    if (path.empty()) return RequestRepaint(page.ui);
    MeetState& meet = page.app.meet;
    RingReview review = ReviewRingImportFile(meet, path);
    if (!review.readable) return RequestRepaint(page.ui);
    if (!review.conflicts.empty() && !PageNotifier(page).AskDefaultNo(RingConflictQuestion(meet, review))) {
        ShowNotice(page.ui, RingNotImportedText(path));
        return;
    }
    const std::string summary = RingImportedText(review, path);
    ReplaceMeet(meet, std::move(review.imported));
    Autosave(page);
    ConfirmImport(page, journal_source::kRingImport, summary);
}

void OpenBanner(PageContext& page) {
    const std::string path = PagePlatform(page).ChoosePicture(page.app.prefs.inputPath);
    if (path.empty()) return RequestRepaint(page.ui);
    SponsorBanner banner;
    if (!ReadBannerPicture(path, banner)) {
        PageNotifier(page).Warn(kCannotReadPicture);
        return RequestRepaint(page.ui);
    }
    page.app.meet.banner = std::move(banner);
    Autosave(page);
    ApplySponsorVisibility(page);
}

void PrintEntryForm(PageContext& page, PrintKind kind) {
    PrintRequest& request = page.app.printRequest;
    request = PrintRequest{};
    request.kind = kind;
    BuildPrintItems(page.app.meet, request);
    if (request.count() > 0) page.host.ShowPrintRequest();
}

void PickOption(PageContext& page, int32_t id) {
    MeetState& meet = page.app.meet;
    const int32_t value = SelectedValue(page.widgets, id);
    switch (id) {
    case kRunType:
        SetSingleRun(meet, value == 0);
        ApplyRunType(page);
        break;
    case kRunSelector:
        SelectRun(meet, value);
        JournalSummary(page, journal_source::kFinalSelection,
                       std::string(value == 0 ? "kvalifisering" : value == 1 ? "Hopp finale" : "Agility finale") +
                           " valgt som løp");
        break;
    case kSponsor:
        meet.info.hasSponsor = value != 0 ? 1 : 0;
        meet.info.sponsorWantsBanner = value != 1 ? 1 : 0;
        ApplySponsorVisibility(page);
        break;
    default:
        return;
    }
    Autosave(page);
}

void OnButton(PageContext& page, int32_t id) {
    switch (id) {
    case kNewMeet: return AskForMeetForm(page);
    case kOpenMeet: return OpenMeet(page);
    case kImportRing: return ImportRing(page);
    case kOpenEntries: return OpenEntries(page);
    case kUpdateEntries: return AskForEntriesUpdate(page);
    case kOpenBanner: return OpenBanner(page);
    case kEquipageForm: return PrintEntryForm(page, kPrintEquipageEntryForm);
    case kTeamForm: return PrintEntryForm(page, kPrintTeamEntryForms);
    default: return;
    }
}

void Handle(PageContext& page, State&, const PageEvent& event) {
    switch (event.type) {
    case kEventButton:
        OnButton(page, event.id);
        break;
    case kEventPopupChoice:
        if (event.id == kNewMeet && (event.param == kPrivateMeet || event.param == kClubMeet)) {
            StartNewMeet(page, event.param);
        }
        break;
    case kEventOptionPicked:
        PickOption(page, event.id);
        break;
    case kEventFieldCommitted:
        StoreField(page, kFields, event.id, Info(page));
        Autosave(page);
        break;
    default:
        break;
    }
}

// The banner advert under the sponsor fields, as it is where it fits.
void Paint(PageContext& page, State&) {
    const MeetState& meet = page.app.meet;
    if (!BannerAdvert(meet.info) || !meet.banner.has_value()) return;
    const GridMetrics& grid = page.ui.grid;
    const int32_t top = grid.rowY[kBannerRow];
    const int32_t roomWidth = grid.bodyWidth - 40;
    const int32_t roomHeight = grid.bodyHeight - top;
    const BannerFit fit = FitBanner(meet.banner->width, meet.banner->height, roomWidth, roomHeight);
    const int32_t x = fit.scaled ? grid.columnX[1] : 170;
    DrawBanner(page.ui.screen, *meet.banner, x, top, roomWidth, roomHeight);
}

}  // namespace

PageFunctions MeetPage() { return MakePage<State>({.activate = Activate, .handle = Handle, .paint = Paint}); }

}  // namespace kavalto
