// The rows of the participant chooser (page 7): which class entries or teams
// are listed, their order by the chosen key, and the row a search word
// finds. Plain functions over the meet, without the window.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "meet/meet_state.h"

namespace kavalto {

// The sort keys, in the order of the stored key number.
enum ChooserKey : int32_t {
    kKeyRegNo = 0,
    kKeyDogName = 1,
    kKeyHandler = 2,
    kKeyStartNo = 3,
    kKeyTeamName = 4,
    kKeyClub = 5,
};
inline constexpr int32_t kChooserKeyCount = 6;

// One listed row: a class entry of an equipage, or a team.
struct ChooserRow {
    int32_t classSlot = -1;      // -1: an equipage listed without a class
    int32_t index = 0;           // equipage, or team in the team list
    int32_t kind = 0;            // entry kind 0..4 (teams: 4)
    bool team = false;           // index is a team
};

// What the chooser lists.
struct ChooserScope {
    bool teamMode = false;
    bool memberMode = false;
    bool finalPick = false;
    bool finalAgility = false;
    int32_t memberSize = 0;
    bool allClasses = true;
    int32_t listClass = 0;
};

using ClassSet = std::array<bool, kClassCount>;

// The classes whose entries are listed: all of them for teams; in member
// mode the classes of the size taking part in the current run (a final pick:
// the final's discipline only); otherwise all, or the one class.
ClassSet ListedClasses(const MeetState& meet, const ChooserScope& scope);

// Teams: one row each in table order. Equipages: a row per entry 0..3 of a
// listed class with a start number; an equipage without such a row that is
// a late entry (in member mode: of the size) gets one row without a class.
// Throws std::bad_alloc when the rows cannot be had.
std::vector<ChooserRow> BuildChooserRows(const MeetState& meet, const ChooserScope& scope);

// Start numbers ascending, the earlier row first on equal numbers; texts in
// the ASCII case-insensitive byte order (other bytes by their code page 1252
// value), the later row first on equal texts. Rows without a class keep
// their order after all the others.
void SortChooserRows(const MeetState& meet, std::vector<ChooserRow>& rows, int32_t key);

// The row the search word finds, -1 when there are no rows. Digits only (or
// nothing): by start number. Teams: by team name, the club only with a
// longer match. Equipages: start number, handler, dog's name, registration
// number; the longest match, the earlier of these on equal lengths.
int32_t SearchChooserRows(const MeetState& meet, const std::vector<ChooserRow>& rows, bool teamMode,
                          std::string_view word);

// The row's text for a key (start numbers as digits; a row without a class
// has none).
struct KeyText {
    char digits[12] = {};
    std::string_view text;
};
KeyText ChooserKeyText(const MeetState& meet, const ChooserRow& row, int32_t key);

// The entry's handler as the row shows it: a row without a class shows the
// Agility level entry's.
std::string_view RowHandler(const MeetState& meet, const ChooserRow& row);

// Leading characters in which the texts agree, ASCII letters in either case.
int32_t MatchLength(std::string_view text, std::string_view word);
// The byte order of the chooser's texts: <0, 0, >0.
int CompareFolded(std::string_view a, std::string_view b);

}  // namespace kavalto
