// The window banner: a band across the top of the page body, on every page,
// drawn over the page's own items. It carries warnings that stay until
// their cause is gone (a file that cannot be saved: "IKKE LAGRET: Disken er
// full – …/Current.agi", with a button to save the meet elsewhere), and a
// short-lived notice (a confirmation such as "Lagret: …ags") that clears
// itself. Neither takes a key: typing goes on where it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ui/colour.h"

namespace kavalto {

struct UiContext;
struct WriteOutcome;

struct BannerWarning {
    std::string key;   // what the warning is about (a file's path); one warning per key
    std::string text;  // UTF-8
};

struct WindowBanner {
    std::vector<BannerWarning> warnings;
    std::string notice;         // UTF-8; empty: none
    uint32_t noticeSerial = 0;  // counts the notices shown, so an old one's timer clears only its own
};

// How long a notice stays.
inline constexpr int32_t kBannerNoticeMs = 6000;

// Shows (or replaces) the warning for the key; the window is repainted when
// the banner changes.
void ShowBannerWarning(UiContext& ui, const std::string& key, const std::string& text);
void ClearBannerWarning(UiContext& ui, const std::string& key);
bool HasBannerWarning(const UiContext& ui, const std::string& key);

// A notice in place of the previous one; the view clears it after
// kBannerNoticeMs unless another came meanwhile.
void ShowBannerNotice(UiContext& ui, const std::string& text);
void ClearBannerNotice(UiContext& ui, uint32_t serial);

// The outcome of writing a file the operator did not ask to write (the
// autosave, the journal): a failure shows "IKKE LAGRET: <cause> – <path>"
// until a write of the same file succeeds. True when it was written.
bool ReportBackgroundSave(UiContext& ui, const std::string& path, const WriteOutcome& outcome);

// Where the banner lies (empty when nothing is shown) and its button
// (empty without a warning).
Rect BannerRect(const UiContext& ui);
Rect BannerButtonRect(const UiContext& ui);
inline constexpr const char* kBannerButtonText = "Lagre stevnet et annet sted …";

// Draws the banner into the screen surface.
void DrawWindowBanner(UiContext& ui);

}  // namespace kavalto
