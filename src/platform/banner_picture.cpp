/*
 * Decodes a picture file through Qt into a SponsorBanner. It bounds the decoder's allocation and
 * rejects any side over 10000 pixels. It then converts the image to 24-bit RGB and copies it row
 * by row, reversing the order of each pixel's three bytes. A picture taller than 100 pixels is
 * scaled down to 100 high.
 */
#include "platform/banner_picture.h"

#include <QImage>
#include <QImageReader>

#include "platform/qt_text.h"
#include "printing/pdf_banner.h"

namespace kavalto {
namespace {

constexpr int kBannerHeight = 100;
// A banner is a strip of a few hundred pixels; no honest picture needs more.
constexpr int kDecodeLimitMegabytes = 256;
constexpr int kLargestSide = 10000;

}  // namespace

bool ReadBannerPicture(const std::string& path, SponsorBanner& banner) {
    QImageReader::setAllocationLimit(kDecodeLimitMegabytes);
    QImageReader reader(ToQString(path));
    const QSize size = reader.size();
    // The size from the file header is checked before decoding when the format gives one; the
    // decoded image is checked again below in case it does not.
    if (size.isValid() && (size.width() > kLargestSide || size.height() > kLargestSide)) return false;
    QImage image;
    if (!reader.read(&image) || image.isNull()) return false;
    if (image.width() > kLargestSide || image.height() > kLargestSide) return false;
    image = image.convertToFormat(QImage::Format_RGB888);
    if (image.isNull()) return false;

    SponsorBanner read = MakeBanner(image.width(), image.height());
    if (read.pixels.empty()) return false;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* from = image.constScanLine(y);
        uint8_t* to = read.pixels.data() + static_cast<size_t>(read.stride() * y);
        for (int x = 0; x < image.width(); ++x) {
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    if (read.height > kBannerHeight) {
        // The width keeps the proportions and is at least 1: 1200 by 300 becomes 400 by 100.
        const int64_t width = std::max<int64_t>(1, static_cast<int64_t>(read.width) * kBannerHeight / read.height);
        read = ScaleBanner(read, static_cast<int>(width), kBannerHeight);
    }
    banner = std::move(read);
    return true;
}

}  // namespace kavalto
