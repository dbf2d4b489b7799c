/*
 * Gathers the program's pages into one table, each entry made by its page's factory function, in
 * the order listed here.
 */
#include "pages/pages.h"

namespace kavalto {

PageTable ProgramPages() {
    return PageTable{
        MeetPage(),          ClassesPage(),       EquipagesPage(), TeamsPage(),
        DuringMeetPage(),    AfterMeetPage(),     ParticipantsPage(), MailPage(),
        ListsPage(),         PrintListPage(),     StartListEditorPage(),
        EntriesReviewPage(),
    };
}

}  // namespace kavalto
