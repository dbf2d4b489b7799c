// Page 5: every change of a result journaled and kept for undo and redo,
// and the notes of the status line that tell the operator what happened.
#include <string>

#include "app/app_state.h"
#include "meet/class_catalogue.h"
#include "pages/during_meet.h"
#include "rules/hundredths.h"
#include "rules/scoring.h"
#include "ui/ui_context.h"
#include "ui/widget_set.h"

namespace kavalto::during_meet {
namespace {

// The fields as the operator knows them, and their flags as words.
struct FieldWords {
    // The journal's field name for the line.
    const char* field;
    // The word shown to the operator in undo and redo notes.
    const char* label;
    // Yes/no fields, whose values read "ja" or "nei".
    bool flag;
};
// A field missing from this table is described by its raw journal name.
constexpr FieldWords kFieldWords[] = {
    {journal_field::kTime, "Tid", false},          {journal_field::kFaults, "Feil", false},
    {journal_field::kRefusals, "Vegr.", false},    {journal_field::kDisqualified, "Disk", true},
    {journal_field::kNotPresent, "Ikke Møtt", true}, {journal_field::kCert, "Cert", true},
    {journal_field::kChampion, "Champ", true},     {journal_field::kCaciac, "CACIAC", true},
    {journal_field::kReserveCaciac, "R. CACIAC", true},
};

// Gives, for example, "Feil fra 0 til 1"; for a flag field "0" reads "nei" and any other value
// "ja", as in "Disk fra nei til ja".
std::string Described(const JournalLine& line, const std::string& from, const std::string& to) {
    for (const FieldWords& w : kFieldWords) {
        if (line.field != w.field) continue;
        const auto word = [&w](const std::string& v) { return w.flag ? std::string(v == "0" ? "nei" : "ja") : v; };
        return std::string(w.label) + " fra " + word(from) + " til " + word(to);
    }
    return line.field + " fra " + from + " til " + to;
}

// A journal failure does not stop the caller: the reason goes to the status line and the change
// stays in the meet.
void WriteJournal(PageContext& page, State& state, const std::vector<JournalLine>& lines) {
    std::string reason;
    if (!AppendJournal(JournalPath(page.app.dataFolder), lines, &reason)) ReportJournalFault(page, state, reason);
}

// Shows the class and starter a step changed; the display autosaves.
void ShowChanged(PageContext& page, State& state, const JournalLine& line) {
    MeetState& meet = page.app.meet;
    // A step from another run, or from a class the drop-down does not offer, cannot be shown, so
    // the meet is only saved and the results drawn again.
    if (line.run != Run(meet) || !Offered(meet, line.classSlot)) {
        SaveMeet(page, state);
        RefreshResults(page, state);
        return;
    }
    const bool otherClass = line.classSlot != meet.currentClass;
    meet.currentClass = line.classSlot;
    // ChangeClass runs only on an actual switch, after currentClass holds the new class.
    if (otherClass) ChangeClass(page, state);
    // An equipage without a position in the class leaves the current position as it was.
    const int32_t position = PositionOf(meet, line.equipage);
    if (position >= 0) state.currentPosition = position;
    ShowStarter(page, state, false);
}

// Sets every line of the step to its old value (back) or its new one,
// journals that with the source undo or redo, and shows it.
void Replay(PageContext& page, State& state, const ResultStep& step, bool back) {
    MeetState& meet = page.app.meet;
    std::vector<JournalLine> lines;
    std::string told;
    for (size_t k = 0; k < step.size(); ++k) {
        // Undo walks the step backwards, so later lines are undone before earlier ones; redo walks
        // it forwards.
        const JournalLine& line = back ? step[step.size() - 1 - k] : step[k];
        const std::string& from = back ? line.newValue : line.oldValue;
        const std::string& to = back ? line.oldValue : line.newValue;
        // Lines the meet does not take are skipped: neither journaled nor described.
        if (!ApplyJournalValue(meet, line, to)) continue;
        JournalLine again = line;
        again.time.clear();
        again.source = back ? journal_source::kUndo : journal_source::kRedo;
        // From and to are swapped for undo, so the new journal line reads as the change just made.
        again.oldValue = from;
        again.newValue = to;
        lines.push_back(again);
        if (!told.empty()) told += ", ";
        told += Described(line, from, to);
    }
    WriteJournal(page, state, lines);
    // The step's first line decides the class and starter shown and named in the note; steps are
    // stored only when they have lines.
    ShowChanged(page, state, step.front());
    const JournalLine& first = step.front();
    SetNote(page, state,
            std::string(back ? "Angret: " : "Gjort igjen: ") + told + " (St.Nr. " + std::to_string(first.startNo) + " " +
                first.name + ")",
            false);
}

}  // namespace

// Must run before the result changes; FinishResultEdit compares against this snapshot.
ResultEdit BeginResultEdit(PageContext& page) {
    MeetState& meet = page.app.meet;
    ResultEdit edit;
    edit.equipage = meet.currentEquipage;
    edit.classSlot = meet.currentClass;
    edit.run = Run(meet);
    edit.before = TakeEntryResult(meet, edit.equipage, edit.classSlot, edit.run);
    return edit;
}

void FinishResultEdit(PageContext& page, State& state, const ResultEdit& edit, const char* source) {
    MeetState& meet = page.app.meet;
    const EntryResult after = TakeEntryResult(meet, edit.equipage, edit.classSlot, edit.run);
    // Only fields that differ become lines; with no difference nothing is journaled, no undo step
    // is kept and redo stays intact.
    ResultStep lines = ResultChanges(meet, edit.equipage, edit.classSlot, edit.run, edit.before, after, source);
    if (lines.empty()) return;
    // A result stored answers what the status line said before.
    state.note.clear();
    WriteJournal(page, state, lines);
    state.undo.push_back(std::move(lines));
    // A new step clears redo, so a redo cannot replay over a result changed since.
    state.redo.clear();
}

void Undo(PageContext& page, State& state) {
    // With no classes there is no class to show a step in, so undo and redo do nothing, not even a
    // note.
    if (state.noClasses) return;
    // What was typed and not committed is dropped, as the field was.
    CancelEdit(page.widgets, page.ui);
    state.badField = -1;
    if (state.undo.empty()) return SetNote(page, state, "Ingen endring å angre", false);
    ResultStep step = std::move(state.undo.back());
    state.undo.pop_back();
    Replay(page, state, step, true);
    // The replayed step moves to redo, so Undo then Redo returns it to the undo list.
    state.redo.push_back(std::move(step));
}

void Redo(PageContext& page, State& state) {
    if (state.noClasses) return;
    CancelEdit(page.widgets, page.ui);
    state.badField = -1;
    if (state.redo.empty()) return SetNote(page, state, "Ingen endring å gjøre igjen", false);
    ResultStep step = std::move(state.redo.back());
    state.redo.pop_back();
    Replay(page, state, step, false);
    state.undo.push_back(std::move(step));
}

void SetNote(PageContext& page, State& state, std::string text, bool warns) {
    const MeetState& meet = page.app.meet;
    state.note = std::move(text);
    state.noteWarns = warns;
    // The note is tied to the current starter and class; NoteShown hides it once either changes.
    state.noteEquipage = meet.currentEquipage;
    state.noteClass = meet.currentClass;
    RefreshStatusLine(page, state);
}

std::string ResultNote(PageContext& page) {
    MeetState& meet = page.app.meet;
    const int32_t run = Run(meet);
    // Empty when there is no usable run, no starters or no valid current equipage.
    if (run < 0 || Starters(meet) == 0 || !IsEquipageIndex(meet, meet.currentEquipage)) return {};
    const RunResult& r =
        meet.equipages[static_cast<size_t>(meet.currentEquipage)].entries[EntryOfClass(meet.currentClass)].run[run];
    std::string parts;
    const auto add = [&parts](const std::string& part) { parts += (parts.empty() ? "" : ", ") + part; };
    // Only non-zero parts are listed; time plus 1 fault gives the formatted time, then "1 feil",
    // and an all-zero result gives empty text.
    if (r.time != 0) add(FormatHundredths(r.time));
    if (r.faults != 0) add(std::to_string(r.faults) + " feil");
    if (r.refusals != 0) add(std::to_string(r.refusals) + " vegr.");
    if (r.disqualified != 0) add("Disk");
    if (r.notPresent != 0) add("Ikke Møtt");
    return parts.empty() ? std::string() : "Har resultat: " + parts;
}

void JournalCourseData(PageContext& page, State& state, const char* field, const std::string& from,
                       const std::string& to) {
    // Unchanged values write nothing.
    if (from == to) return;
    JournalLine line;
    // Course data is journaled with the key source and no equipage, and gets no undo step.
    line.source = journal_source::kKey;
    line.run = Run(page.app.meet);
    line.classSlot = page.app.meet.currentClass;
    line.field = field;
    line.oldValue = from;
    line.newValue = to;
    WriteJournal(page, state, {line});
}

void ReportJournalFault(PageContext& page, State& state, const std::string& reason) {
    // SetNote ties the note to the current starter first; clearing noteEquipage afterwards is what
    // lets NoteShown show it for any starter.
    SetNote(page, state, reason + " Arbeidet går videre; endringen er lagret i stevnet.", true);
    // Shown whichever starter is current, until the next note.
    state.noteEquipage = -1;
}

}  // namespace kavalto::during_meet
