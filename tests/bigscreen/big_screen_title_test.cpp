// The top of the big screen: the sponsor, the title line with the course
// data and the briefing clock.
#include <gtest/gtest.h>

#include "big_screen_fixture.h"
#include "ui/text_drawing.h"

namespace kavalto::test {
namespace {

using BigScreenTitle = BigScreenTest;

// Two distinct banner colours let a test tell a freshly loaded banner from the one drawn before
// it.
constexpr Colour kBannerColour{10, 200, 30};
constexpr Colour kOtherBannerColour{200, 20, 90};

// Fills every pixel with one colour, three bytes per pixel in blue, green, red order. Rows start
// stride() bytes apart, so bytes past width * 3 at a row's end keep whatever MakeBanner gave them.
// For example, pixel x = 2 of a row takes bytes 6, 7 and 8.
SponsorBanner SolidBanner(int32_t width, int32_t height, Colour c) {
    SponsorBanner banner = MakeBanner(width, height);
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = banner.pixels.data() + y * banner.stride();
        for (int32_t x = 0; x < width; ++x) {
            row[x * 3] = c.blue;
            row[x * 3 + 1] = c.green;
            row[x * 3 + 2] = c.red;
        }
    }
    return banner;
}

TEST_F(BigScreenTitle, CarriesTheClassAndTheCourseDataOfTheCurrentRun) {
    // Only the second run's course data is set here; the first-run values expected below (180,
    // 40.00, 60.00) rest on what the fixture already holds. Times are stored in hundredths, so
    // 4275 shows as 42.75 and 6413 as 64.13.
    meet.classes[kHopp].courseLength[1] = 210;
    meet.classes[kHopp].standardTime[1] = 4275;
    meet.classes[kHopp].maxTime[1] = 6413;
    const struct {
        const char* name;
        int run;
        bool maxTimeOn;
        std::string first, length, standard, maximum;
    } cases[] = {
        {"first run", 0, false, "Klasse: " + LongName(kHopp), "Banelengde: 180", "Standard Tid: 40.00", ""},
        {"maximum time on", 0, true, "Klasse: " + LongName(kHopp), "Banelengde: 180", "Standard Tid: 40.00",
         "Maks Tid: 60.00"},
        {"the final", 1, true, "Finale: Klasse: " + LongName(kHopp), "Banelengde: 210", "Standard Tid: 42.75",
         "Maks Tid: 64.13"},
    };
    // The cases run in order on the same meet, so each one sets the run, the class's entry in that
    // run and the maximum-time flag before painting.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        meet.info.currentRun = c.run;
        meet.classes[kHopp].inRun[c.run] = 1;
        meet.classes[kHopp].maxTimeOn = c.maxTimeOn ? 1 : 0;
        Paint();
        const DrawnText* title = Find(c.first);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->x, X(0));
        // With no sponsor in the fixture the title row sits at y 20, and the course data shares
        // that row.
        EXPECT_EQ(title->y, 20);
        EXPECT_EQ(title->size, 16);
        EXPECT_EQ(title->colour, kBigScreenHeading);
        const DrawnText* length = Find(c.length);
        ASSERT_NE(length, nullptr);
        EXPECT_EQ(length->x, X(7));
        EXPECT_EQ(length->y, 20);
        const DrawnText* standard = Find(c.standard);
        ASSERT_NE(standard, nullptr);
        EXPECT_EQ(standard->x, X(10));
        const DrawnText* maximum = Find(c.maximum);
        // With no maximum expected, the test does not look up the empty text; it checks that
        // nothing at all is drawn in column 13.
        if (c.maximum.empty()) {
            EXPECT_TRUE(Column(X(13)).empty()) << "no maximum time while the rule is off";
        } else {
            ASSERT_NE(maximum, nullptr);
            EXPECT_EQ(maximum->x, X(13));
        }
    }
}

// When combined results are shown, the title names both classes of the pair, and the single
// course's length and standard time are left out.
TEST_F(BigScreenTitle, CombinedResultsNameThePairAndLeaveOutTheCourse) {
    Starter(kHopp, "Aks", {3500});
    state.showCombined = true;
    Paint();
    EXPECT_TRUE(Shows("Klasse: Hopp + Agility - Large 1"));
    EXPECT_FALSE(Shows("Banelengde: 180"));
    EXPECT_FALSE(Shows("Standard Tid: 40.00"));
}

TEST_F(BigScreenTitle, TheRunningClockStandsAtColumnSixteenInOrange) {
    state.clockRunning = true;
    CopyClockText(state, "2.05");
    Paint();
    const DrawnText* label = Find("Briefing: ");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x, X(16));
    EXPECT_EQ(label->y, 20);
    EXPECT_EQ(label->colour, kBigScreenHeading);
    const DrawnText* value = Find("2.05");
    ASSERT_NE(value, nullptr);
    // The value starts exactly where the label ends: the label's x plus the label's width as
    // TextWidth measures it at size 16.
    EXPECT_EQ(value->x, X(16) + TextWidth(true, 16, "Briefing: "));
    EXPECT_EQ(value->y, 20);
    EXPECT_EQ(value->colour, kBigScreenHighlight);

    // Stopped, it is gone at the next paint, though the text is kept.
    state.clockRunning = false;
    // Stopping only clears the running flag: clockText keeps "2.05", but the paint draws neither
    // the label nor the value.
    Paint();
    EXPECT_FALSE(Shows("Briefing: "));
    EXPECT_FALSE(Shows("2.05"));
}

