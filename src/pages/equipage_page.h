// Page 3, the equipage registration page: what its files share. The page
// itself is in page_equipages.cpp (tables, arrival, showing, stepping, typed
// fields); equipage_entries.cpp changes the equipage's classes, size, levels
// and season and adds and deletes equipages; equipage_menus.cpp holds the
// start list, print, list and mail buttons.
#pragma once

#include <cstdint>

#include "meet/records.h"
#include "ui/page.h"

namespace kavalto {

enum EquipageIds : int32_t {
    kNewEquipage = 4035,      // "Registrer en ny Ekvipasje"
    kDeleteEquipage = 4114,   // "Slett Ekvipasjen"
    kDrawStartOrder = 4016,   // "Lag tilfeldig start rekkefølge"
    kEditStartList = 4039,    // "Rediger Startlisten" (menu)
    kStartNumbers = 4059,     // "Startnummer" (menu)
    kStartLists = 4057,       // "Startlister" (menu)
    kScribeForms = 4058,      // "Skriverskjema" (menu)
    kMiscLists = 4147,        // "Diverse Lister"
    kSendMail = 4081,         // "Send E-post"
    kInSeason = 4111,         // "Hunden har løpetid og skal starte sist"
    kFirst = 4047,
    kPrevious = 4045,
    kNext = 4044,
    kLast = 4046,
    kSearch = 4069,

    kSexChoice = 5005,
    kSizeChoice = 308,        // "Størrelse"
    kAgilityLevelChoice = 297,  // "Går agility"
    kHoppLevelChoice = 298,     // "Går hopp"

    kHandlerNameField = 87,
    kEmailField = 86,
};

// An entry of the equipage with its check box, start number box and
// handler field.
struct EntryControls {
    int kind;
    int32_t box;
    int32_t startNoBox;
    int32_t handlerField;
};
inline constexpr EntryControls kEntryControls[] = {
    {kEntryHopp, 4052, 94, 98},         // "Hopp"
    {kEntryHoppOpen, 4053, 95, 99},     // "Hopp Åpen"
    {kEntryAgility, 4050, 96, 100},     // "Agility"
    {kEntryAgilityOpen, 4051, 97, 101}, // "Agility Åpen"
};

struct EquipagePageState {
    // Set while the meet has no equipages: only adding and deleting work.
    bool emptyMode = false;
};

// The equipage shown, nullptr when there is none.
EquipageRecord* ShownEquipage(PageContext& page);
// Every field, box and drop-down loaded from the equipage shown and every
// button enabled as the meet, the run and the equipage allow; the empty mode
// follows the number of equipages. What the showing corrects in the record
// (an entered class that is not the one its size and levels select, a
// male's season mark) is autosaved.
void ShowEquipage(PageContext& page, EquipagePageState& state);
// The team classes' start order of their dogs; autosaved when it changed.
void OrderTeamStarts(PageContext& page);

// equipage_entries.cpp
void ToggleClass(PageContext& page, EquipagePageState& state, const EntryControls& controls);
void ToggleInSeason(PageContext& page, EquipagePageState& state);
void PickSex(PageContext& page, EquipagePageState& state);
void PickLevel(PageContext& page, EquipagePageState& state, int32_t choice);
void PickSize(PageContext& page, EquipagePageState& state);
void AddLateEntry(PageContext& page, EquipagePageState& state);
void DeleteShownEquipage(PageContext& page, EquipagePageState& state);
void DrawNewStartOrder(PageContext& page, EquipagePageState& state);
// The class the dog's size and levels select for an entry kind; -1 when the
// size or the level is none of the three.
int ClassOfEntry(const EquipageRecord& equipage, int kind, int32_t size);

// equipage_menus.cpp: true when the button or menu choice was one of them.
bool PressMenuButton(PageContext& page, int32_t id);
bool ChooseFromMenu(PageContext& page, int32_t popupId, int32_t code);

}  // namespace kavalto
