// What the printer and the preview have in common: both draw through a
// QPainter in their own pixels, with the interface face "Ariel" at the
// styles' heights, black rules and boxes, the sponsor banner scaled into the
// strip between the rules' ends and the in-season mark of the start lists.
#pragma once

#include <QImage>
#include <QPainter>
#include <map>
#include <memory>
#include <utility>

#include "meet/meet_state.h"
#include "printing/print_target.h"

class QFontMetrics;
class QPaintDevice;

namespace kavalto {

class PainterTarget : public PrintTarget {
public:
    ~PainterTarget() override;
    PainterTarget(const PainterTarget&) = delete;
    PainterTarget& operator=(const PainterTarget&) = delete;

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }

    void DrawLine(int width, int x1, int x2, int y) override;
    void DrawRect(int x, int top, int width, int height) override;
    int MeasureText(TextFont font, std::string_view cp1252) override;
    void DrawText(TextFont font, TextColour colour, int x, int y, std::string_view cp1252, int clipWidth) override;
    BannerSize Banner() const override { return bannerSize_; }
    void DrawBanner(int x, int top) override;
    void DrawSeasonMark(int x, int top, int width, int height) override;

protected:
    // The meet's banner is kept for the target's life; with scaleBanner it is scaled to
    // its drawn size in pixels here (the preview), otherwise the device
    // scales it (the printer, whose pixels are many and small).
    PainterTarget(const MeetState& meet, bool scaleBanner);

    // The page in device pixels, and the device text is measured for
    // (nullptr: the screen's metrics, as the interface uses).
    void SetPage(TargetKind kind, int width, int height, QPaintDevice* measuringDevice);
    // Where page y = 0 lies on the device (the preview stacks its pages).
    void SetPageTop(int top) { pageTop_ = top; }
    QPainter& Painter() { return painter_; }
    bool Drawing() const { return painter_.isActive(); }

private:
    const QFontMetrics& Metrics(TextFont font);

    QPainter painter_;
    int width_ = 0;
    int height_ = 0;
    int thinLine_ = 1;
    int pageTop_ = 0;
    QPaintDevice* measuringDevice_ = nullptr;
    std::map<std::pair<bool, int>, std::unique_ptr<QFontMetrics>> metrics_;

    const SponsorBanner* banner_ = nullptr;  // the meet's, when it is to be shown
    bool scaleBanner_ = false;
    BannerSize bannerSize_;
    QImage bannerImage_;         // as drawn: scaled already, or the source for the device to scale
};

}  // namespace kavalto
