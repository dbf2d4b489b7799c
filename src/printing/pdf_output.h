// Print items into a PDF file: the counting pass, every page into a new
// document, and the document written safely over the file.
#pragma once

#include <span>
#include <string>

#include "meet/meet_state.h"
#include "printing/print_engine.h"
#include "printing/print_item.h"
#include "printing/print_run.h"

namespace kavalto {

inline constexpr const char* kTextPdfSaveFailed = "PDF lagringsfeil";

// "PDF lagringsfeil: <path> – <cause>" (no cause when the PDF itself could
// not be made).
std::string PdfFailureMessage(const std::string& path, int error);

// Counts the pages of the items and writes all of them, or the current one,
// to path. On failure the operator is told "PDF lagringsfeil" with the file
// and the cause once, here, and a file already at path is left as it was. A run the operator stops
// writes nothing and tells nothing.
// pagesWritten, when given, gets the number of pages of the file written.
bool WriteItemsPdf(MeetState& meet, PrintEngine& engine, const std::string& path, bool all, int current,
                   std::span<PrintItem> items, RunProgress* progress = nullptr, int* pagesWritten = nullptr);

}  // namespace kavalto
