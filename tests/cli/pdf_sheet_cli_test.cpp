// Every PDF the program writes is on A4 paper with room at its edges for a
// printer that cannot print there: the forms of the demo meet read exactly
// as they always have, smaller, and nothing is drawn in the 10 mm margin.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_runner.h"
#include "support/meet_builder.h"
#include "support/pdf_reader.h"

namespace kavalto::test {
namespace {

const std::string kExamples = std::string(KAVALTO_TEST_DATA) + "/../../examples/";
const std::filesystem::path kKeptTexts = std::filesystem::path(KAVALTO_TEST_DATA) / "pdf-text";

constexpr const char* kA4 = "595.28 x 841.89";
constexpr int kDpi = 72;
// 10 mm at kDpi, whole pixels.
constexpr int kMarginPixels = 10 * kDpi * 100 / 2540;

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first pixel in the margin that is not white, as "x,y"; empty when none.
std::string MarkInMargin(const GreyPage& page) {
    auto mark = [&](int x, int y) { return page.At(x, y) < 250; };
    for (int y = 0; y < page.height; ++y) {
        const bool band = y < kMarginPixels || y >= page.height - kMarginPixels;
        if (band) {
            for (int x = 0; x < page.width; ++x) {
                if (mark(x, y)) return std::to_string(x) + "," + std::to_string(y);
            }
            continue;
        }
        for (int x = 0; x < kMarginPixels; ++x) {
            if (mark(x, y)) return std::to_string(x) + "," + std::to_string(y);
            if (mark(page.width - 1 - x, y)) return std::to_string(page.width - 1 - x) + "," + std::to_string(y);
        }
    }
    return {};
}

class PdfSheetCliTest : public ::testing::Test {
protected:
    std::filesystem::path folder = MakeTempFolder("pdf-sheet");
    std::string Path(const std::string& name) const { return (folder / name).string(); }

    // The demo meet with the late entries and the other ring's Hopp results.
    void SetUp() override {
        const std::vector<std::vector<std::string>> steps = {
            {"import-entries", kExamples + "demo-pameldinger.vhx", "--out", Path("stevne.ags")},
            {"import-entries", kExamples + "demo-pameldinger-oppdatert.vhx", "--update", Path("stevne.ags"), "--out",
             Path("oppdatert.ags")},
            {"ring-import", Path("oppdatert.ags"), kExamples + "demo-ring2.agr", "--out", Path("ringer.ags")},
        };
        for (const auto& step : steps) {
            const CliRun run = RunCli(step);
            ASSERT_EQ(run.status, 0) << step[0] << ": " << run.err;
        }
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(PdfSheetCliTest, EveryFormIsA4WithItsTextUnchangedAndNothingInTheMargin) {
    const std::string meet = Path("ringer.ags");
    const struct {
        const char* name;   // also the kept text's name
        std::vector<std::string> args;
    } cases[] = {
        {"entry-form", {"pdf", meet, "--form", "entry-form"}},
        {"team-entry-form", {"pdf", meet, "--form", "team-entry-form", "--team", "0"}},
        {"stats", {"pdf", meet, "--form", "stats"}},
        {"cards", {"pdf", meet, "--form", "cards", "--equipage", "3"}},
        {"scribe", {"pdf", meet, "--form", "scribe", "--class", "9"}},
        {"startlists", {"pdf", meet, "--form", "startlists", "--class", "9"}},
        {"results", {"pdf", meet, "--form", "results", "--class", "9"}},
        {"team-results", {"pdf", meet, "--form", "results", "--class", "26"}},
        {"combined", {"pdf", meet, "--form", "combined", "--class", "9"}},
        {"judge-lists", {"pdf", meet, "--form", "judge-lists", "--judge", "Eivind Strand"}},
        {"judge-sheets", {"pdf", meet, "--form", "judge-sheets", "--equipage", "3"}},
        {"mail-pdf", {"mail-pdf", meet, "--equipage", "3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path out = folder / (std::string(c.name) + ".pdf");
        std::vector<std::string> args = c.args;
        args.push_back(out.string());
        const CliRun run = RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err;

        const std::vector<std::string> sizes = PdfPageSizes(out);
        ASSERT_FALSE(sizes.empty());
        for (const std::string& size : sizes) EXPECT_EQ(size, kA4);
        EXPECT_EQ(PdfRawText(out), ReadText(kKeptTexts / (std::string(c.name) + ".txt")));

        const std::vector<GreyPage> pages = RenderPdfGrey(out, kDpi);
        ASSERT_EQ(pages.size(), sizes.size());
        for (size_t p = 0; p < pages.size(); ++p) {
            EXPECT_EQ(MarkInMargin(pages[p]), "") << "page " << p + 1;
            // The drawing is there: the page is not blank inside the margin.
            const auto& pixels = pages[p].pixels;
            EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](unsigned char v) { return v < 128; }))
                << "page " << p + 1;
        }
    }
}

}  // namespace
}  // namespace kavalto::test
