/*
 * Draws the printed forms through a QPainter, shared by the printer and the preview targets: lines
 * and boxes are filled black rectangles, text arrives in cp1252 and is measured with font metrics
 * cached per measuring device, the sponsor banner is fitted to the strip between the rules and the
 * in-season mark is drawn with its key colours made transparent. A subclass must call SetPage
 * before drawing and begin the painter; every drawing call does nothing while the painter is
 * inactive. SetPage resets the banner's size and cached image, and a new measuring device empties
 * the metrics cache.
 */
#include "printing/gui/painter_target.h"

#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cstdint>

#include "app/cp1252.h"
#include "printing/pdf_banner.h"
#include "printing/print_metrics.h"
#include "ui/interface_font.h"
#include "ui/picture.h"
#include "ui/picture_ids.h"

namespace kavalto {
namespace {

// The forms' text is cp1252; it is turned into UTF-8 first, which QString then reads.
QString ToQString(std::string_view cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

// The banner in the strip between the rules' ends and no higher than the
// banner limit, keeping its proportions.
PrintTarget::BannerSize FitBanner(const SponsorBanner& banner, const PrintMetrics& m) {
    // The banner first takes the full strip width; if that makes it too tall it takes the limit's
    // height instead. Example: banner 600×100, room 3000, limit 300: height 100·3000/600 = 500 >
    // 300, so height 300 and width 600·300/100 = 1800. The products are in 64 bits so large pixel
    // counts cannot overflow.
    if (banner.width <= 0 || banner.height <= 0) return {};
    const int64_t room = m.ruleRight - m.ruleLeft;
    const int64_t limit = m.bannerLimit;
    if (room <= 0 || limit <= 0) return {};
    int64_t width = room;
    int64_t height = banner.height * room / banner.width;
    if (height > limit) {
        height = limit;
        width = banner.width * limit / banner.height;
    }
    if (width <= 0 || height <= 0) return {};
    return {static_cast<int>(width), static_cast<int>(height)};
}

// A banner's rows as an image (the image shares the banner's memory).
QImage BannerImage(const SponsorBanner& banner) {
    // No copy is made, so the banner's pixels must outlive the image; the stride carries any row
    // padding.
    return QImage(banner.pixels.data(), banner.width, banner.height, static_cast<qsizetype>(banner.stride()),
                  QImage::Format_BGR888);
}

// The program's in-season picture with its key colours turned into
// transparency: pure red is not drawn, pure green edge pixels are half
// covered in the colour of their drawn neighbours.
const QImage& SeasonMark() {
    // Built once, on the first call, and kept for the program's life.
    static const QImage mark = [] {
        RegisterPictureResources();
        const char* resource = PictureResource(kPictureInSeason);
        QImage image = resource != nullptr ? QImage(QString::fromLatin1(resource)) : QImage();
        image = image.convertToFormat(QImage::Format_ARGB32);
        // Pixels are read from an unchanged copy, so an edge pixel's neighbours give their
        // original colours even after they were rewritten in this pass.
        const QImage source = image.copy();
        const QRgb red = qRgb(kTransparentKey.red, kTransparentKey.green, kTransparentKey.blue);
        const QRgb green = qRgb(kEdgeKey.red, kEdgeKey.green, kEdgeKey.blue);
        const auto drawn = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= source.width() || y >= source.height()) return false;
            const QRgb p = source.pixel(x, y);
            return p != red && p != green;
        };
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = source.pixel(x, y);
                if (p == red) {
                    image.setPixel(x, y, qRgba(0, 0, 0, 0));
                } else if (p == green) {
                    int r = 0, g = 0, b = 0, n = 0;
                    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                        if (!drawn(x + dx, y + dy)) continue;
                        const QRgb q = source.pixel(x + dx, y + dy);
                        r += qRed(q);
                        g += qGreen(q);
                        b += qBlue(q);
                        ++n;
                    }
                    // Example: two drawn neighbours (200,0,0) and (100,0,0) give (150,0,0) at
                    // alpha 128; a green pixel with no drawn neighbour becomes fully transparent.
                    image.setPixel(x, y, n == 0 ? qRgba(0, 0, 0, 0) : qRgba(r / n, g / n, b / n, 128));
                }
            }
        }
        return image;
    }();
    return mark;
}

}  // namespace

PainterTarget::PainterTarget(const MeetState& meet, bool scaleBanner) : scaleBanner_(scaleBanner) {
    // The banner is kept only when all three hold; it is a pointer into the meet, so the meet must
    // outlive the target.
    if (meet.info.hasSponsor != 0 && meet.info.sponsorWantsBanner != 0 && meet.banner.has_value()) {
        banner_ = &*meet.banner;
    }
}

