// The club's web site (a click on the logo) and the user guide.
#pragma once

#include <string>

namespace kavalto {

struct AppState;

inline constexpr const char* kDefaultWebAddress = "https://www.vhx.no";
inline constexpr const char* kUserGuideName = "Kavalto Brukerveiledning.pdf";

struct Links {
    std::string webAddress = kDefaultWebAddress;
    std::string userGuide;  // a file or an address; empty: the guide of the program (FindUserGuide)
};

// From the settings group "Links" ("WebAddress", "UserGuide"); these are
// set by hand and never written by the program.
void ReadLinks(Links& links);

// The guide beside the program, else the installed one in share/kavalto
// beside the program's bin folder; the first when neither is there.
std::string FindUserGuide(const std::string& programFolder);

void OpenClubWebSite(AppState& app);
// Opens the user guide with the desktop's viewer; tells the operator when
// the guide is not there.
void OpenUserGuide(AppState& app);

}  // namespace kavalto
