/*
 * Builds the UTF-8 lines shown once a file has been read or written, each ending with the file's
 * name without its folders. Every count goes through Count, which takes the singular only for
 * exactly one, so zero takes the plural: "0 nye lag". Counts of the meet are worked out afresh on
 * each call by walking its equipages, while a review's counts are the ones it already holds.
 */
#include "exchange/file_confirmations.h"

#include <filesystem>

#include "app/cp1252.h"
#include "exchange/entries_review.h"
#include "exchange/ring_results.h"
#include "exchange/ring_review.h"
#include "meet/text_field.h"
#include "rules/scoring.h"

namespace kavalto {
namespace {

// "1 ny hund", "8 nye hunder".
std::string Count(int64_t n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

// "a/b/fil.vhx" gives "fil.vhx"; a path that ends in a separator gives an empty name.
std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// Counts only the individual entry slots, those below kEntryTeam, whose first entered flag is set;
// team entries are left out.
int32_t EnteredEntries(const MeetState& meet) {
    int32_t count = 0;
    for (const EquipageRecord& e : meet.equipages) {
        for (int k = 0; k < kEntryTeam; ++k) count += e.entries[k].entered[0] != 0 ? 1 : 0;
    }
    return count;
}

// Entries the last ring results file carried (their marks stay set).
int32_t MarkedResults(const MeetState& meet) {
    // Every entry slot is walked here, the team slot included, and an entry counts when its first
    // run carries a ring mark.
    int32_t count = 0;
    for (const EquipageRecord& e : meet.equipages) {
        for (const ClassEntry& entry : e.entries) count += entry.run[0].ringMark != 0 ? 1 : 0;
    }
    return count;
}

// Shared by the update's counts line and its done line, so both report the same three figures in
// the same order.
std::string AdditionsText(const EntriesReview& review) {
    return Count(review.newDogs, "ny hund", "nye hunder") + ", " +
           Count(review.newEntries, "ny påmelding", "nye påmeldinger") + ", " +
           Count(review.newTeams, "nytt lag", "nye lag");
}

}  // namespace

std::string EntriesOpenedText(const MeetState& meet, const std::string& path) {
    return "Påmeldinger lest: " + Count(meet.equipageCount(), "ekvipasje", "ekvipasjer") + ", " +
           Count(EnteredEntries(meet), "påmelding", "påmeldinger") + ", " + Count(meet.teamCount(), "lag", "lag") +
           " (" + FileName(path) + ")";
}

std::string EntriesUpdateCountsText(const EntriesReview& review) {
    return AdditionsText(review) + ", " + Count(review.skippedRecords, "post hoppet over", "poster hoppet over");
}

std::string EntriesUpdatedText(const EntriesReview& review, const std::string& path) {
    return "Oppdatert: " + AdditionsText(review) + " (" + FileName(path) + ")";
}


std::string RingImportedText(const RingReview& review, const std::string& path) {
    return "Ring resultater lest: " + Count(review.fileClasses, "klasse", "klasser") + ", " +
           Count(review.fileResults, "resultat", "resultater") + " (" + FileName(path) + ")";
}

std::string NothingNewText(const std::string& path) {
    return "Ingenting nytt i filen, stevnet er uendret (" + FileName(path) + ")";
}

std::string RingNotImportedText(const std::string& path) {
    return "Ring resultater ikke importert, stevnet er uendret (" + FileName(path) + ")";
}

std::string MeetOpenedText(const MeetState& meet, const std::string& path) {
    return "Åpnet: " + FileName(path) + " (" + Count(meet.equipageCount(), "ekvipasje", "ekvipasjer") + ", " +
           Count(meet.teamCount(), "lag", "lag") + ")";
}

std::string MeetSavedText(const std::string& path) { return "Lagret: " + FileName(path); }

std::string ClubResultsSavedText(const std::string& path) { return "VHX resultater lagret: " + FileName(path); }

std::string RingResultsSavedText(const MeetState& meet, const std::string& path) {
    return "Ring resultater lagret: " + Count(MarkedResults(meet), "resultat", "resultater") + " (" + FileName(path) +
           ")";
}

std::string PdfSavedText(int32_t pages, const std::string& path) {
    return "PDF lagret: " + Count(pages, "side", "sider") + " (" + FileName(path) + ")";
}

std::string ClassesWithoutResultsQuestion(const MeetState& meet) {
    constexpr int kNamed = 3;
    std::vector<int32_t> empty;
    // A class is named only when it takes part in the first run, has at least one entrant there,
    // and none of its entrants has a first-run result; a class with no entrants is never named.
    for (int32_t slot = 0; slot < kClassCount; ++slot) {
        if (!TakesPart(meet, slot, 0)) continue;
        bool entrants = false;
        bool results = false;
        for (const EquipageRecord& e : meet.equipages) {
            for (const ClassEntry& entry : e.entries) {
                if (!IsEnteredIn(entry, slot, 0)) continue;
                entrants = true;
                results = results || HasFirstRunResult(entry.run[0]);
            }
        }
        if (entrants && !results) empty.push_back(slot);
    }
    if (empty.empty()) return {};
    // At most three names are given: with five such classes the text names the first three in slot
    // order and ends with ", …. Lagre likevel?".
    std::string text = Count(static_cast<int64_t>(empty.size()), "klasse", "klasser") + " i løpet har ingen resultater: ";
    for (size_t i = 0; i < empty.size() && i < kNamed; ++i) {
        if (i != 0) text += ", ";
        // Class names are held in code page 1252 and are converted here, because the returned text
        // is UTF-8.
        text += Cp1252ToUtf8(FieldText(meet.classLongName[empty[i]]));
    }
    if (empty.size() > kNamed) text += ", …";
    return text + ". Lagre likevel?";
}

}  // namespace kavalto
