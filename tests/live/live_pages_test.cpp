// The live results pages and JSON against the command line's results list,
// the start number page, versions and 304, escaping, hidden handlers and a
// meet file replaced while it is served.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "json_value.h"
#include "live_fixture.h"
#include "meet/journal.h"
#include "meet/meet_file.h"
#include "support/cli_runner.h"
#include "support/meet_builder.h"
#include "support/pdf_reader.h"

namespace kavalto::test {
namespace {

// Replaces each entity with its character, one entity kind at a time in the listed order. "&amp;"
// comes last so that "&amp;lt;" ends as "&lt;" and not as "<". For example, "&lt;b&gt;" becomes
// "<b&gt;" and then "<b>".
std::string Unescape(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities) {
        // The search goes on one past the character just put in, so that character is not read
        // again. "&amp;amp;" thus becomes "&amp;" and not "&".
        for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, std::string(entity).size(), plain);
        }
    }
    return text;
}

// The cells of the rows of the page's results table, without markup.
std::vector<std::vector<std::string>> HtmlResultRows(const std::string& html) {
    std::vector<std::vector<std::string>> rows;
    // The page must hold the results table. The body runs from its opening tag up to the first
    // "</table>" after it, so other tables on the page are not read.
    const size_t table = html.find("<table class=\"res\">");
    const std::string body = html.substr(table, html.find("</table>", table) - table);
    // Matches only rows with no class or with class "t" or "m" whose first child is a td, so
    // header rows of th cells are left out. The capture starts after that first "<td>", which is
    // why the loop puts it back before splitting the cells.
    const std::regex row("<tr(?: class=\"[tm]\")?><td>([\\s\\S]*?)</tr>");
    const std::regex cell("<td[^>]*>([\\s\\S]*?)</td>");
    for (std::sregex_iterator r(body.begin(), body.end(), row), end; r != end; ++r) {
        const std::string cells = "<td>" + (*r)[1].str();
        std::vector<std::string> out;
        // Cell tags may carry attributes. Only the text between the tags is kept, with entities
        // turned back into characters, so the cells compare with the command line's plain fields.
        for (std::sregex_iterator c(cells.begin(), cells.end(), cell); c != end; ++c) {
            // The name cell holds the second name below the name.
            out.push_back(Unescape(std::regex_replace((*c)[1].str(), std::regex("<small>([\\s\\S]*?)</small>"), "|$1")));
        }
        rows.push_back(out);
    }
    return rows;
}

// Reports a missing answer, a status other than 200 or unparsable JSON through EXPECT and still
// returns. In those cases it gives an empty JsonValue, so the lookups that follow compare against
// empty values and the test goes on to report more.
JsonValue Json(const httplib::Result& result) {
    EXPECT_TRUE(result);
    if (!result) return {};
    EXPECT_EQ(result->status, 200);
    const std::optional<JsonValue> value = ParseJson(result->body);
    EXPECT_TRUE(value) << result->body;
    return value.value_or(JsonValue{});
}

// The slot is both the --class argument and the number in the page and API paths. When combined is
// set, --combined is passed and the JSON's "combined" section is read.
struct ClassCase {
    const char* name;
    int slot;
    bool combined;
};

class LivePagesTest : public ::testing::Test {
protected:
    LiveServerFixture live;
};