// CopyClockText keeps at most 50 characters, so an 80-character text keeps its first 50. A shorter
// text then replaces the whole earlier one, leaving nothing of it behind.
TEST_F(BigScreenTitle, TheClockTextIsKeptToFiftyCharacters) {
    CopyClockText(state, std::string(80, '7'));
    EXPECT_EQ(state.clockText, std::string(50, '7'));
    CopyClockText(state, "0.00");
    EXPECT_EQ(state.clockText, "0.00");
}

// The title sits 30 rows below whatever the sponsor takes up. Sponsor text alone gives 20 + 30 =
// 50. An 800 by 120 banner drawn unscaled gives 120 + 30 = 150. A 1600 by 200 banner scaled to
// 1280 wide is 160 rows high, which gives 190. A sponsor with no text, or a wanted banner that is
// not loaded, leaves the title at 20.
TEST_F(BigScreenTitle, TheSponsorPushesTheTitleDown) {
    const struct {
        const char* name;
        bool hasSponsor, wantsBanner;
        const char* text;
        int32_t bannerWidth, bannerHeight;
        int32_t titleY;
    } cases[] = {
        {"no sponsor", false, false, "", 0, 0, 20},
        {"sponsor text", true, false, "Hundef\xF4r AS", 0, 0, 50},
        {"sponsor without text", true, false, "", 0, 0, 20},
        {"banner wanted, none loaded", true, true, "", 0, 0, 20},
        {"narrow banner, unscaled", true, true, "", 800, 120, 150},
        {"1600 banner on 1280", true, true, "", 1600, 200, 190},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        meet.info.hasSponsor = c.hasSponsor ? 1 : 0;
        meet.info.sponsorWantsBanner = c.wantsBanner ? 1 : 0;
        CopyText(meet.info.sponsorText, c.text);
        // The banner is cleared on every case so one case's banner does not carry over into the
        // next.
        meet.banner.reset();
        if (c.bannerWidth > 0) meet.banner = SolidBanner(c.bannerWidth, c.bannerHeight, kBannerColour);
        Paint(1280, 800);
        const DrawnText* title = Find("Klasse: " + LongName(kHopp));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->y, c.titleY);
        // The sponsor text's place is only checked in the cases where that text is actually drawn.
        if (c.hasSponsor && !c.wantsBanner && c.text[0] != '\0') {
            const DrawnText* sponsor = Find(c.text);
            ASSERT_NE(sponsor, nullptr);
            EXPECT_EQ(sponsor->x, 30);
            EXPECT_EQ(sponsor->y, 5);
            EXPECT_EQ(sponsor->size, 18);
            EXPECT_EQ(sponsor->colour, kBigScreenSponsorText);
        }
    }
}

TEST_F(BigScreenTitle, AWideBannerIsScaledToTheWidthWithItsProportions) {
    meet.info.hasSponsor = 1;
    meet.info.sponsorWantsBanner = 1;
    meet.banner = SolidBanner(1600, 200, kBannerColour);
    Paint(1280, 800);
    // 200 * 1280 / 1600 = 160 rows, the full width.
    for (int32_t x : {0, 640, 1279}) {
        EXPECT_EQ(PixelAt(frame, x, 0), kBannerColour) << x;
        EXPECT_EQ(PixelAt(frame, x, 159), kBannerColour) << x;
        EXPECT_NE(PixelAt(frame, x, 160), kBannerColour) << x;
    }

    // A banner loaded meanwhile in the same size is drawn, not the one kept.
    meet.banner = SolidBanner(1600, 200, kOtherBannerColour);
    Paint(1280, 800);
    EXPECT_EQ(PixelAt(frame, 640, 80), kOtherBannerColour);

    // And at another width it is scaled again: 200 * 1000 / 1600 = 125.
    Paint(1000, 700);
    EXPECT_EQ(PixelAt(frame, 999, 124), kOtherBannerColour);
    EXPECT_NE(PixelAt(frame, 500, 125), kOtherBannerColour);
}

// Centring gives (1280 - 800) / 2 = 240, so the banner covers columns 240 to 1039 and rows 0 to
// 119.
TEST_F(BigScreenTitle, ANarrowBannerIsCentredUnscaled) {
    meet.info.hasSponsor = 1;
    meet.info.sponsorWantsBanner = 1;
    meet.banner = SolidBanner(800, 120, kBannerColour);
    Paint(1280, 800);
    EXPECT_NE(PixelAt(frame, 239, 10), kBannerColour);
    EXPECT_EQ(PixelAt(frame, 240, 10), kBannerColour);
    EXPECT_EQ(PixelAt(frame, 1039, 119), kBannerColour);
    EXPECT_NE(PixelAt(frame, 1040, 10), kBannerColour);
    EXPECT_NE(PixelAt(frame, 640, 120), kBannerColour);
}

TEST_F(BigScreenTitle, ABannerShortOfItsPixelsIsLeftOut) {
    meet.info.hasSponsor = 1;
    meet.info.sponsorWantsBanner = 1;
    SponsorBanner banner = SolidBanner(1600, 200, kBannerColour);
    // Halving the buffer leaves fewer bytes than the banner's height times its stride. Such a
    // banner is not drawn, and the title stays at 20 as if there were no banner.
    banner.pixels.resize(banner.pixels.size() / 2);
    meet.banner = banner;
    Paint(1280, 800);
    EXPECT_NE(PixelAt(frame, 640, 10), kBannerColour);
    const DrawnText* title = Find("Klasse: " + LongName(kHopp));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y, 20);
}

// The paint draws nothing at all, not even the clock or the sponsor, for either of these class
// slots.
TEST_F(BigScreenTitle, NoClassNoTitle) {
    for (int slot : {-1, 27}) {
        state.shownClass = slot;
        Paint();
        EXPECT_TRUE(drawn.empty()) << slot;
    }
}

}  // namespace
}  // namespace kavalto::test
