// What one page hands another. The chooser (page 7) is opened by pages 3,
// 4, 5 and 11 with a mode and answers with what was picked; the lists page
// (page 9) answers pages 3 and 4 with a row; the start list editor (page 11)
// is told its class by the page that opens it. The picked fields stay
// readable after the return, until the next opening resets them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kavalto {

struct PageContext;
struct EntriesReview;

struct ParticipantChoice {
    // How the chooser is opened (set by the calling page).
    bool memberMode = false;    // pick a team member (page 4)
    bool teamMode = false;      // list teams (page 4's team search)
    bool finalPick = false;     // with memberMode: add a finalist (page 11)
    bool finalAgility = false;  // with finalPick: the Agility final, else the Hopp final
    int32_t memberSize = 0;     // with memberMode: 0 small, 1 medium, 2 large

    // The answer; -1 = nothing chosen ("Avslutt").
    int32_t pickedEquipage = -1;
    int32_t pickedKind = -1;     // entry kind 0..4 of the chosen row
    int32_t pickedClass = -1;    // class slot of the chosen row, -1 = a row without class
    int32_t pickedStartNo = 0;
    int32_t pickedTeam = -1;
};

struct PageLinks {
    ParticipantChoice chooser;       // page 7
    int32_t listsPicked = -1;        // page 9: equipage index (team index in the team list)
    bool listsPickedTeam = false;    // page 9: listsPicked is a team (the equipage page ignores it)
    int32_t editorClass = -1;        // page 11: the class slot to edit
    // Page 11's run while page 7 picks a finalist for it (the meet is in the
    // first run meanwhile, so that page 7 lists that run's classes); -1 when
    // no pick is under way.
    int32_t finalPickRun = -1;
    // Page 12: the entries update page 1 has read, and its file; applied
    // or dropped there, then let go.
    std::shared_ptr<EntriesReview> entriesReview;
    std::string entriesReviewPath;
};

// Page 7 in one of its four modes (the flags of `chooser` as given, the
// answer reset), from the current page.
void OpenParticipantChooser(PageContext& page, const ParticipantChoice& mode);
// Page 9, from page 3 or 4.
void OpenMiscellaneousLists(PageContext& page);
// Page 11 on the class, from page 3 or 4.
void OpenStartListEditor(PageContext& page, int32_t classSlot);

}  // namespace kavalto
