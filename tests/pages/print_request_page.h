// A page for tests that stands in for the pages with print buttons: one
// side button per kind of print request, each filling the request as such
// a page does and handing it to the print list. The button "Skriv ut denne
// listen" hands over whatever request the test put in the application.
#pragma once

#include <span>

#include "app/app_state.h"
#include "pages/page_kit.h"
#include "printing/print_request.h"
#include "ui/page.h"

// Requests are written with designated initializers naming only what they set.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace kavalto::test {

struct PrintButton {
    int32_t id;                  // a print button's caption
    PrintRequest request;
};

inline const PrintButton kPrintButtons[] = {
    {4062, {.kind = kPrintEquipageEntryForm}},                 // "Påmeldings- skjema Ekvi."
    {4063, {.kind = kPrintTeamEntryForms, .all = true, .team = 0}},  // "Påmeldings- skjema Lag"
    {4082, {.kind = kPrintStatistics}},                        // "Statistikk"
    {4059, {.kind = kPrintStartCards, .all = true}},           // "Startnummer"
    {4058, {.kind = kPrintScribeForms, .all = true}},          // "Skriverskjema"
    {4057, {.kind = kPrintStartLists, .all = true}},           // "Startlister"
    {4060, {.kind = kPrintResults, .all = true}},              // "Resultater"
    {4154, {.kind = kPrintCombined, .all = true}},             // "Sammenlagte Resultater"
    {4064, {.kind = kPrintJudgeLists, .judge = 0}},            // "Dommerlister"
    {4061, {.kind = kPrintJudgeSheets, .all = true}},          // "Kritikkskjema"
};
inline constexpr int32_t kShowTestRequest = 4083;              // "Skriv ut denne listen"

inline constexpr ButtonTemplate kPrintRequestButtons[] = {
    SideButton(4062, kPicturePrint), SideButton(4063, kPicturePrint), SideButton(4082, kPicturePrint),
    SideButton(4059, kPicturePrint), SideButton(4058, kPicturePrint), SideButton(4057, kPicturePrint),
    SideButton(4060, kPicturePrint), SideButton(4154, kPicturePrint), SideButton(4064, kPicturePrint),
    SideButton(4061, kPicturePrint), SideButton(kShowTestRequest, kPicturePrint, kStyleSideTwoLines),
};

struct PrintRequestPageState {};

inline PageFunctions PrintRequestPage() {
    PageHandlers<PrintRequestPageState> handlers;
    handlers.activate = [](PageContext& page, PrintRequestPageState&, bool on) {
        if (on) LoadPage(page, kPrintRequestButtons, {});
    };
    handlers.handle = [](PageContext& page, PrintRequestPageState&, const PageEvent& event) {
        if (event.type != kEventButton) return;
        for (const PrintButton& button : kPrintButtons) {
            if (button.id != event.id) continue;
            page.app.printRequest = button.request;
            return page.host.ShowPrintRequest();
        }
        if (event.id == kShowTestRequest) page.host.ShowPrintRequest();
    };
    return MakePage(handlers);
}

}  // namespace kavalto::test
