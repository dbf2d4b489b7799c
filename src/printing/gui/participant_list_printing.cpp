/*
 * Prints a participant list straight on the platform's default printer, warning when there is no
 * printer or the job fails.
 */
#include "printing/gui/participant_list_printing.h"

#include <QCursor>
#include <QGuiApplication>
#include <memory>
#include <optional>

#include "app/program_info.h"
#include "printing/gui/print_list_run.h"
#include "printing/gui/printer_target.h"

namespace kavalto {

bool PrintParticipantListOnPrinter(MeetState& meet, Platform& platform, const ParticipantList& list) {
    // The printer is fetched anew for every list, without a dialog.
    const std::optional<PrinterInfo> printer = platform.DefaultPrinter();
    std::unique_ptr<PrinterTarget> target;
    if (printer) target = std::make_unique<PrinterTarget>(meet, printer->name, kProgramTitle);
    // A printer that is named but cannot be opened is treated the same as none.
    if (target == nullptr || !target->Ready()) {
        platform.Warn(kTextNoPrinter);
        return false;
    }
    // The busy cursor is set and restored around the print run, which has no early return between
    // them.
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    PrintEngine engine;
    const bool printed = PrintParticipantList(meet, engine, *target, list);
    QGuiApplication::restoreOverrideCursor();
    // A failed job is warned about even when some pages were printed.
    if (target->JobFailed()) platform.Warn(kTextPrintingImpossible);
    return printed;
}

}  // namespace kavalto
