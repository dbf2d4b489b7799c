// The Up and Down keys of the equipage and team pages: the previous or next
// record, without wrapping.
#pragma once

#include <cstdint>

#include "ui/page.h"

namespace kavalto {

// The index one record up or down from current among count records;
// current itself when there is none that way or the key is another.
int32_t SteppedRecord(int32_t current, int32_t count, PageKey key);

}  // namespace kavalto
