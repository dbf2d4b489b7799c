/*
 * Moves a record index one step up or down, never past either end.
 */
#include "pages/record_stepping.h"

namespace kavalto {

int32_t SteppedRecord(int32_t current, int32_t count, PageKey key) {
    if (key == PageKey::kDown && current + 1 < count) return current + 1;
    // An index already at or beyond count+1 stays put.
    if (key == PageKey::kUp && current > 0 && current - 1 < count) return current - 1;
    return current;
}

}  // namespace kavalto
