/*
 * Works out what an entries update will do without touching the meet. The update is run on a copy
 * of the meet, and the copy is compared with the meet by index to find new dogs, new classes and
 * new teams. The file is then read a second time on its own, into a separate meet keyed by
 * registration number and team number, to find known dogs the file describes otherwise and meet
 * entries the file lacks. Rows are appended in that order.
 */
#include "exchange/entries_review.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "exchange/entries_record.h"
#include "meet/class_catalogue.h"
#include "meet/read_file.h"
#include "meet/text_field.h"

namespace kavalto {
namespace {

// The individual entries (the team entry is made on the team page, never
// by the file).
constexpr int kFileEntries = kEntryTeam;

// Gives the class slot of every entered individual entry, in slot order; a new dog's row carries
// all of them at once.
std::vector<int32_t> EnteredClasses(const EquipageRecord& dog) {
    std::vector<int32_t> classes;
    for (int k = 0; k < kFileEntries; ++k) {
        if (dog.entries[k].entered[0] != 0) classes.push_back(dog.entries[k].classSlot);
    }
    return classes;
}

EntriesReviewRow Row(EntriesChange kind, std::string_view number, std::vector<int32_t> classes, std::string_view name) {
    EntriesReviewRow row;
    row.kind = kind;
    row.number = number;
    row.classes = std::move(classes);
    row.name = name;
    return row;
}

// The file on its own, read as a new meet: each dog as its first record
// describes it, with every class the file enters it in.
struct FileView {
    // Held behind a pointer, so the records that the maps point into, and whose numbers the keys
    // view, keep their address for the life of the view.
    std::unique_ptr<MeetState> meet = std::make_unique<MeetState>();
    std::unordered_map<std::string_view, const EquipageRecord*> dogs;
    std::unordered_map<std::string_view, const TeamRecord*> teams;

