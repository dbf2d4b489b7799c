// The corrections of a class: every change the journal holds to a result
// that was already recorded, for the judge to sign.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "meet/journal.h"

namespace kavalto {

struct MeetState;

struct Correction {
    std::string time;            // "HH:MM:SS" of the change
    int32_t startNo = -1;
    std::string name;            // the dog, UTF-8
    std::string handler;         // of the class entry, UTF-8 ("" when the entry is gone)
    std::string field;           // as the operator knows it: "Tid", "Feil", "Vegr.", "Disk", "Ikke Møtt"
    std::string oldValue;        // times as "40.11", flags as "ja" / "nei"
    std::string newValue;
};

// The lines of one starter's stay at the keyboard (consecutive lines of the
// same entry) change a result when the entry already had one before that
// stay: from earlier lines of the journal, or because a field changed in it
// already held a value. Such lines of the class and run are corrections, in
// journal (time) order; the first recording of a starter never is one.
std::vector<Correction> ClassCorrections(const MeetState& meet, const std::vector<JournalLine>& journal, int32_t run,
                                         int32_t classSlot);

}  // namespace kavalto
