// The live results' QR code in the big screen's corner: drawn only there,
// readable (black modules on white), and only with an address.
#include "bigscreen/live_qr_corner.h"

#include <gtest/gtest.h>

#include "live/qr_code.h"

namespace kavalto {
namespace {

constexpr Colour kGrey{90, 90, 90};

struct Counts {
    int black = 0, white = 0, grey = 0;
};

Counts CountIn(const Surface& s, int x0, int y0, int x1, int y1) {
    Counts c;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Colour p = PixelAt(s, x, y);
            if (p == Colour{0, 0, 0}) ++c.black;
            else if (p == Colour{255, 255, 255}) ++c.white;
            else if (p == kGrey) ++c.grey;
        }
    }
    return c;
}

TEST(LiveQrCornerTest, TheCodeSitsInTheBottomRightCornerOnly) {
    Surface frame;
    ASSERT_TRUE(Create(frame, 1280, 720));
    Fill(frame, kGrey);
    DrawLiveQrCorner(frame, "");
    EXPECT_EQ(CountIn(frame, 0, 0, 1280, 720).grey, 1280 * 720);

    const std::string address = "http://192.168.1.23:8080/";
    DrawLiveQrCorner(frame, address);
    const live::QrMatrix qr = live::EncodeQr(address);
    const int module = 720 / 5 / (qr.size + 8);
    const int whole = module * (qr.size + 8);
    const Counts corner = CountIn(frame, 1280 - 10 - whole, 720 - 10 - whole, 1270, 710);
    EXPECT_EQ(corner.grey, 0);
    int dark = 0;
    for (const uint8_t d : qr.dark) dark += d;
    EXPECT_EQ(corner.black, dark * module * module);
    // Everything outside the corner is as it was.
    EXPECT_EQ(CountIn(frame, 0, 0, 1280, 720).grey, 1280 * 720 - whole * whole);
}

TEST(LiveQrCornerTest, NoServerNoCode) { EXPECT_EQ(BigScreenQrAddress(), ""); }

}  // namespace
}  // namespace kavalto
