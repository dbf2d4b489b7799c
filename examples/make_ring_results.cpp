// Writes the demo meet's ring results file: what the second ring's computer,
// which runs the Hopp classes, sends back to the first. Both computers hold
// the meet made from the demo entries file and its update, so the file's
// records address the same equipages as the meet in the other ring.
//
//   make_ring_results demo-pameldinger.vhx demo-pameldinger-oppdatert.vhx demo-ring2.agr
//
// The results come from a fixed sequence: the same file every run.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "exchange/entries_import.h"
#include "exchange/ring_results.h"
#include "meet/class_catalogue.h"
#include "meet/meet_state.h"
#include "meet/notifier.h"
#include "meet/text_field.h"

namespace {

class PrintingNotifier : public kavalto::Notifier {
public:
    void Warn(const std::string& text) override { std::fprintf(stderr, "%s\n", text.c_str()); }
    bool Ask(const std::string&) override { return false; }
};

struct Numbers {
    uint64_t state;
    int Below(int n) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((state >> 33) % static_cast<uint64_t>(n));
    }
};

bool IsHopp(int slot) { return slot >= 0 && slot < 12; }

}  // namespace

int main(int argc, char** argv) {
    using namespace kavalto;
    if (argc != 4) {
        std::fprintf(stderr, "bruk: make_ring_results PAAMELDINGER.vhx OPPDATERT.vhx RING.agr\n");
        return 2;
    }
    PrintingNotifier notifier;
    auto meet = std::make_unique<MeetState>();
    meet->notifier = &notifier;
    SetInitialMeet(*meet);
    if (ImportEntries(*meet, argv[1], EntriesMode::kOpen) != EntriesImport::kImported ||
        ImportEntries(*meet, argv[2], EntriesMode::kUpdate) != EntriesImport::kImported) {
        std::fprintf(stderr, "kan ikke lese påmeldingene\n");
        return 1;
    }

    // The second ring's course: the Hopp classes, measured and timed there.
    for (int slot = 0; slot < 12; ++slot) {
        ClassRecord& c = meet->classes[static_cast<size_t>(slot)];
        c.courseLength[0] = 150 + 5 * (slot % 4);
        c.standardTime[0] = 3600 + 150 * (slot % 4) - 200 * (slot / 4);
    }

    Numbers numbers{27114};
    for (int e = 0; e < meet->equipageCount(); ++e) {
        EquipageRecord& dog = meet->equipages[static_cast<size_t>(e)];
        for (ClassEntry& entry : dog.entries) {
            if (!entry.entered[0] || !IsHopp(entry.classSlot)) continue;
            RunResult& r = entry.run[0];
            const int roll = numbers.Below(100);
            if (roll < 4) {
                r.notPresent = 1;
                continue;
            }
            if (roll < 12) {
                r.disqualified = 1;
                continue;
            }
            const int standard = meet->classes[static_cast<size_t>(entry.classSlot)].standardTime[0];
            r.time = standard * (70 + numbers.Below(45)) / 100 + numbers.Below(100);
            r.faults = numbers.Below(10) < 6 ? 0 : 1 + numbers.Below(2);
            r.refusals = numbers.Below(10) < 8 ? 0 : 1;
        }
    }
    return SaveRingResults(*meet, argv[3]) ? 0 : 1;
}