// The JSON rows are the command line's rows field by field; the page's table
// shows the counted rows in the same order with the same texts.
TEST_F(LivePagesTest, ClassPagesShowTheCommandLinesResultsList) {
    const ClassCase cases[] = {{"individual", 8, false}, {"team", 26, false}, {"combined", 8, true}};
    // The command line's fields in their printed order, so field f of a line is checked against
    // columns[f]. The indices used below follow from it: 1 group, 5 place, 6 startNo, 7 name, 8
    // name2, 9 to 13 time to result, and 14 award.
    const char* columns[] = {"row", "group", "kind", "team", "equipage", "place", "startNo", "name", "name2",
                             "time", "timeFaults", "faults", "refusals", "result", "award", "noResult", "eliminated",
                             "notPresent"};
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args{"results", live.path().string(), "--class", std::to_string(c.slot)};
        if (c.combined) args.push_back("--combined");
        const CliRun cli = RunCli(args);
        ASSERT_EQ(cli.status, 0) << cli.err;
        const std::vector<std::string> lines = Lines(cli.out);
        ASSERT_GT(lines.size(), 2u);

        const JsonValue json = Json(live.Get("/api/klasse/" + std::to_string(c.slot) + ".json"));
        const JsonValue& rows = c.combined ? json["combined"]["results"] : json["results"];
        // One JSON row for each command line row after the header.
        ASSERT_EQ(rows.size(), lines.size() - 1);
        std::vector<std::vector<std::string>> counted;
        for (size_t i = 1; i < lines.size(); ++i) {
            const std::vector<std::string> fields = Fields(lines[i]);
            const JsonValue& row = rows[i - 1];
            for (size_t f = 0; f < fields.size(); ++f) {
                const JsonValue& v = row[columns[f]];
                // Strings compare as they are, booleans as "1" or "0", and numbers cut to a whole
                // number through long.
                const std::string shown = v.kind == JsonValue::kString ? v.text
                                          : v.kind == JsonValue::kBool ? (v.boolean ? "1" : "0")
                                                                       : std::to_string(static_cast<long>(v.number));
                EXPECT_EQ(shown, fields[f]) << "row " << i - 1 << " " << columns[f];
            }
            // Rows whose group is "none" get no row in the page's table. Every other row adds the
            // nine texts the table shows, in the table's order.
            if (fields[1] != "none") {
                // The command line prints a single space for no award, and the page shows an empty
                // cell.
                const std::string award = fields[14] == " " ? "" : fields[14];
                // Matches the "|" that HtmlResultRows puts in place of the small tag. "Bjørn" with
                // "Kåre Ås" below it becomes "Bjørn|Kåre Ås".
                const std::string name = fields[8].empty() ? fields[7] : fields[7] + "|" + fields[8];
                counted.push_back({fields[5], fields[6], name, fields[9], fields[10], fields[11], fields[12], fields[13], award});
            }
        }
        // The combined page is asked for under slot 8 only, the combined case's own slot.
        const std::string page = c.combined ? "/klasse/8/sammenlagt" : "/klasse/" + std::to_string(c.slot);
        const httplib::Result html = live.Get(page);
        ASSERT_TRUE(html);
        EXPECT_EQ(html->status, 200);
        EXPECT_EQ(HtmlResultRows(html->body), counted);
    }
}

TEST_F(LivePagesTest, StartersToComeFollowInStartOrderWithTheNextThreeMarked) {
    // Slot 8 has six starters, three of them with results, so its state is "Pågår 3/6". Luna, Rex
    // and Fia wait, and all three are next in line.
    const JsonValue json = Json(live.Get("/api/klasse/8.json"));
    ASSERT_EQ(json["waiting"].size(), 3u);
    EXPECT_EQ(json["waiting"][0]["name"].text, "Luna");
    EXPECT_EQ(json["waiting"][2]["name"].text, "Fia");
    EXPECT_EQ(json["state"].text, "Pågår 3/6");
    const httplib::Result html = live.Get("/klasse/8");
    ASSERT_TRUE(html);
    EXPECT_EQ(CountOf(html->body, "class=\"tag\">Neste<"), 3);

    const JsonValue teams = Json(live.Get("/api/klasse/26.json"));
    ASSERT_EQ(teams["waiting"].size(), 1u);
    EXPECT_EQ(teams["waiting"][0]["name"].text, "Storm");
    EXPECT_EQ(teams["waiting"][0]["members"].size(), 3u);
}

