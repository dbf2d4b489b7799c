// The printer: a printer of the desktop with its own defaults, never a
// dialog. The page is its printable area in the printer's pixels, and every
// sheet is a print job of its own.
#pragma once

#include <memory>
#include <string>

#include "meet/meet_state.h"
#include "printing/gui/painter_target.h"

class QPrinter;

namespace kavalto {

// The jobs' document name is cut to this many characters.
inline constexpr int kDocumentNameLength = 60;

class PrinterTarget final : public PainterTarget {
public:
    // Ready() is false when the desktop has no printer of that name.
    PrinterTarget(const MeetState& meet, const std::string& printerName, const std::string& documentName);
    ~PrinterTarget() override;

    bool Ready() const { return printer_ != nullptr; }
    // Jobs handed to the printer so far, and whether one could not start.
    int JobsPrinted() const { return jobs_; }
    bool JobFailed() const { return jobFailed_; }

    TargetKind Kind() const override { return TargetKind::kPrinter; }
    bool BeginSheet(int pageIndex) override;
    void EndSheet() override;

private:
    std::unique_ptr<QPrinter> printer_;
    int jobs_ = 0;
    bool jobFailed_ = false;
};

}  // namespace kavalto
