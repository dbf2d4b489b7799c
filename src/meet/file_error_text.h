// What the operator is told when a file cannot be written or read: the
// cause of the system's error number in Norwegian, and the program's own
// text followed by the file and that cause. Every writer (autosave, meet
// file, PDF, club and ring files, journal) words its failures here.
#pragma once

#include <string>
#include <string_view>

namespace kavalto {

// "Disken er full", "Ingen skrivetilgang", ... for an errno value.
std::string FileErrorCause(int error);

// "<lead>: <path> – <cause>", e.g. "Filen kan ikke opprettes:
// /home/sekretær/stevne.ags – Disken er full". Without an error number
// (0) the cause is left out.
std::string FileErrorMessage(std::string_view lead, const std::string& path, int error);

// The window banner's line for a file that is not saved:
// "IKKE LAGRET: Disken er full – /home/…/Current.agi".
std::string NotSavedMessage(const std::string& path, int error);

}  // namespace kavalto
