// Page 5, during the meet, as its files share it: the ids of its buttons
// and items, its state record, and the steps each file gives the others.
// page_during_meet.cpp holds the tables, the activation and the dispatch;
// during_meet_starter.cpp the class and the current starter;
// during_meet_results.cpp what is entered; during_meet_list.cpp the status
// line, the headings and the results rows; during_meet_print.cpp the print
// popups and the big screen.
#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include <string>

#include "meet/journal.h"
#include "meet/records.h"
#include "rules/journal_apply.h"
#include "ui/page.h"

namespace kavalto {

struct MeetState;

namespace during_meet {

enum : int32_t {
    // Side buttons.
    kClock = 4095,             // "Klokke"
    kShowBigScreen = 4155,     // "Vis på Storskjerm"
    kShowCombined = 4156,      // "Vis sammenlagt på Storskjerm"
    kHideBigScreen = 4157,     // "Avslutt Storskjerm"
    kLiveResults = 4190,       // "Live Resultater"
    kCritique = 4061,          // "Kritikkskjema"
    kResults = 4060,           // "Resultater"
    kCombinedResults = 4154,   // "Sammenlagte Resultater"
    kJudgeLists = 4064,        // "Dommerlister"
    // Inside the page.
    kInSeason = 4038,          // "Løpetispe"
    kAddFault = 4040,
    kAddRefusal = 4041,
    kDisqualified = 4048,      // "Disk"
    kNotPresent = 4049,        // "Ikke Møtt"
    kCert = 4076,
    kChamp = 4077,
    kCaciac = 4078,
    kReserveCaciac = 4079,
    kFindParticipant = 4069,
    kNextWithoutResult = 4043,
    kFirst = 4047,
    kPrevious = 4045,
    kNext = 4044,
    kLast = 4046,

    // Layout items.
    kClassList = 5001,
    kCourseLength = 344,       // "Banelengde"
    kStandardTime = 343,       // "Standard Tid"
    kMaxTime = 367,            // "Maks Tid"
    kDogName = 144,
    kHandler = 145,
    kClub = 146,
    kTeamName = 143,
    kTeamLabel = 349,          // "Lag"
    kStartNo = 333,            // "St.Nr."
    kTime = 350,               // "Tid"
    kFaults = 351,             // "Feil"
    kRefusals = 352,           // "Vegr."
    kAwardLabel = 334,         // "Ekvipasjen skal ha NYTT:"