PainterTarget::~PainterTarget() {
    if (painter_.isActive()) painter_.end();
}

void PainterTarget::SetPage(TargetKind kind, int width, int height, QPaintDevice* measuringDevice) {
    width_ = width;
    height_ = height;
    const PrintMetrics m = ComputeMetrics(kind, width, height);
    thinLine_ = m.thinLine;
    // Metrics depend on the device's resolution, so those cached for another device are dropped.
    if (measuringDevice != measuringDevice_) metrics_.clear();
    measuringDevice_ = measuringDevice;
    bannerSize_ = banner_ != nullptr ? FitBanner(*banner_, m) : BannerSize{};
    // The cached image is dropped so that DrawBanner builds it again for the new size.
    bannerImage_ = QImage();
}

const QFontMetrics& PainterTarget::Metrics(TextFont font) {
    // Without a device the interface's shared screen metrics are used and nothing is cached.
    if (measuringDevice_ == nullptr) return InterfaceFontMetrics(font.bold, font.size);
    auto& slot = metrics_[{font.bold, font.size}];
    if (!slot) slot = std::make_unique<QFontMetrics>(InterfaceFont(font.bold, font.size), measuringDevice_);
    return *slot;
}

void PainterTarget::DrawLine(int width, int x1, int x2, int y) {
    if (!Drawing() || width <= 0) return;
    const int left = std::min(x1, x2);
    // The line is a filled rectangle centred on y: width 3 at y = 10 covers rows 9 to 11.
    painter_.fillRect(left, pageTop_ + y - width / 2, std::max(x1, x2) - left, width, Qt::black);
}

void PainterTarget::DrawRect(int x, int top, int width, int height) {
    if (!Drawing() || width <= 0 || height <= 0) return;
    // A hollow rectangle: its edges lie inside it, as a thin pen draws them.
    const int t = std::min({thinLine_, width, height});
    const int y = pageTop_ + top;
    painter_.fillRect(x, y, width, t, Qt::black);
    painter_.fillRect(x, y + height - t, width, t, Qt::black);
    painter_.fillRect(x, y, t, height, Qt::black);
    painter_.fillRect(x + width - t, y, t, height, Qt::black);
}

int PainterTarget::MeasureText(TextFont font, std::string_view cp1252) {
    if (cp1252.empty()) return 0;
    return Metrics(font).horizontalAdvance(ToQString(cp1252));
}

void PainterTarget::DrawText(TextFont font, TextColour colour, int x, int y, std::string_view cp1252,
                             int clipWidth) {
    if (!Drawing() || cp1252.empty() || font.size <= 0) return;
    const QFontMetrics& metrics = Metrics(font);
    painter_.setFont(InterfaceFont(font.bold, font.size));
    painter_.setPen(colour == TextColour::kBlue ? QColor(0, 0, 255) : QColor(0, 0, 0));
    const QString text = ToQString(cp1252);
    const int top = pageTop_ + y;
    // A negative clip width means the text is drawn whole.
    if (clipWidth < 0) {
        painter_.drawText(x, top + metrics.ascent(), text);
        return;
    }
    // One line cut at the column's edge.
    painter_.setClipRect(x, top, clipWidth, std::max(100, metrics.height()));
    painter_.drawText(x, top + metrics.ascent(), text);
    // Clipping is turned off so later drawing is not cut to this column.
    painter_.setClipping(false);
}

void PainterTarget::DrawBanner(int x, int top) {
    if (!Drawing() || banner_ == nullptr || bannerSize_.width <= 0) return;
    // Built once per page size, on the first banner drawn after SetPage.
    if (bannerImage_.isNull()) {
        if (scaleBanner_) {
            // The image must own its pixels: the scaled banner is gone after this.
            bannerImage_ = BannerImage(ScaleBanner(*banner_, bannerSize_.width, bannerSize_.height)).copy();
        } else {
            // Unscaled, the image shares the meet's banner memory, which the target keeps for its
            // life.
            bannerImage_ = BannerImage(*banner_);
        }
    }
    if (bannerImage_.isNull()) return;
    const QRect place(x, pageTop_ + top, bannerSize_.width, bannerSize_.height);
    if (scaleBanner_) {
        // Already scaled to its drawn size, the image is drawn pixel for pixel.
        painter_.drawImage(place.topLeft(), bannerImage_);
    } else {
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter_.drawImage(place, bannerImage_);
    }
}

void PainterTarget::DrawSeasonMark(int x, int top, int width, int height) {
    if (!Drawing() || width <= 0 || height <= 0) return;
    const QImage& mark = SeasonMark();
    // A missing resource leaves the mark null, and nothing is drawn.
    if (mark.isNull()) return;
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_.drawImage(QRect(x, pageTop_ + top, width, height), mark);
}

}  // namespace kavalto
