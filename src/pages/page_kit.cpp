/*
 * Helpers that pages share once their tables are loaded. They set the Tab and Enter flags on text
 * fields and copy text between fixed char arrays in meet records and on-screen fields. They also
 * move a page into and out of its empty state, autosave the meet and log imports. The meet, data
 * folder, platform and notifier are all reached through the page's app state.
 */
#include "pages/page_kit.h"

#include <algorithm>

#include "app/app_state.h"
#include "meet/journal.h"
#include "meet/meet_file.h"
#include "platform/platform.h"
#include "ui/button_bar.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"
#include "ui/window_banner.h"

namespace kavalto {

void ApplyFieldFlags(PageContext& page, std::span<const FieldFlags> fields) {
    for (const FieldFlags& flags : fields) {
        TextField* field = FindTextField(page.widgets, flags.id);
        // A null result and a field whose id differs from the asked one are both skipped, so a
        // flag table may name fields the page does not have.
        if (field == nullptr || field->id != flags.id) continue;
        field->inTabOrder = flags.inTabOrder ? 1 : 0;
        field->tabCompletes = flags.tabCompletes ? 1 : 0;
        field->enterAdvances = flags.enterAdvances ? 1 : 0;
        field->nextField = flags.nextField;
        field->keepsLetters = flags.keepsLetters ? 1 : 0;
        field->undoKeys = flags.undoKeys ? 1 : 0;
    }
}

std::string_view BoundText(std::span<const char> field) {
    // With no terminator the whole span is the text: a 4-char array holding "abcd" gives length 4.
    const auto end = std::find(field.begin(), field.end(), '\0');
    return std::string_view(field.data(), static_cast<size_t>(end - field.begin()));
}

void StoreBoundText(std::span<char> field, std::string_view cp1252) {
    if (field.empty()) return;
    // One char is kept for the terminator: a 4-char field given "hello" stores "hel" and then
    // '\0'. An empty span is left untouched.
    const size_t n = std::min(cp1252.size(), field.size() - 1);
    std::copy_n(cp1252.data(), n, field.data());
    field[n] = '\0';
}

void ShowBoundText(PageContext& page, int32_t fieldId, std::span<const char> field) {
    SetText(page.widgets, page.ui, fieldId, BoundText(field));
}

std::string FieldTextOf(PageContext& page, int32_t fieldId) { return GetText(page.widgets, fieldId); }

void ShowEmptyMode(PageContext& page, bool& emptyMode, bool empty) {
    // Only a change of state acts, so a second call while already empty cannot overwrite the check
    // marks that SaveChecks kept.
    if (empty == emptyMode) return;
    emptyMode = empty;
    if (empty) {
        SaveChecks(page.bar, page.ui);
    } else {
        RestoreChecks(page.bar, page.ui);
    }
    EnableAll(page.widgets, page.ui, !empty);
}

bool Autosave(PageContext& page) {
    const WriteOutcome outcome = SaveAutosave(page.app.meet, page.app.dataFolder);
    return ReportBackgroundSave(page.ui, AutosavePath(page.app.dataFolder), outcome);
}

void ConfirmImport(PageContext& page, const char* source, const std::string& summary) {
    std::string reason;
    // The summary reaches the status line either way; when the journal write fails, the reason
    // follows it after an en dash.
    if (AppendJournalSummary(JournalPath(page.app.dataFolder), source, summary, &reason)) {
        ShowNotice(page.ui, summary);
    } else {
        // The import stands; the status line says what the journal lacks.
        ShowNotice(page.ui, summary + " \u2013 " + reason);
    }
}

Platform& PagePlatform(PageContext& page) { return *page.app.platform; }

Notifier& PageNotifier(PageContext& page) { return *page.app.meet.notifier; }

}  // namespace kavalto