    kListPanelId = 1,
};

// The award buttons with the entry's award flag each sets.
struct AwardButton {
    int32_t id;
    int award;
};
inline constexpr AwardButton kAwardButtons[] = {
    {kCert, kAwardCert},
    {kChamp, kAwardChampion},
    {kCaciac, kAwardCaciac},
    {kReserveCaciac, kAwardReserveCaciac},
};

// What "Current.agi" was last written with by this page, so that showing a
// starter again does not write the same bytes a second time.
struct SavedMeet {
    std::vector<uint8_t> bytes;
    int64_t size = -1;
    int64_t inode = -1;
    std::timespec modified{};
};

// One change of a result as the operator made it (a time typed, a key, a
// button): its journal lines, undone and redone together.
using ResultStep = std::vector<JournalLine>;

// A result about to change: the entry's result before it.
struct ResultEdit {
    int32_t equipage = -1;
    int32_t classSlot = -1;
    int32_t run = -1;
    EntryResult before;
};

struct State {
    bool inputsEnabled = false;   // course length and standard time are both set
    bool inputsShown = true;      // what the result controls were last set to
    bool noClasses = false;       // no class takes part in the run
    int32_t rememberedClass = -1; // the class when the page was left (-1: not yet shown)
    int32_t nextPosition = -1;    // found by the last next-starter search
    int32_t currentPosition = 0;  // of the current starter in the class's start order
    int32_t clockClass = -1;      // the class the meet clock was last reset for
    int32_t bigScreenClass = -1;  // the class the big screen was asked to show; -1 hidden
    bool choosing = false;        // the participant chooser was opened from here
    int32_t followed = -1;        // the starter the results list was last scrolled to
    SavedMeet saved;
    // Since the program started, in any class; a new change clears redo.
    std::vector<ResultStep> undo;
    std::vector<ResultStep> redo;
    // What the page has to tell (a value it could not read, a jump, an
    // undo); shown in the status line until the starter or class changes.
    std::string note;
    bool noteWarns = false;
    int32_t noteEquipage = -1;    // the starter the note belongs to
    int32_t noteClass = -1;
    // A typed value that could not be read, kept open in its field.
    int32_t badField = -1;
    std::string statusShown;      // the status line as last drawn (UTF-8)
};

// ---- the run and the class (during_meet_starter.cpp)

// The current run, or -1 when the meet holds none that can be used.
int32_t Run(const MeetState& meet);
// The drop-down offers the class: it takes part in the run and, in the
// final, is of the final's discipline or a team class.
bool Offered(const MeetState& meet, int32_t slot);
int32_t Starters(MeetState& meet);
// The class's entrants by start position.
std::vector<int32_t> StartOrder(MeetState& meet);
// The start position of the equipage in the current class; -1 when it has
// none.
int32_t PositionOf(MeetState& meet, int32_t equipage);

void ChangeClass(PageContext& page, State& state);
void ShowStarter(PageContext& page, State& state, bool openTime);
void RecomputeInputs(PageContext& page, State& state);
// The first position after `from` (-1: from the start) whose starter has
// neither a result nor "Ikke Møtt"; -1 when there is none.
int32_t NextWithoutResult(MeetState& meet, int32_t from);
// The search as the page keeps it: nextPosition and the button 4043.
void SearchNextStarter(PageContext& page, State& state, int32_t from);
// Whatever is being typed reaches the page (event 18) before the starter
// or the class changes.
void CommitOpenEditor(PageContext& page);
void SetButtonEnabled(PageContext& page, int32_t id, bool on);
void SetPressed(PageContext& page, int32_t id, bool on);
// "Current.agi" holds the meet now.
void SaveMeet(PageContext& page, State& state);

// ---- what is entered (during_meet_results.cpp)

void ResultKey(PageContext& page, State& state, PageEventType key);
void ResultButton(PageContext& page, State& state, int32_t id);
void AwardPressed(PageContext& page, State& state, int32_t id);
void FieldCommitted(PageContext& page, State& state, int32_t id, int32_t param);
// The navigation buttons (and the arrows as 4045 and 4044).
void Navigate(PageContext& page, State& state, int32_t id);
// A row of results ended (Enter or Tab): the next starter, its "Tid" open.
void Advance(PageContext& page, State& state);
// standardTime x percent / 100 in 64 bits, held at the largest 32-bit value.
int32_t MaximumTime(int32_t standardTime, int32_t percent);

// ---- the journal, undo and redo (during_meet_changes.cpp)

ResultEdit BeginResultEdit(PageContext& page);
// The entry's result since BeginResultEdit: its journal lines appended
// (before the autosave that follows), one undo step, the redo list cleared.
void FinishResultEdit(PageContext& page, State& state, const ResultEdit& edit, const char* source);
// Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z): what is typed and not committed is
// dropped, the step is set back (or again), its class and starter shown,
// journaled and autosaved, and told in the status line.
void Undo(PageContext& page, State& state);
void Redo(PageContext& page, State& state);
// A note for the status line about the current starter.
void SetNote(PageContext& page, State& state, std::string text, bool warns);
// The starter now shown has a result: told in the status line, "Tid" framed.
std::string ResultNote(PageContext& page);
// A change of the class record's course data ("Banelengde", "Standard Tid")
// journaled; no undo.
void JournalCourseData(PageContext& page, State& state, const char* field, const std::string& from,
                       const std::string& to);
// Lines the journal could not take are reported here, in one place.
void ReportJournalFault(PageContext& page, State& state, const std::string& reason);

// ---- the list panel and the status line (during_meet_list.cpp)

void SetUpListPanel(PageContext& page, State& state);
void FillRow(PageContext& page, State& state, int32_t row);
void RowChosen(PageContext& page, State& state, int32_t row);
void PaintPage(PageContext& page, State& state);
// After a result or another starter: the status line and the results drawn
// again and shown at once, without composing the whole window (what else
// changed, fields, boxes and buttons, drew itself).
void RefreshResults(PageContext& page, State& state);
// The status line alone drawn again (a note), with the frame of "Tid".
void RefreshStatusLine(PageContext& page, State& state);

// ---- print popups and the big screen (during_meet_print.cpp)

void OpenPrintPopup(PageContext& page, State& state, int32_t id);
void PopupChoice(PageContext& page, State& state, int32_t popupId, int32_t code);
void BigScreenButton(PageContext& page, State& state, int32_t id);

// ---- live results on the venue's network (during_meet_live.cpp)

// Starts or stops the server; the toggle shows whether it runs.
void LiveResultsButton(PageContext& page);
// The toggle as the server stands, when the page is shown.
void ShowLiveResults(PageContext& page);
// "Plakat Live Resultater": the poster as a PDF file the operator names.
void PrintLivePoster(PageContext& page);

}  // namespace during_meet
}  // namespace kavalto
