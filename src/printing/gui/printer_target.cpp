#include "printing/gui/printer_target.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/qt_text.h"

namespace kavalto {

PrinterTarget::PrinterTarget(const MeetState& meet, const std::string& printerName, const std::string& documentName)
    : PainterTarget(meet, false) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(ToQString(printerName));
    if (info.isNull()) return;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (!printer->isValid() || printer->width() <= 0 || printer->height() <= 0) return;
    printer->setDocName(FirstCharacters(ToQString(documentName), kDocumentNameLength));
    printer->setCopyCount(1);  // the run prints its copies itself, sheet by sheet
    printer_ = std::move(printer);
    SetPage(TargetKind::kPrinter, printer_->width(), printer_->height(), printer_.get());
}

PrinterTarget::~PrinterTarget() {
    // A job still open is sent as it is rather than lost.
    if (Drawing()) Painter().end();
}

bool PrinterTarget::BeginSheet(int /*pageIndex*/) {
    if (printer_ == nullptr || !Painter().begin(printer_.get())) {
        jobFailed_ = true;
        return false;
    }
    return true;
}

void PrinterTarget::EndSheet() {
    if (!Drawing()) return;
    Painter().end();
    ++jobs_;
}

}  // namespace kavalto