TEST_F(LivePagesTest, StartNumberPageCountsTheStartersBeforeIt) {
    struct Case {
        int startNo;
        // A value of -1 means that the entry has a result.
        int before;          // -1: has a result
        const char* place;
    };
    // Start numbers 4 to 6 are still to come, so 4 has none before it and 6 has 4 and 5, that is
    // 2, before it. Number 1 already has place 1.
    const Case cases[] = {{4, 0, ""}, {6, 2, ""}, {1, -1, "1"}, {9105, 0, ""}, {9101, -1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startNo);
        const JsonValue json = Json(live.Get("/api/startnr/" + std::to_string(c.startNo) + ".json"));
        ASSERT_GE(json["entries"].size(), 1u);
        EXPECT_EQ(json["entries"][0]["before"].number, c.before);
        EXPECT_EQ(json["entries"][0]["place"].text, c.place);
    }
    // 9101's own place is empty, and its team's place is given in a field of its own.
    EXPECT_EQ(Json(live.Get("/api/startnr/9101.json"))["entries"][0]["teamPlace"].text, "1");

    const httplib::Result page = live.Get("/startnr/6");
    ASSERT_TRUE(page);
    EXPECT_NE(page->body.find("2 startende før deg"), std::string::npos);
    EXPECT_NE(page->body.find("localStorage"), std::string::npos);  // the star keeps it on the phone
    // Bjørn runs two classes: both are on his page.
    EXPECT_EQ(Json(live.Get("/api/startnr/1.json"))["entries"].size(), 2u);
    // An unknown start number still answers 200, with an empty list.
    EXPECT_EQ(Json(live.Get("/api/startnr/77.json"))["entries"].size(), 0u);
}

TEST_F(LivePagesTest, EveryAnswerCarriesTheVersionAndAnUnchangedMeetCostsA304) {
    const char* routes[] = {"/", "/klasse/8", "/klasse/8/sammenlagt", "/startnr/1", "/tv", "/api/stevne.json",
                            "/api/klasse/26.json", "/api/startnr/1.json", "/qr.svg"};
    // The tag is taken from one route and then expected on every route, so the whole meet has a
    // single version.
    const httplib::Result first = live.Get("/api/stevne.json");
    ASSERT_TRUE(first);
    const std::string etag = first->get_header_value("ETag");
    ASSERT_FALSE(etag.empty());
    for (const char* route : routes) {
        SCOPED_TRACE(route);
        const httplib::Result full = live.Get(route);
        ASSERT_TRUE(full);
        EXPECT_EQ(full->status, 200);
        EXPECT_EQ(full->get_header_value("ETag"), etag);
        const httplib::Result again = live.Get(route, etag);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->status, 304);
        EXPECT_TRUE(again->body.empty());
    }
    // A tag that does not match gives the full answer again.
    EXPECT_EQ(live.Get("/api/stevne.json", "\"0000000000000000\"")->status, 200);

    // A changed run saved through Replace must give a new tag, so the old tag no longer earns a
    // 304.
    SetRun(live.meet(), 3, 8, 0, 3900);
    live.Replace();
    const httplib::Result changed = live.Get("/api/klasse/8.json", etag);
    ASSERT_TRUE(changed);
    EXPECT_EQ(changed->status, 200);
    EXPECT_NE(changed->get_header_value("ETag"), etag);
}

