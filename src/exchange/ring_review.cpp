/*
 * Works out what a ring results import would replace without touching the meet. ReviewRingImport
 * copies the meet, runs ImportRingResultsBytes on the copy and reads the class and result counts
 * from the file header. Then, for each class slot where the meet has first-run results, it
 * compares the class course data and each entry's first-run result between the meet and the copy,
 * and records each differing field as a RingConflict. ByClass folds those conflicts into per-class
 * summaries, and RingConflictQuestion turns the summaries into the UTF-8 confirmation text.
 */
#include "exchange/ring_review.h"

#include <cstring>

#include "app/cp1252.h"
#include "exchange/exchange_texts.h"
#include "exchange/ring_results.h"
#include "meet/class_catalogue.h"
#include "meet/read_file.h"
#include "meet/text_field.h"
#include "rules/hundredths.h"

namespace kavalto {
namespace {

// meetId is a fixed-size array; its size is the byte offset at which the class count follows.
constexpr size_t kIdBytes = sizeof(MeetInfo::meetId);

// A slot counts only when an entry in it is entered for the first run and has a first-run result;
// other slots are never compared.
bool HasResultsIn(const MeetState& meet, int32_t slot) {
    for (const EquipageRecord& e : meet.equipages) {
        for (const ClassEntry& entry : e.entries) {
            if (entry.classSlot == slot && entry.entered[0] != 0 && HasFirstRunResult(entry.run[0])) return true;
        }
    }
    return false;
}

// Returns 0 instead of reading past the end when fewer than four bytes remain at the offset.
int32_t Int32At(std::span<const uint8_t> bytes, size_t at) {
    int32_t value = 0;
    if (at + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// Any nonzero value formats as "1", so flags compare as booleans: 2 here and 1 in the file make no
// conflict.
std::string Flag(int32_t value) { return value != 0 ? "1" : "0"; }

void AddClassConflicts(const MeetState& meet, RingReview& review, int32_t slot) {
    const ClassRecord& here = meet.classes[static_cast<size_t>(slot)];
    const ClassRecord& there = review.imported.classes[static_cast<size_t>(slot)];
    const struct {
        const char* field;
        std::string meetValue;
        std::string fileValue;
    } fields[] = {
        {"courseLength", std::to_string(here.courseLength[0]), std::to_string(there.courseLength[0])},
        {"standardTime", FormatHundredths(here.standardTime[0]), FormatHundredths(there.standardTime[0])},
        {"judge", std::string(FieldText(here.judge)), std::string(FieldText(there.judge))},
    };
    // Comparing formatted strings means values that format alike are not conflicts. Only the first
    // run's course length and standard time are compared.
    for (const auto& f : fields) {
        // equipage and entry of -1 mark a class-record conflict, which ByClass counts as a course
        // change.
        if (f.meetValue != f.fileValue) review.conflicts.push_back({slot, -1, -1, f.field, f.meetValue, f.fileValue});
    }
}

void AddResultConflicts(const MeetState& meet, RingReview& review, int32_t slot) {
    for (int32_t i = 0; i < meet.equipageCount(); ++i) {
        for (int k = 0; k < kEntriesPerEquipage; ++k) {
            const ClassEntry& entry = meet.equipages[static_cast<size_t>(i)].entries[k];
            // Only entries with a first-run result here are compared; a result that exists only in
            // the file adds no conflict.
            if (entry.classSlot != slot || !HasFirstRunResult(entry.run[0])) continue;
            const RunResult& here = entry.run[0];
            // The same i and k index the copy, which started as a copy of the meet, so equipages
            // line up.
            const RunResult& there = review.imported.equipages[static_cast<size_t>(i)].entries[k].run[0];
            const struct {
                const char* field;
                std::string meetValue;
                std::string fileValue;
            } fields[] = {
                {"time", FormatHundredths(here.time), FormatHundredths(there.time)},
                {"faults", std::to_string(here.faults), std::to_string(there.faults)},
                {"refusals", std::to_string(here.refusals), std::to_string(there.refusals)},
                {"disqualified", Flag(here.disqualified), Flag(there.disqualified)},
                {"notPresent", Flag(here.notPresent), Flag(there.notPresent)},
            };
            for (const auto& f : fields) {
                // One conflict per differing field, so a single entry can add up to five.
                if (f.meetValue != f.fileValue) review.conflicts.push_back({slot, i, k, f.field, f.meetValue, f.fileValue});
            }
        }
    }
}

std::string CourseText(const ClassRecord& c) {
    return std::to_string(c.courseLength[0]) + " m, " + FormatHundredths(c.standardTime[0]) + " s, dommer " +
           (c.judge[0] == '\0' ? std::string("(ingen)") : Cp1252ToUtf8(FieldText(c.judge)));
}

}  // namespace

// Relies on conflicts arriving grouped by class slot, as ReviewRingImport produces them; a new
// group starts whenever the slot changes.
std::vector<RingClassConflicts> RingReview::ByClass(const MeetState& meet) const {
    std::vector<RingClassConflicts> classes;
    int32_t lastEquipage = -1;
    int32_t lastEntry = -1;
    for (const RingConflict& c : conflicts) {
        if (classes.empty() || classes.back().classSlot != c.classSlot) {
            RingClassConflicts group;
            group.classSlot = c.classSlot;
            group.here = meet.classes[static_cast<size_t>(c.classSlot)];
            group.inFile = imported.classes[static_cast<size_t>(c.classSlot)];
            classes.push_back(group);
            // Resetting lastEquipage alone is enough, since every real equipage index is at least
            // 0.
            lastEquipage = -1;
        }
        RingClassConflicts& group = classes.back();
        if (c.equipage < 0) {
            group.courseChanged = true;
        } else if (c.equipage != lastEquipage || c.entry != lastEntry) {
            ++group.resultsReplaced;
            lastEquipage = c.equipage;
            lastEntry = c.entry;
        }
    }
    return classes;
}

RingReview ReviewRingImport(const MeetState& meet, std::span<const uint8_t> bytes) {
    RingReview review;
    // The import works on this copy, so the meet stays unchanged whatever the file holds.
    review.imported = meet;
    review.readable = ImportRingResultsBytes(review.imported, bytes);
    // When unreadable, the counts stay 0 and the conflicts stay empty; the import has already
    // reported why.
    if (!review.readable) return review;
    // The class count sits directly after the meet id.
    review.fileClasses = Int32At(bytes, kIdBytes);
    // The result count follows the class count and fileClasses class records. With 2 classes, it
    // is read at kIdBytes + 4 + 2 * kRingClassBytes.
    review.fileResults = Int32At(bytes, kIdBytes + 4 + static_cast<size_t>(review.fileClasses) * kRingClassBytes);
    for (int32_t slot = 0; slot < kClassCount; ++slot) {
        // Slots are visited in increasing order, which gives conflicts the slot order that ByClass
        // needs.
        if (!HasResultsIn(meet, slot)) continue;
        AddClassConflicts(meet, review, slot);
        AddResultConflicts(meet, review, slot);
    }
    return review;
}

RingReview ReviewRingImportFile(const MeetState& meet, const std::string& path) {
    std::vector<uint8_t> bytes;
    // An empty path is treated like an unreadable file: one warning, and a default review with
    // readable false.
    if (path.empty() || !ReadWholeFile(path, bytes)) {
        meet.notifier->Warn(kTextRingCannotOpen);
        RingReview review;
        return review;
    }
    return ReviewRingImport(meet, bytes);
}

std::string RingConflictQuestion(const MeetState& meet, const RingReview& review) {
    std::string text = "Ringresultatfilen vil erstatte det som er registrert på denne maskinen:\n";
    for (const RingClassConflicts& c : review.ByClass(meet)) {
        // Class names are stored in code page 1252 and converted so the whole question is UTF-8.
        text += "\n" + Cp1252ToUtf8(FieldText(meet.classLongName[c.classSlot])) + ": ";
        // The singular wording is used only for exactly one replaced result.
        text += std::to_string(c.resultsReplaced) + (c.resultsReplaced == 1 ? " resultat erstattes" : " resultater erstattes");
        text += "\n    her: " + CourseText(c.here) + "\n    i filen: " + CourseText(c.inFile);
    }
    text += "\n\nImportere likevel?";
    return text;
}

}  // namespace kavalto
