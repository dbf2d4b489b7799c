// A page's line in the meet's journal ("Current.log" in the data folder).
#pragma once

#include <string_view>

#include "ui/page.h"

namespace kavalto {

// One summary line (an import, a draw, a selection of the run) with its
// counts. A journal that cannot be written is told as a failed save is;
// the work done stays.
void JournalSummary(PageContext& page, std::string_view source, std::string_view text);

}  // namespace kavalto