TEST_F(LivePagesTest, MeetTextsAreShownAsTextNeverAsMarkup) {
    // The routes cover the class page, the combined page, a start number page, the search, the
    // screen and the twin class. Each holds the script dog's name, which must appear only in
    // escaped form.
    for (const char* route : {"/klasse/8", "/klasse/8/sammenlagt", "/startnr/2", "/sok?q=script", "/tv", "/klasse/20"}) {
        SCOPED_TRACE(route);
        const httplib::Result html = live.Get(route);
        ASSERT_TRUE(html);
        EXPECT_EQ(html->body.find("<script>alert"), std::string::npos);
        EXPECT_EQ(html->body.find("<b>Fet"), std::string::npos);
        EXPECT_NE(html->body.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
        // Every page carries a Content-Security-Policy that starts from nothing allowed.
        EXPECT_NE(html->get_header_value("Content-Security-Policy").find("default-src 'none'"), std::string::npos);
    }
    const httplib::Result raw = live.Get("/api/klasse/8.json");
    ASSERT_TRUE(raw);
    // The JSON text holds no literal tag, yet decodes to the exact names. The script dog is the
    // second row, after Bjørn.
    EXPECT_EQ(raw->body.find("<script>"), std::string::npos);
    const JsonValue json = Json(raw);
    EXPECT_EQ(json["results"][1]["name"].text, kScriptDog);
    EXPECT_EQ(json["results"][1]["name2"].text, "Ola <b>Fet</b>");
}

TEST(LiveHiddenHandlersTest, NoPageOrJsonNamesAHandlerOrAClub) {
    // True hides handlers. The list names handlers, clubs and the team-lead role, and none of them
    // may appear on any page or in any JSON.
    LiveServerFixture live(true);
    const char* hidden[] = {"Kåre Ås", "Ola", "Siri", "Per", "Anne", "Ingrid", "Lagfører", "Fjellbygda HK", "Dalen HK"};
    for (const char* route : {"/", "/klasse/8", "/klasse/8/sammenlagt", "/klasse/26", "/startnr/1", "/startnr/9101",
                              "/tv", "/sok?q=Bj", "/api/klasse/8.json", "/api/klasse/26.json", "/api/startnr/1.json",
                              "/api/startnr/9105.json", "/api/stevne.json"}) {
        SCOPED_TRACE(route);
        const httplib::Result result = live.Get(route);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        for (const char* name : hidden) EXPECT_EQ(result->body.find(name), std::string::npos) << name;
    }
    // Dog names are still shown.
    EXPECT_NE(live.Get("/klasse/8")->body.find("Bjørn"), std::string::npos);
}

TEST_F(LivePagesTest, AReplacedFileIsServedWholeAndAHalfWrittenOneNever) {
    const httplib::Result before = live.Get("/api/klasse/8.json");
    ASSERT_TRUE(before);
    EXPECT_EQ(Json(before)["waiting"].size(), 3u);

    // The program's safe write: a whole new file renamed into place.
    SetRun(live.meet(), 3, 8, 0, 3700);
    live.Replace();
    const JsonValue after = Json(live.Get("/api/klasse/8.json"));
    EXPECT_EQ(after["waiting"].size(), 2u);
    EXPECT_EQ(after["results"][1]["name"].text, "Luna");
    const std::string version = after["version"].text;

    // A temporary file beside it, half written, is not the meet file.
    const std::string whole = ReadFileText(live.path());
    {
        // A name beside the meet file. The check still succeeds and the served version stays the
        // same, so only the meet file's own path is read.
        std::ofstream temp(live.path().string() + ".tmp-1-0", std::ios::binary);
        temp << whole.substr(0, whole.size() / 2);
    }
    EXPECT_TRUE(live.server().watcher().Check());
    EXPECT_EQ(Json(live.Get("/api/klasse/8.json"))["version"].text, version);

    // A file cut short in place (another tool's plain write) is refused and
    // the last whole version stays served.
    {
        // Truncated in place to half its length. The check fails with an error naming the file,
        // and the last good version stays served.
        std::ofstream cut(live.path(), std::ios::binary | std::ios::trunc);
        cut << whole.substr(0, whole.size() / 2);
    }
    std::string error;
    EXPECT_FALSE(live.server().watcher().Check(&error));
    EXPECT_NE(error.find(live.path().string()), std::string::npos);
    EXPECT_EQ(Json(live.Get("/api/klasse/8.json"))["version"].text, version);

    // The background reload takes the next whole file within its 250 ms.
    SetRun(live.meet(), 4, 8, 0, 3650);
    // Saved without Replace, so only the server's own background reload can pick it up.
    ASSERT_TRUE(SaveMeetFile(live.meet(), live.path().string()));
    std::string now = version;
    // Polls every 50 ms, at most 100 times (5 s), until the version changes.
    for (int i = 0; i < 100 && now == version; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        now = Json(live.Get("/api/klasse/8.json"))["version"].text;
    }
    EXPECT_NE(now, version);
}

TEST_F(LivePagesTest, TheScreenShowsTheClassOfTheLastResult) {
    // Before any change, the screen shows the class in progress.
    EXPECT_EQ(Json(live.Get("/api/stevne.json"))["tvClass"].number, 8);  // the class running
    SetRun(live.meet(), 10, 26, 0, 3100);  // a member of Storm
    live.Replace();
    EXPECT_EQ(Json(live.Get("/api/stevne.json"))["tvClass"].number, 26);
    EXPECT_NE(live.Get("/tv")->body.find("Lag Large"), std::string::npos);
    SetRun(live.meet(), 5, 8, 0, 3100);
    live.Replace();
    EXPECT_EQ(Json(live.Get("/api/stevne.json"))["tvClass"].number, 8);

    // The journal, when the program keeps one, names the class itself.
    JournalLine line;
    line.source = journal_source::kKey;
    line.run = 0;
    line.classSlot = 20;
    line.startNo = 1;
    line.field = journal_field::kTime;
    line.newValue = "38.00";
    ASSERT_TRUE(AppendJournal(JournalPathBeside(live.path().string()), {line}));
    SetRun(live.meet(), 3, 8, 0, 3300);
    live.Replace();
    EXPECT_EQ(Json(live.Get("/api/stevne.json"))["tvClass"].number, 20);
}

TEST_F(LivePagesTest, OnlyTheFixedRoutesAnswer) {
    struct Case {
        const char* method;
        std::string path;
        int status;
    };
    // Path climbing, a class not in the meet, and a combined page for a class without a twin all
    // give 404, as do an overlong class number and the bare /api/ and /live/ prefixes. POST gives
    // 405 and a 10000-character path 414.
    const Case cases[] = {
        {"GET", "/../etc/passwd", 404},      {"GET", "/klasse/9", 404},  // not in this run
        {"GET", "/klasse/20/sammenlagt", 200}, {"GET", "/klasse/26/sammenlagt", 404},
        {"GET", "/klasse/99999999999", 404}, {"GET", "/api/", 404},
        {"GET", "/live/", 404},              {"POST", "/", 405},
        {"GET", "/" + std::string(10000, 'a'), 414},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.substr(0, 40));
        const httplib::Result result =
            std::string(c.method) == "POST" ? live.client().Post(c.path, "x", "text/plain") : live.Get(c.path);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status);
    }
    httplib::Headers many;
    // A hundred extra headers must be refused with 431, while a 5000-character search query is
    // still answered.
    for (int i = 0; i < 100; ++i) many.emplace("X-" + std::to_string(i), "1");
    const httplib::Result crowded = live.client().Get("/", many);
    ASSERT_TRUE(crowded);
    EXPECT_EQ(crowded->status, 431);
    EXPECT_EQ(live.Get("/sok?q=" + std::string(5000, 'x'))->status, 200);
}

TEST_F(LivePagesTest, TheQrCodeIsAnSvgPicture) {
    const httplib::Result qr = live.Get("/qr.svg");
    ASSERT_TRUE(qr);
    EXPECT_EQ(qr->get_header_value("Content-Type"), "image/svg+xml");
    // rfind from position 0 tests that the body starts with "<svg".
    EXPECT_EQ(qr->body.rfind("<svg", 0), 0u);
    EXPECT_NE(qr->body.find("<path"), std::string::npos);
}

}  // namespace
}  // namespace kavalto::test
