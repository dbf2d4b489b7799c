// What the operator is told, without a dialog, once a file has been read or
// written: what was done, with its counts and the file's name. The same
// line is the summary an import leaves in the meet's record of changes.
// Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>

#include "meet/meet_state.h"

namespace kavalto {

struct EntriesReview;
struct RingReview;

// "Påmeldinger lest: 150 ekvipasjer, 306 påmeldinger, 9 lag (fil.vhx)"
std::string EntriesOpenedText(const MeetState& meet, const std::string& path);
// "8 nye hunder, 5 nye påmeldinger, 1 nytt lag, 0 poster hoppet over"
std::string EntriesUpdateCountsText(const EntriesReview& review);
// "Oppdatert: 8 nye hunder, 5 nye påmeldinger, 1 nytt lag (fil.vhx)"
std::string EntriesUpdatedText(const EntriesReview& review, const std::string& path);
// "Ring resultater lest: 12 klasser, 154 resultater (fil.agr)"
std::string RingImportedText(const RingReview& review, const std::string& path);
// An update with nothing to show, and a ring import the operator declined.
std::string NothingNewText(const std::string& path);
std::string RingNotImportedText(const std::string& path);

// "Åpnet: stevne.ags (158 ekvipasjer, 10 lag)"
std::string MeetOpenedText(const MeetState& meet, const std::string& path);

// "Lagret: stevne.ags", "VHX resultater lagret: fil.agr",
// "Ring resultater lagret: 154 resultater (fil.agr)", "PDF lagret: 27 sider (fil.pdf)"
std::string MeetSavedText(const std::string& path);
std::string ClubResultsSavedText(const std::string& path);
std::string RingResultsSavedText(const MeetState& meet, const std::string& path);
std::string PdfSavedText(int32_t pages, const std::string& path);

// "3 klasser i løpet har ingen resultater: Hopp Small 1, Hopp Small 2, …. Lagre likevel?"
// Empty when every class of the first run has a result.
std::string ClassesWithoutResultsQuestion(const MeetState& meet);

}  // namespace kavalto
