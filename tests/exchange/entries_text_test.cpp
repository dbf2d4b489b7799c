// Entries files as they come from Windows: CR LF line ends and UTF-8 (with
// or without a byte-order mark) give the same meet as the club's own file;
// what the import skipped is counted with its reason.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/cp1252.h"
#include "entries_file.h"
#include "exchange/entries_import.h"
#include "meet/meet_file.h"
#include "meet/read_file.h"
#include "support/meet_builder.h"
#include "support/recording_notifier.h"

namespace kavalto::test {
namespace {

const std::string kExamples = std::string(KAVALTO_TEST_DATA) + "/../../examples/";

// A missing example fails through EXPECT and returns empty bytes, so the checks that follow see an
// empty file.
std::vector<uint8_t> ReadExample(const std::string& name) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(kExamples + name, bytes)) << name;
    return bytes;
}

std::string AsText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }
std::vector<uint8_t> AsBytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Puts a CR before every LF, so it suits text with bare LF ends; text already in CR LF would come
// out with CR CR LF.
std::string WithCrLf(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// The meet of the demo file opened, then updated from the newer file, each
// file changed by the same function.
std::vector<uint8_t> DemoMeet(const std::function<std::string(const std::string&)>& change) {
    auto meet = std::make_unique<MeetState>();
    MakeFreshMeet(*meet);
    RecordingNotifier notifier;
    meet->notifier = &notifier;
    // Both files go through the same change before import, first in open mode and then in update
    // mode.
    EXPECT_EQ(ImportEntriesBytes(*meet, AsBytes(change(AsText(ReadExample("demo-pameldinger.vhx")))), EntriesMode::kOpen),
              EntriesImport::kImported);
    EXPECT_EQ(ImportEntriesBytes(*meet, AsBytes(change(AsText(ReadExample("demo-pameldinger-oppdatert.vhx")))),
                                 EntriesMode::kUpdate),
              EntriesImport::kImported);
    // Both imports must pass with no warnings and give 158 equipages; the serialized bytes are
    // what the cases compare.
    EXPECT_TRUE(notifier.warnings.empty());
    EXPECT_EQ(meet->equipageCount(), 158);
    return SerializeMeet(*meet);
}

TEST(EntriesText, TheDemoFileWithCrLfOrInUtf8GivesTheSameMeet) {
    const std::vector<uint8_t> expected = DemoMeet([](const std::string& text) { return text; });
    // Guards the UTF-8 cases: without a byte above 0x7F, the conversion would leave the file
    // unchanged and prove nothing.
    ASSERT_NE(AsText(ReadExample("demo-pameldinger.vhx")).find('\xE5'), std::string::npos) << "the demo has an å";
    const struct {
        const char* name;
        std::function<std::string(const std::string&)> change;
    } cases[] = {
        {"CR LF", WithCrLf},
        {"UTF-8", Cp1252ToUtf8},
        {"UTF-8 with a byte-order mark and CR LF",
         [](const std::string& text) { return "\xEF\xBB\xBF" + WithCrLf(Cp1252ToUtf8(text)); }},
    };
    // Each case must rebuild exactly the meet of the unchanged files, so the import must undo CR
    // LF, UTF-8 and the byte-order mark.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DemoMeet(c.change), expected);
    }
}

TEST(EntriesText, ACharacterTheCodePageLacksBecomesAQuestionMarkAndALoneCrStays) {
    auto meet = std::make_unique<MeetState>();
    MakeFreshMeet(*meet);
    // The whole file UTF-8, the meet identifier too.
    const std::string id = Cp1252ToUtf8(kMeetId);
    // The first dog name holds a two-byte UTF-8 character the code page has and a three-byte one
    // it lacks. The second name holds a lone CR.
    const std::string utf8 = EntriesLine(With(DogFields("NO1", "AG-Liten-1", "1", "V\xC3\xA5r \xE2\x98\x85"), 1, id)) +
                             EntriesLine(With(DogFields("NO2", "AG-Liten-1", "2", "A\rB"), 1, id));
    ASSERT_EQ(ImportEntriesBytes(*meet, AsBytes(kEntriesHeader + utf8), EntriesMode::kOpen), EntriesImport::kImported);
    ASSERT_EQ(meet->equipageCount(), 2);
    // The first character becomes its single code-page byte, and the missing one becomes a
    // question mark.
    EXPECT_STREQ(meet->equipages[0].dogName, "V\xE5r ?");
    // A CR with no LF after it stays inside the field instead of ending the record.
    EXPECT_STREQ(meet->equipages[1].dogName, "A\rB");
}

TEST(EntriesText, SkippedRecordsAreCountedWithTheirReason) {
    auto meet = std::make_unique<MeetState>();
    MakeFreshMeet(*meet);
    EntriesCounts counts;
    // Five records: two with unknown class codes, one without a meet identifier, and two that can
    // be imported.
    const std::vector<uint8_t> file = EntriesBytes({
        DogFields("NO1", "AG-Liten-1", "1"),
        DogFields("NO2", "XX-Ukjent", "2"),
        With(DogFields("NO3", "AG-Liten-1", "3"), 1, ""),
        DogFields("NO4", "HO-Kjempe-9", "4"),
        DogFields("NO5", "AG-Liten-1", "5"),
    });
    ASSERT_EQ(ImportEntriesBytes(*meet, file, EntriesMode::kOpen, &counts), EntriesImport::kImported);
    EXPECT_EQ(meet->equipageCount(), 2);
    EXPECT_EQ(counts.records, 5);
    EXPECT_EQ(counts.unknownClass, 2);
    EXPECT_EQ(counts.withoutMeetId, 1);
    EXPECT_EQ(EntriesCountsText(counts),
              "5 poster lest, 3 hoppet over: 2 med ukjent klassekode, 1 uten stevne-ID (første felt tomt).");

    const std::vector<uint8_t> clean = EntriesBytes({DogFields("NO1", "AG-Liten-1", "1")});
    // counts is reused here, and the text shows only this import's figures, so each import resets
    // the counts rather than adding to them.
    ASSERT_EQ(ImportEntriesBytes(*meet, clean, EntriesMode::kOpen, &counts), EntriesImport::kImported);
    EXPECT_EQ(EntriesCountsText(counts), "1 post lest.");
}

}  // namespace
}  // namespace kavalto::test