    explicit FileView(std::span<const uint8_t> bytes) {
        ImportEntriesBytes(*meet, bytes, EntriesMode::kOpen);  // the silent notifier: the update has spoken
        // emplace keeps the first record for a number, so a dog listed twice is described by its
        // first record.
        for (const EquipageRecord& e : meet->equipages) dogs.emplace(FieldText(e.regNo), &e);
        for (const TeamRecord& t : meet->teams) teams.emplace(FieldText(t.teamNo), &t);
    }
    const EquipageRecord* Dog(std::string_view regNo) const {
        const auto found = dogs.find(regNo);
        return found == dogs.end() ? nullptr : found->second;
    }
    bool HasTeam(std::string_view teamNo) const { return teams.contains(teamNo); }
};

// A record with no meet identifier is passed over by the import; a line
// with nothing at all on it is no record.
int32_t CountSkippedRecords(std::span<const uint8_t> bytes) {
    EntriesReader reader(bytes);
    EntriesRecord record;
    int32_t skipped = 0;
    while (reader.Next(record)) {
        // A record counts when its first field is empty and any other field is not: ",Fido,,"
        // counts and ",,," does not.
        if (!record.fields[0].empty()) continue;
        for (const std::string& field : record.fields) {
            if (field.empty()) continue;
            ++skipped;
            break;
        }
    }
    return skipped;
}

void AddAdditions(const MeetState& meet, EntriesReview& review) {
    const MeetState& after = review.updated;
    // Dogs in the copy past the meet's count are new: with 150 dogs before and 158 after, indices
    // 150 to 157 give eight kNewDog rows.
    for (int32_t i = meet.equipageCount(); i < after.equipageCount(); ++i) {
        const EquipageRecord& dog = after.equipages[static_cast<size_t>(i)];
        review.rows.push_back(Row(EntriesChange::kNewDog, FieldText(dog.regNo), EnteredClasses(dog), FieldText(dog.dogName)));
        ++review.newDogs;
    }
    // Known dogs keep their index in the copy, so each is compared with itself, slot by slot.
    for (int32_t i = 0; i < meet.equipageCount(); ++i) {
        const EquipageRecord& before = meet.equipages[static_cast<size_t>(i)];
        const EquipageRecord& dog = after.equipages[static_cast<size_t>(i)];
        for (int k = 0; k < kFileEntries; ++k) {
            // A slot is new only when it was not entered before and is entered now; a slot that
            // was entered and changed class gives no row here.
            if (before.entries[k].entered[0] != 0 || dog.entries[k].entered[0] == 0) continue;
            review.rows.push_back(
                Row(EntriesChange::kNewEntry, FieldText(dog.regNo), {dog.entries[k].classSlot}, FieldText(dog.dogName)));
            ++review.newEntries;
        }
    }
    for (int32_t i = meet.teamCount(); i < after.teamCount(); ++i) {
        const TeamRecord& team = after.teams[static_cast<size_t>(i)];
        review.rows.push_back(
            Row(EntriesChange::kNewTeam, FieldText(team.teamNo), {team.classSlot}, FieldText(team.teamName)));
        ++review.newTeams;
    }
}

// What the update leaves as it is although the file says otherwise.
void AddChangedDogs(const MeetState& meet, const FileView& file, EntriesReview& review) {
    for (const EquipageRecord& dog : meet.equipages) {
        // The meet as it was before the update is compared, so dogs that only the update added are
        // never looked up.
        const EquipageRecord* given = file.Dog(FieldText(dog.regNo));
        if (dog.regNo[0] == '\0' || given == nullptr) continue;
        // Values are compared as text, numbers through to_string, and each field that differs
        // gives its own row: a dog whose name and club both differ gives two kChanged rows.
        const struct {
            const char* field;
            std::string meetValue;
            std::string fileValue;
        } fields[] = {
            {"dogName", std::string(FieldText(dog.dogName)), std::string(FieldText(given->dogName))},
            {"handlerName", std::string(FieldText(dog.handlerName)), std::string(FieldText(given->handlerName))},
            {"size", std::to_string(dog.size), std::to_string(given->size)},
            {"agilityLevel", std::to_string(dog.agilityLevel), std::to_string(given->agilityLevel)},
            {"hoppLevel", std::to_string(dog.hoppLevel), std::to_string(given->hoppLevel)},
            {"club", std::string(FieldText(dog.club)), std::string(FieldText(given->club))},
        };
        for (const auto& f : fields) {
            if (f.meetValue == f.fileValue) continue;
            EntriesReviewRow row = Row(EntriesChange::kChanged, FieldText(dog.regNo), {}, FieldText(dog.dogName));
            row.field = f.field;
            row.meetValue = f.meetValue;
            row.fileValue = f.fileValue;
            review.rows.push_back(std::move(row));
        }
    }
}

// Entries and teams of the meet the file does not hold (withdrawn, or
// made by hand here). Records without a number cannot be looked up.
void AddMissing(const MeetState& meet, const FileView& file, EntriesReview& review) {
    for (const EquipageRecord& dog : meet.equipages) {
        if (dog.regNo[0] == '\0') continue;
        const EquipageRecord* given = file.Dog(FieldText(dog.regNo));
        for (int k = 0; k < kFileEntries; ++k) {
            const ClassEntry& entry = dog.entries[k];
            if (entry.entered[0] == 0) continue;
            // The file holds an entry only when the same slot is entered there with the same
            // class. A slot moved from class 7 to class 9 in the file gives a kNotInFile row for
            // class 7, and no kNewEntry row, since that slot was already entered.
            if (given != nullptr && given->entries[k].entered[0] != 0 &&
                given->entries[k].classSlot == entry.classSlot) {
                continue;
            }
            review.rows.push_back(
                Row(EntriesChange::kNotInFile, FieldText(dog.regNo), {entry.classSlot}, FieldText(dog.dogName)));
        }
    }
    for (const TeamRecord& team : meet.teams) {
        // Teams are matched by number only; a team whose class differs in the file still counts as
        // held.
        if (team.teamNo[0] == '\0' || file.HasTeam(FieldText(team.teamNo))) continue;
        review.rows.push_back(
            Row(EntriesChange::kNotInFile, FieldText(team.teamNo), {team.classSlot}, FieldText(team.teamName)));
    }
}

}  // namespace

EntriesReview ReviewEntriesUpdate(const MeetState& meet, std::span<const uint8_t> bytes) {
    EntriesReview review;
    review.updated = meet;
    review.outcome = ImportEntriesBytes(review.updated, bytes, EntriesMode::kUpdate);
    // Additions are gathered first because a refusal at a later record keeps the records before it
    // in the copy; only a refusal with no additions returns early, leaving the other rows and the
    // skipped count at zero.
    AddAdditions(meet, review);
    // A file of another meet says nothing about this one.
    if (review.outcome == EntriesImport::kRefused && review.rows.empty()) return review;
    // Read again in open mode, so a known dog's fields are the file's own and not the ones the
    // update kept.
    const FileView file(bytes);
    AddChangedDogs(meet, file, review);
    AddMissing(meet, file, review);
    review.skippedRecords = CountSkippedRecords(bytes);
    return review;
}

EntriesReview ReviewEntriesUpdateFile(const MeetState& meet, const std::string& path) {
    std::vector<uint8_t> bytes;
    // An empty path is turned away before any read. The review then holds only kCannotOpen, with
    // no rows and a skipped count of zero, so Empty() is true for it.
    if (path.empty() || !ReadWholeFile(path, bytes)) {
        EntriesReview review;
        review.outcome = EntriesImport::kCannotOpen;
        return review;
    }
    return ReviewEntriesUpdate(meet, bytes);
}

const char* EntriesChangeKey(EntriesChange kind) {
    switch (kind) {
    case EntriesChange::kNewDog: return "newDog";
    case EntriesChange::kNewEntry: return "newEntry";
    case EntriesChange::kNewTeam: return "newTeam";
    case EntriesChange::kChanged: return "changed";
    case EntriesChange::kNotInFile: return "notInFile";
    }
    return "";
}

const char* EntriesChangeText(EntriesChange kind) {
    switch (kind) {
    case EntriesChange::kNewDog: return "+ ny hund";
    case EntriesChange::kNewEntry: return "+ ny klasse";
    case EntriesChange::kNewTeam: return "+ nytt lag";
    case EntriesChange::kChanged: return "~ endret i filen, ikke oppdatert";
    case EntriesChange::kNotInFile: return "\u2013 ikke i filen";  // code page 1252 has no minus sign
    }
    return "";
}

}  // namespace kavalto
