#include "bigscreen/big_screen_paint.h"

#include <algorithm>
#include <string>
#include <utility>

#include "bigscreen/big_screen_frame.h"
#include "bigscreen/start_positions.h"
#include "app/text_tables.h"
#include "meet/class_catalogue.h"
#include "meet/text_field.h"
#include "rules/class_counts.h"
#include "rules/hundredths.h"
#include "rules/result_list.h"
#include "rules/scoring.h"
#include "ui/picture.h"
#include "ui/picture_drawing.h"
#include "ui/picture_ids.h"
#include "ui/text_drawing.h"

namespace kavalto {
namespace {

constexpr TextId kTextFinal = 486;           // "Finale"
constexpr TextId kTextClass = 296;           // "Klasse"
constexpr TextId kTextCourseLength = 344;    // "Banelengde"
constexpr TextId kTextStandardTime = 343;    // "Standard Tid"
constexpr TextId kTextMaxTime = 367;         // "Maks Tid"
constexpr TextId kTextBriefing = 550;        // "Briefing"

constexpr int32_t kTitleSize = 16;
constexpr int32_t kTitleGap = 4;  // pixels between title-line texts pushed right

// The background picture scaled to the frame, made again only for another
// size; black where the picture cannot be had.
void DrawBackground(Surface& frame, BigScreenCache& cache, Notifier& notifier) {
    Surface& background = cache.background;
    if (background.empty() || background.width != frame.width || background.height != frame.height) {
        Free(background);
        if (!Create(background, frame.width, frame.height)) {
            ReportOutOfMemory(notifier);
            Fill(frame, Colour{});
            return;
        }
        Surface original;
        if (PictureToSurface(LoadPicture(kPictureBackground, notifier), original)) {
            Scale(original, background);
        } else {
            Fill(background, Colour{});
        }
    }
    CopyAll(frame, background);
}

// The y below the sponsor's banner or text.
int32_t DrawSponsor(BigScreenFrame& f, BigScreenCache& cache, Notifier& notifier) {
    const MeetInfo& info = f.meet.info;
    if (info.hasSponsor == 0) return 0;
    if (info.sponsorWantsBanner != 0) {
        if (!f.meet.banner) return 0;
        const int32_t height = DrawBanner(f.surface, *f.meet.banner, cache.banner, notifier);
        return height > 0 ? height + 10 : 0;
    }
    const std::string_view text = FieldText(info.sponsorText);
    if (text.empty()) return 0;
    FrameText(f, kBigScreenSponsorText, 18, 30, 5, text);
    return 30;
}

std::string Labelled(MeetState& meet, TextId id, bool list) {
    return std::string(list ? LookupListText(meet, id) : LookupLabelText(meet, id)) + ": ";
}

void DrawTitleLine(BigScreenFrame& f) {
    MeetState& meet = f.meet;
    const int slot = f.state.shownClass;
    const int run = meet.info.currentRun;
    std::string title;
    if (run == 1) title = Labelled(meet, kTextFinal, true);
    title += Labelled(meet, kTextClass, false);
    if (f.combined) {
        title += CombinedClassName(meet, slot);
    } else {
        title += FieldText(meet.classLongName[slot]);
    }
    FrameText(f, kBigScreenHeading, kTitleSize, f.x[0], f.y, title);
    // Each text stands at its column, or just after the text before it
    // where a narrow screen's columns are closer than the texts are wide.
    int32_t end = f.x[0] + TextWidth(true, kTitleSize, title);
    auto place = [&](int32_t column, const std::string& text) {
        const int32_t x = std::max(column, end + kTitleGap);
        FrameText(f, kBigScreenHeading, kTitleSize, x, f.y, text);
        end = x + TextWidth(true, kTitleSize, text);
    };
    if (!f.combined) {
        const ClassRecord& c = meet.classes[static_cast<size_t>(slot)];
        place(f.x[7], Labelled(meet, kTextCourseLength, false) + std::to_string(c.courseLength[run]));
        place(f.x[10], Labelled(meet, kTextStandardTime, false) + FormatHundredths(c.standardTime[run]));
        if (c.maxTimeOn != 0) {
            place(f.x[13], Labelled(meet, kTextMaxTime, false) + FormatHundredths(c.maxTime[run]));
        }
    }
    if (f.state.clockRunning) {
        place(f.x[16], Labelled(meet, kTextBriefing, true));
        FrameText(f, kBigScreenHighlight, kTitleSize, end, f.y, f.state.clockText);
    }
}

// The class, its title line and its sections; the shared results list is
// the shown class's meanwhile. Answers the number of results pages.
int32_t DrawClass(BigScreenFrame& f) {
    MeetState& meet = f.meet;
    const int slot = f.state.shownClass;
    BuildResultList(meet, slot, f.combined);
    DrawTitleLine(f);
    f.y += 16;
    FrameLine(f, kBigScreenText, 30, f.width - 30, f.y + 3);
    f.y += 10;

    const int32_t starters = CountEntrants(meet, slot);
    f.startOrder = EntrantsInStartOrder(meet, slot, starters);
    const int kind = EntryOfClass(slot);
    int32_t done = 0;
    for (int32_t equipage : f.startOrder) {
        if (HasRunResult(meet, equipage, kind)) ++done;
    }
    if (starters == 0 || done == 0) {
        DrawStartListSection(f, StartListMode::kFull);
        return 1;
    }
    if (done < starters) DrawStartListSection(f, StartListMode::kNext);
    return DrawResultsSection(f);
}

}  // namespace

void ChooseShownClass(BigScreenState& state, const MeetState& meet, int32_t classSlot, bool combined) {
    state.shownClass = classSlot;
    state.showCombined = combined && !(meet.info.currentRun == 0 && IsTeamClass(classSlot));
}

void CopyClockText(BigScreenState& state, std::string_view text) {
    state.clockText.assign(text.substr(0, kBigScreenClockLength));
}

int32_t PaintBigScreen(Surface& frame, MeetState& meet, const BigScreenState& state, BigScreenCache& cache,
                       Notifier& notifier, std::vector<DrawnText>* drawn) {
    if (frame.empty() || frame.width <= 0 || frame.height <= 0) return 1;
    DrawBackground(frame, cache, notifier);
    BigScreenFrame f(frame, meet, state, drawn);
    f.y = DrawSponsor(f, cache, notifier) + 20;

    const int slot = state.shownClass;
    const int run = meet.info.currentRun;
    if (!IsClassSlot(slot) || !IsRunIndex(run)) return 1;
    // A team class has no combined results in the first run, also when the
    // run was changed after the class was shown.
    f.combined = state.showCombined && !(run == 0 && IsTeamClass(slot));
    // The main view keeps its own list in the same place.
    ResultList kept = meet.resultList;
    const int32_t pages = DrawClass(f);
    meet.resultList = std::move(kept);
    return pages;
}

}  // namespace kavalto
