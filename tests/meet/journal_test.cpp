// The journal: result changes as lines, lines on disk and read back, lines
// set into a meet again, and the journal moved with a meet set aside.
#include "meet/journal.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "meet/records.h"
#include "rules/journal_apply.h"
#include "support/meet_builder.h"

namespace kavalto {
namespace {

using test::AddEquipage;
using test::Enter;

// The class slot both equipages are entered in, in run 0.
constexpr int kAgilitySmall3 = 14;

class Journal : public testing::Test {
protected:
    // Aks becomes equipage 0 with start number 101, and Bris becomes equipage 1 with start number
    // 102.
    void SetUp() override {
        folder = test::MakeTempFolder("journal");
        meet = std::make_unique<MeetState>();
        test::MakeFreshMeet(*meet);
        AddEquipage(*meet, "Aks");
        AddEquipage(*meet, "Bris");
        Enter(*meet, 0, kAgilitySmall3, 0, 101);
        Enter(*meet, 1, kAgilitySmall3, 0, 102);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The first-run result of equipage e's Agility entry, the entry the journal lines below
    // address.
    RunResult& Result(int e) { return meet->equipages[static_cast<size_t>(e)].entries[kEntryAgility].run[0]; }

    std::filesystem::path folder;
    std::unique_ptr<MeetState> meet;
};

TEST_F(Journal, EveryChangedFieldOfAResultIsOneLine) {
    // Times are kept in hundredths and written with two decimals, so 4011 becomes 40.11. A
    // disqualified value of 7 is written as 1, so flags are logged as 0 or 1. An unchanged entry
    // gives no lines.
    const struct {
        const char* name;
        void (*change)(ClassEntry&);
        std::vector<std::vector<std::string>> lines;  // field, old, new
    } cases[] = {
        {"a time typed", [](ClassEntry& c) { c.run[0].time = 4011; }, {{"time", "0.00", "40.11"}}},
        {"a time replaced", [](ClassEntry& c) { c.run[0].time = 5600; }, {{"time", "0.00", "56.00"}}},
        {"faults and refusals", [](ClassEntry& c) { c.run[0].faults = 2, c.run[0].refusals = 1; },
         {{"faults", "0", "2"}, {"refusals", "0", "1"}}},
        {"disk and not present as flags", [](ClassEntry& c) { c.run[0].disqualified = 7, c.run[0].notPresent = 1; },
         {{"disqualified", "0", "1"}, {"notPresent", "0", "1"}}},
        {"an award", [](ClassEntry& c) { c.awards[kAwardCert] = 1; }, {{"cert", "0", "1"}}},
        {"nothing", [](ClassEntry&) {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from Bris's unchanged result, so each old value is the initial one,
        // such as time 0.00.
        const EntryResult before = TakeEntryResult(*meet, 1, kAgilitySmall3, 0);
        ClassEntry entry = meet->equipages[1].entries[kEntryAgility];
        c.change(entry);
        // after starts as a copy of before and replaces only the run and the awards, so
        // ResultChanges sees just the case's edits.
        EntryResult after = before;
        after.run = entry.run[0];
        std::copy(std::begin(entry.awards), std::end(entry.awards), after.awards);
        const std::vector<JournalLine> lines = ResultChanges(*meet, 1, kAgilitySmall3, 0, before, after, "key");
        ASSERT_EQ(lines.size(), c.lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].field, c.lines[i][0]);
            EXPECT_EQ(lines[i].oldValue, c.lines[i][1]);
            EXPECT_EQ(lines[i].newValue, c.lines[i][2]);
            // Every line carries the start number and the name as well as the table indices, which
            // is what later application needs.
            EXPECT_EQ(lines[i].startNo, 102);
            EXPECT_EQ(lines[i].name, "Bris");
            EXPECT_EQ(lines[i].equipage, 1);
            EXPECT_EQ(lines[i].entry, kEntryAgility);
            EXPECT_EQ(lines[i].classSlot, kAgilitySmall3);
            EXPECT_EQ(lines[i].run, 0);
        }
    }
}

TEST_F(Journal, LinesAppendedAreReadBackWholeUnderOneHeader) {
    const std::string path = JournalPath(folder.string());
    // The name holds a tab and a newline, and both come back as spaces when read.
    JournalLine typed{.source = "key", .run = 0, .classSlot = kAgilitySmall3, .startNo = 102,
                      .name = "Bris\tden\nandre", .field = "time", .oldValue = "56.00", .newValue = "40.11",
                      .equipage = 1, .entry = kEntryAgility};
    ASSERT_TRUE(AppendJournal(path, {typed}));
    ASSERT_TRUE(AppendJournalSummary(path, journal_source::kEntriesImport, "158 ekvipasjer, 10 lag"));
    // A crash in the middle of a line leaves it without its line end.
    std::ofstream(path, std::ios::app) << "2026-12-13 10:00:00\tkey\t0\t14";

    const std::string text = test::ReadFileText(path);
    EXPECT_EQ(text.find(kJournalHeader), 0u);
    // The second append finds the file already begun and adds no second header.
    EXPECT_EQ(text.find(kJournalHeader, 1), std::string::npos) << "one header";
    const JournalRead read = ReadJournal(path);
    ASSERT_TRUE(read.ok) << read.error;
    // The line cut short without a line end is dropped, leaving the typed line and the summary.
    ASSERT_EQ(read.lines.size(), 2u);
    const JournalLine& first = read.lines[0];
    // The time stamp AppendJournal writes is 19 characters long.
    EXPECT_EQ(first.time.size(), 19u) << first.time;
    EXPECT_EQ(first.name, "Bris den andre");
    EXPECT_EQ(first.oldValue, "56.00");
    EXPECT_EQ(first.newValue, "40.11");
    // A line that set no team reads back with team -1, just as the summary reads back with run and
    // class -1.
    EXPECT_EQ(first.team, -1);
    EXPECT_EQ(first.equipage, 1);
    const JournalLine& summary = read.lines[1];
    EXPECT_EQ(summary.source, "entries import");
    EXPECT_EQ(summary.field, "summary");
    EXPECT_EQ(summary.newValue, "158 ekvipasjer, 10 lag");
    EXPECT_EQ(summary.run, -1);
    EXPECT_EQ(summary.classSlot, -1);
}

// The folder does not exist, so both writing and reading fail, and each reason names the file.
TEST_F(Journal, AJournalThatCannotBeWrittenSaysWhichFile) {
    const std::string path = (folder / "mangler" / "Current.log").string();
    std::string reason;
    EXPECT_FALSE(AppendJournalSummary(path, "draw", "3 klasser", &reason));
    EXPECT_NE(reason.find(path), std::string::npos) << reason;
    EXPECT_NE(reason.find("kan ikke skrives"), std::string::npos) << reason;
    const JournalRead read = ReadJournal(path);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.error.find(path), std::string::npos);
}

TEST_F(Journal, ALineSetsItsValueIntoTheEntryItNames) {
    JournalLine line{.source = "key", .run = 0, .classSlot = kAgilitySmall3, .startNo = 102, .field = "time",
                     .oldValue = "0.00", .newValue = "40.11", .equipage = 1, .entry = kEntryAgility};
    // ApplyJournalLine sets the new value. ApplyJournalValue sets whatever value it is given, here
    // the old one, which undoes the line.
    ASSERT_TRUE(ApplyJournalLine(*meet, line));
    EXPECT_EQ(Result(1).time, 4011);
    ASSERT_TRUE(ApplyJournalValue(*meet, line, line.oldValue));
    EXPECT_EQ(Result(1).time, 0);

    // The table changed since (a dog added in front): the start number finds it.
    line.equipage = 0;
    // The line now names equipage 0, but its start number 102 belongs to equipage 1. The value
    // lands there and Aks stays untouched.
    line.field = "disqualified";
    line.newValue = "1";
    ASSERT_TRUE(ApplyJournalLine(*meet, line));
    EXPECT_EQ(Result(1).disqualified, 1);
    EXPECT_EQ(Result(0).disqualified, 0);

    // An award field is set in the entry's awards array rather than in the run.
    line.field = "cert";
    ASSERT_TRUE(ApplyJournalLine(*meet, line));
    EXPECT_EQ(meet->equipages[1].entries[kEntryAgility].awards[kAwardCert], 1);

    // Each of these must be refused: a summary sets nothing, start number 999 matches no entry, x
    // is not a count, and run 4 lies outside 0..1.
    const struct {
        const char* name;
        JournalLine line;
    } refused[] = {
        {"a summary", JournalLine{.field = "summary", .newValue = "3"}},
        {"no such start number",
         JournalLine{.run = 0, .classSlot = kAgilitySmall3, .startNo = 999, .field = "time", .newValue = "1.00", .equipage = 5}},
        {"a count that is no number",
         JournalLine{.run = 0, .classSlot = kAgilitySmall3, .startNo = 101, .field = "faults", .newValue = "x", .equipage = 0}},
        {"a run outside 0..1",
         JournalLine{.run = 4, .classSlot = kAgilitySmall3, .startNo = 101, .field = "faults", .newValue = "1", .equipage = 0}},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        EXPECT_FALSE(ApplyJournalLine(*meet, r.line));
    }
    // The refused faults lines left Aks's faults as they were.
    EXPECT_EQ(Result(0).faults, 0);
}

TEST_F(Journal, TheJournalGoesAsideWithTheMeetItRecords) {
    const std::string data = folder.string();
    const std::string journal = JournalPath(data);
    // One summary line creates the journal that SetJournalAside is to move.
    ASSERT_TRUE(AppendJournalSummary(journal, "draw", "1"));
    const std::string kept = (folder / "Forrige-20261213-101500.agi").string();
    // The journal takes the kept meet's name, with .log in place of .agi.
    ASSERT_TRUE(SetJournalAside(data, kept));
    EXPECT_FALSE(std::filesystem::exists(journal));
    EXPECT_TRUE(std::filesystem::exists(folder / "Forrige-20261213-101500.log"));

    // The meet was not replaced after all: its journal goes on.
    TakeJournalBack(data, kept);
    // TakeJournalBack moves the Forrige log back, so the journal exists again.
    EXPECT_TRUE(std::filesystem::exists(journal));

    // Nothing kept (an empty meet): a name of its own, never over another.
    ASSERT_TRUE(SetJournalAside(data, ""));
    ASSERT_TRUE(AppendJournalSummary(journal, "draw", "2"));
    ASSERT_TRUE(SetJournalAside(data, ""));
    // The journal set aside with nothing kept, then a fresh journal appended and set aside again,
    // give two .log files, each with a name of its own; the journal itself is absent.
    int logs = 0;
    for (const auto& f : std::filesystem::directory_iterator(folder)) logs += f.path().extension() == ".log";
    EXPECT_EQ(logs, 2);

    // A saved meet gets the journal beside it.
    ASSERT_TRUE(AppendJournalSummary(journal, "draw", "3"));
    // This is a copy: the journal stays, and Stevne.log holds the same text.
    ASSERT_TRUE(CopyJournalBeside(data, (folder / "Stevne.ags").string()));
    EXPECT_EQ(test::ReadFileText(folder / "Stevne.log"), test::ReadFileText(journal));
}

}  // namespace
}  // namespace kavalto
