// The club's and the rings' files for a meet of 1500 equipages: opening the
// entries file, writing the club results file and the ring results file,
// and reading a ring results file back.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "exchange/club_results.h"
#include "exchange/entries_import.h"
#include "exchange/ring_results.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "support/generated_meet.h"

namespace {

using namespace kavalto;

// Each call generates a fresh meet of 1500 equipages and hands it back through a unique_ptr, so a
// benchmark keeps it without copying it.
std::unique_ptr<MeetState> Generated() {
    auto meet = std::make_unique<MeetState>();
    bench::GenerateMeet(*meet, 1500, 180);
    return meet;
}

// The entries file the club would send for the generated meet: one record
// per class entry and one per team.
std::vector<uint8_t> EntriesFileOf(const MeetState& meet) {
    // The header line comes first, and every record after it ends in a newline.
    std::string text = "UTID\tHEADER\n";
    // Every record gets exactly 24 fields, each followed by a tab. A list of 21 fields is padded
    // with 3 empty ones, and any field past the 24th would be dropped.
    auto record = [&](const std::vector<std::string>& fields) {
        for (int k = 0; k < 24; ++k) {
            if (k < static_cast<int>(fields.size())) text += fields[static_cast<size_t>(k)];
            text += '\t';
        }
        text += '\n';
    };
    const std::string id(FieldText(meet.info.meetId));
    // An equipage gives one record for each of its 4 entry slots it is entered in. A slot whose
    // entered flag starts with a zero byte is left out.
    for (const EquipageRecord& e : meet.equipages) {
        for (int k = 0; k < 4; ++k) {
            const ClassEntry& entry = e.entries[k];
            if (entry.entered[0] == 0) continue;
            // The class code fills both the fifth and the seventh field. The registration number,
            // dog, start number and handler come from the record; every other field is fixed text.
            record({id, "1", "0", std::string(FieldText(e.regNo)), ClassCode(entry.classSlot), "Dommer",
                    ClassCode(entry.classSlot), std::string(FieldText(e.dogName)), "Kallenavn", "H",
                    std::to_string(entry.startNo), "Rase", "", "Klubb", std::string(FieldText(e.handlerName)),
                    "Adresse", "0150", "Oslo", "", "", "epost@example.no"});
        }
    }
    // A team puts LAG and its serial where the registration number goes (serial 7 gives LAG7). Its
    // name sits in the thirteenth field, and the record is padded to 24 like the others.
    for (const TeamRecord& t : meet.teams) {
        record({id, "1", "0", "LAG" + std::to_string(t.serial), ClassCode(t.classSlot), "", "", "", "", "", std::to_string(t.startNo),
                "", std::string(FieldText(t.teamName)), "", "Kontakt"});
    }
    // These are the text's bytes as they stand, with no change of encoding.
    return std::vector<uint8_t>(text.begin(), text.end());
}

void OpenEntriesFile(benchmark::State& state) {
    const auto source = Generated();
    const std::vector<uint8_t> file = EntriesFileOf(*source);
    auto meet = std::make_unique<MeetState>();
    for (auto _ : state) {
        // The same meet is reset before every import, so each iteration opens into an empty meet
        // instead of on top of the last one's entries.
        SetInitialMeet(*meet);
        ImportEntriesBytes(*meet, file, EntriesMode::kOpen);
    }
    // These counters are read after the loop, so they describe the last iteration's import.
    state.counters["equipages"] = meet->equipageCount();
    state.counters["teams"] = meet->teamCount();
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(OpenEntriesFile)->Unit(benchmark::kMillisecond);

// A club file of 100 000 lines (50 000 dogs, each in an Agility and a Hopp
// class): the import must stay linear in the file's size (target < 1 s).
std::vector<uint8_t> LargeEntriesFile(int dogs, int firstRegNo) {
    std::string text = "UTID\tHEADER\n";
    for (int d = 0; d < dogs; ++d) {
        // Registration numbers rise by one per dog from firstRegNo. Two files with the same first
        // number therefore share their leading dogs.
        const std::string regNo = "NO" + std::to_string(firstRegNo + d);
        // size cycles through 0, 1, 2 over the dogs. Dog 4 has size 1 and so writes lines for slot
        // 16 and then slot 4.
        const int size = d % 3;
        for (const int slot : {12 + 4 * size, 0 + 4 * size}) {
            const std::string fields[] = {"GEN-1", "1", "0", regNo, ClassCode(slot), "Dommer", ClassCode(slot),
                                          "Hund " + std::to_string(d), "Kallenavn", "H",
                                          std::to_string(10000 + d), "Rase", "", "Klubb", "F\xF8rer",
                                          "Adresse", "0150", "Oslo", "", "", "epost@example.no"};
            // Records are padded to 24 tab-ended fields, the same as in EntriesFileOf.
            for (int k = 0; k < 24; ++k) {
                if (k < static_cast<int>(std::size(fields))) text += fields[k];
                text += '\t';
            }
            text += '\n';
        }
    }
    return std::vector<uint8_t>(text.begin(), text.end());
}

void OpenEntriesFileOf100000Lines(benchmark::State& state) {
    // 50 000 dogs at 2 lines each give the 100 000 lines, plus the header line.
    const std::vector<uint8_t> file = LargeEntriesFile(50000, 1);
    auto meet = std::make_unique<MeetState>();
    for (auto _ : state) {
        SetInitialMeet(*meet);
        ImportEntriesBytes(*meet, file, EntriesMode::kOpen);
    }
    state.counters["equipages"] = meet->equipageCount();
    // This is fixed to the count the file is built with, not counted from it.
    state.counters["lines"] = 100000;
}
BENCHMARK(OpenEntriesFileOf100000Lines)->Unit(benchmark::kMillisecond);

// The same number of lines as an update: half of the dogs are new.
void UpdateFromAFileOf100000Lines(benchmark::State& state) {
    // Both files start at NO1. The 25 000 dogs of base reappear in newer, and newer's other 25 000
    // (NO25001 to NO50000) are the new ones.
    const std::vector<uint8_t> base = LargeEntriesFile(25000, 1);
    const std::vector<uint8_t> newer = LargeEntriesFile(50000, 1);
    auto meet = std::make_unique<MeetState>();
    for (auto _ : state) {
        // Resetting the meet and opening the base file is setup, kept out of the timing so that
        // only the update is measured.
        state.PauseTiming();
        SetInitialMeet(*meet);
        ImportEntriesBytes(*meet, base, EntriesMode::kOpen);
        state.ResumeTiming();
        ImportEntriesBytes(*meet, newer, EntriesMode::kUpdate);
    }
    state.counters["equipages"] = meet->equipageCount();
}
BENCHMARK(UpdateFromAFileOf100000Lines)->Unit(benchmark::kMillisecond);

void UpdateFromTheSameFile(benchmark::State& state) {
    const auto source = Generated();
    const std::vector<uint8_t> file = EntriesFileOf(*source);
    auto meet = std::make_unique<MeetState>();
    SetInitialMeet(*meet);
    // The file is opened once, outside the loop. Every iteration then updates a meet that already
    // holds this same file's entries.
    ImportEntriesBytes(*meet, file, EntriesMode::kOpen);
    for (auto _ : state) ImportEntriesBytes(*meet, file, EntriesMode::kUpdate);
}
BENCHMARK(UpdateFromTheSameFile)->Unit(benchmark::kMillisecond);

void ClubResultsFile(benchmark::State& state) {
    const auto meet = Generated();
    size_t size = 0;
    // Only the size of the last output is kept, as a counter; the bytes of every other iteration
    // are discarded.
    for (auto _ : state) size = ClubResultsBytes(*meet).size();
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(ClubResultsFile)->Unit(benchmark::kMillisecond);

void RingResultsFile(benchmark::State& state) {
    const auto meet = Generated();
    size_t size = 0;
    for (auto _ : state) size = RingResultsBytes(*meet).size();
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(RingResultsFile)->Unit(benchmark::kMillisecond);

void ImportRingResultsFile(benchmark::State& state) {
    const auto sender = Generated();
    // The file comes from one generated meet and is read into a second one. The same receiving
    // meet takes the import again on every iteration.
    const std::vector<uint8_t> file = RingResultsBytes(*sender);
    const auto meet = Generated();
    bool imported = false;
    for (auto _ : state) imported = ImportRingResultsBytes(*meet, file);
    // This is 1 when the last iteration's import reported success.
    state.counters["imported"] = imported ? 1 : 0;
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(ImportRingResultsFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
