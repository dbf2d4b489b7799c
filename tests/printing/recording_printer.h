// A stand-in for the printer device only: it takes the sheets the engine
// and the real forms send, and keeps each sheet's page index and texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/cp1252.h"
#include "printing/print_target.h"

namespace kavalto::test {

class RecordingPrinter final : public PrintTarget {
public:
    struct Sheet {
        int pageIndex = 0;
        std::vector<std::string> texts;  // UTF-8, in drawing order
        bool ended = false;
    };

    // A 600 dpi A4 sheet's printable area unless told.
    explicit RecordingPrinter(int width = 4800, int height = 6600) : width_(width), height_(height) {}

    std::vector<Sheet> sheets;
    int refuseSheet = -1;        // BeginSheet answers false for this sheet (counting from 0)

    TargetKind Kind() const override { return TargetKind::kPrinter; }
    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    bool BeginSheet(int pageIndex) override {
        if (static_cast<int>(sheets.size()) == refuseSheet) return false;
        sheets.push_back({pageIndex, {}, false});
        return true;
    }
    void EndSheet() override {
        if (!sheets.empty()) sheets.back().ended = true;
    }
    void DrawLine(int, int, int, int) override {}
    void DrawRect(int, int, int, int) override {}
    int MeasureText(TextFont font, std::string_view cp1252) override {
        return static_cast<int>(cp1252.size()) * font.size / 2;
    }
    void DrawText(TextFont, TextColour, int, int, std::string_view cp1252, int) override {
        if (!sheets.empty()) sheets.back().texts.push_back(Cp1252ToUtf8(cp1252));
    }
    BannerSize Banner() const override { return {}; }

    // The sheet's texts that contain the piece.
    std::vector<std::string> TextsWith(size_t sheet, std::string_view piece) const {
        std::vector<std::string> found;
        for (const std::string& text : sheets.at(sheet).texts) {
            if (text.find(piece) != std::string::npos) found.push_back(text);
        }
        return found;
    }

private:
    int width_;
    int height_;
};

}  // namespace kavalto::test
