// The journal: every change to the meet as one line of text, appended to
// "Current.log" beside the autosave (and written beside a saved meet file),
// so that a result can always be traced and a lost meet rebuilt from it.
// UTF-8, one header line naming the columns, then one TAB-separated line per
// change:
//   time source run class startNo name field old new equipage entry team
// A column that does not apply is empty. A line is on disk (written and
// synced) when the append returns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kavalto {

inline constexpr const char* kJournalName = "Current.log";
inline constexpr const char* kJournalHeader = "time\tsource\trun\tclass\tstartNo\tname\tfield\told\tnew\tequipage\tentry\tteam";

// Where a change came from (the source column).
namespace journal_source {
inline constexpr const char* kKey = "key";                 // typed or keyed on the results page
inline constexpr const char* kButton = "button";           // a button of the results page
inline constexpr const char* kUndo = "undo";
inline constexpr const char* kRedo = "redo";
inline constexpr const char* kRingImport = "ring import";
inline constexpr const char* kEntriesImport = "entries import";
inline constexpr const char* kEntriesUpdate = "entries update";
inline constexpr const char* kDraw = "draw";
inline constexpr const char* kFinalSelection = "final selection";
}  // namespace journal_source

// The result fields (the field column) a line can set again.
namespace journal_field {
inline constexpr const char* kTime = "time";
inline constexpr const char* kFaults = "faults";
inline constexpr const char* kRefusals = "refusals";
inline constexpr const char* kDisqualified = "disqualified";
inline constexpr const char* kNotPresent = "notPresent";
inline constexpr const char* kCert = "cert";
inline constexpr const char* kChampion = "champion";
inline constexpr const char* kCaciac = "caciac";
inline constexpr const char* kReserveCaciac = "reserveCaciac";
inline constexpr const char* kSummary = "summary";         // an import, a draw, a selection
inline constexpr const char* kCourseLength = "courseLength";  // of the class record, in the run
inline constexpr const char* kStandardTime = "standardTime";
}  // namespace journal_field

struct JournalLine {
    std::string time{};          // local, "YYYY-MM-DD HH:MM:SS"; filled by the append when empty
    std::string source{};
    int32_t run = -1;            // -1: none
    int32_t classSlot = -1;
    int32_t startNo = -1;
    std::string name{};          // the dog (call name, else its name) or the team; UTF-8
    std::string field{};
    std::string oldValue{};
    std::string newValue{};
    int32_t equipage = -1;       // index in the meet's table
    int32_t entry = -1;          // class entry 0..4 of the equipage
    int32_t team = -1;
};

std::string JournalPath(const std::string& dataFolder);
// The journal kept beside a meet file: "X.ags" -> "X.log".
std::string JournalPathBeside(const std::string& meetFile);

// One line, TAB, CR and LF in texts turned into blanks; no line end.
std::string FormatJournalLine(const JournalLine& line);

// Appends the lines (the header first when the file is new or empty) and
// syncs them to disk. False with a reason in Norwegian naming the file when
// it cannot be written; nothing of a line is then half written where it can
// be avoided.
bool AppendJournal(const std::string& path, const std::vector<JournalLine>& lines, std::string* reason = nullptr);
// One summary line of an import, a draw or a final selection, e.g.
// AppendJournalSummary(path, journal_source::kEntriesImport, "158 ekvipasjer, 10 lag").
bool AppendJournalSummary(const std::string& path, std::string_view source, std::string_view text,
                          std::string* reason = nullptr);

struct JournalRead {
    bool ok = false;
    std::vector<JournalLine> lines;
    std::string error;           // Norwegian, naming the file
};
// Reads a journal; lines with too few columns are skipped (a line cut short
// by a crash), the header is not returned.
JournalRead ReadJournal(const std::string& path);

// The journal's "now".
std::string JournalTimeNow();

// Moves the data folder's journal to the name of a meet set aside ("X.agi"
// -> "X.log"); with an empty name to a free "Forrige-YYYYMMDD-HHMMSS.log".
// Nothing when there is no journal. False when it could not be moved.
bool SetJournalAside(const std::string& dataFolder, const std::string& keptMeetFile);
// Undoes SetJournalAside when the meet set aside was not replaced after all
// (the file chosen could not be read): its journal is "Current.log" again.
void TakeJournalBack(const std::string& dataFolder, const std::string& keptMeetFile);
// Copies the data folder's journal beside a saved meet file (X.ags -> X.log),
// safely. True when there was nothing to copy.
bool CopyJournalBeside(const std::string& dataFolder, const std::string& meetFile, std::string* reason = nullptr);

}  // namespace kavalto
