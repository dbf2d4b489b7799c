// Which screen the big screen goes to: any screen besides the one the main
// window stands on, wherever it lies (left of it, right, above, below).
#pragma once

#include <optional>

#include "platform/platform.h"

namespace kavalto {

// The screen holding the centre of the window; when none does, the one it
// overlaps most; when it overlaps none, the primary screen.
ScreenRect ScreenOfWindow(const MonitorInfo& monitors, const ScreenRect& window);

// The first screen in the platform's order that is neither the main
// window's nor a copy of it (a mirrored display); none when there is no
// such screen.
std::optional<ScreenRect> ExtraMonitor(const MonitorInfo& monitors, const ScreenRect& mainWindow);

}  // namespace kavalto
