// The live results pages: HTML5 in Norwegian, readable on a phone and on a
// venue screen, with their CSS and script inline and a meta refresh for a
// browser without script. Every meet text is escaped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "live/live_snapshot.h"

namespace kavalto::live {

std::string MeetPage(const Snapshot& snapshot);
std::string ClassPage(const Snapshot& snapshot, const LiveClass& c);
std::string CombinedPage(const Snapshot& snapshot, const LiveClass& c);
std::string StartNumberPage(const Snapshot& snapshot, int32_t startNo);
std::string TvPage(const Snapshot& snapshot);
// Dogs and start numbers matching a search text (a start number or part of a dog's name).
std::string SearchPage(const Snapshot& snapshot, std::string_view query);
std::string NotFoundPage();

}  // namespace kavalto::live
