// pdf and mail-pdf: printouts written to a PDF file, as the print list's
// "Alle til PDF" and the e-mail's attachment make them.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "meet/journal.h"
#include "app/cp1252.h"
#include "cli/cli_common.h"
#include "cli/commands.h"
#include "printing/mail_pdf.h"
#include "printing/pdf_output.h"
#include "printing/print_request.h"

namespace kavalto::cli {
namespace {

// Used when BuildPrintItems yields no items; the command then fails instead of writing a PDF with
// nothing in it.
constexpr const char* kTextNothingToPrint = "Ingenting å skrive ut";

// Filled by CLI11 from the pdf command; an unset optional means the option was not given, which
// FillRequest turns into -1 or into a per-kind flag.
struct PdfOptions {
    MeetOptions meet;
    std::string form;
    std::string out;
    std::optional<int> classSlot;
    std::optional<int> equipage;
    std::optional<int> team;
    std::optional<std::string> judge;
    bool all = false;
    bool lateOnly = false;
    bool teamsOnly = false;
    bool individualsOnly = false;
};

// One static table from --form name to print kind. It supplies both the allowed --form values and
// the lookup in FillRequest, so a form added here is accepted and handled in both places.
const std::map<std::string, int>& FormKinds() {
    static const std::map<std::string, int> kinds{
        {"entry-form", kPrintEquipageEntryForm}, {"team-entry-form", kPrintTeamEntryForms},
        {"stats", kPrintStatistics},             {"cards", kPrintStartCards},
        {"scribe", kPrintScribeForms},           {"startlists", kPrintStartLists},
        {"results", kPrintResults},              {"combined", kPrintCombined},
        {"judge-lists", kPrintJudgeLists},       {"judge-sheets", kPrintJudgeSheets},
        {"corrections", kPrintCorrections},
    };
    return kinds;
}

// The request as the print buttons fill it for the form and its options.
PrintRequest FillRequest(MeetState& meet, const PdfOptions& o) {
    PrintRequest r;
    // at() finds the key, because --form was already checked against this same map's keys.
    r.kind = FormKinds().at(o.form);
    r.all = o.all;
    r.lateOnly = o.lateOnly;
    r.teamsOnly = o.teamsOnly;
    r.individualsOnly = o.individualsOnly;
    // Without --class only --all (or a single equipage or team) selects anything.
    r.classSlot = o.classSlot.value_or(-1);
    // -1 stands for no equipage, or no team, as for no class above.
    r.equipage = o.equipage.value_or(-1);
    r.team = o.team.value_or(-1);
    switch (r.kind) {
        case kPrintTeamEntryForms:
            if (o.all && !o.team) r.team = 0;  // any team: "all" lists them all
            break;
        case kPrintScribeForms:
            r.oneEquipage = o.equipage.has_value();
            break;
        case kPrintJudgeLists: {
            // The judge stays -1 when --judge is missing (the loop then never runs) or when no
            // name matches. The name is converted with Utf8ToCp1252 before it is compared with the
            // meet's stored judge texts. If several judges have the same name, the last one wins.
            r.judge = -1;
            const std::string name = Utf8ToCp1252(o.judge.value_or(""));
            const int judges = CollectJudges(meet);
            for (int i = 0; i < judges && o.judge; ++i) {
                if (FieldText(meet.texts.judges[i]) == name) r.judge = i;
            }
            break;
        }
        case kPrintJudgeSheets:
            // Judge sheets are grouped by class only when a class was named.
            r.byClass = o.classSlot.has_value();
            break;
        default: break;
    }
    return r;
}

// Checks the output path before the meet is read, so a refused path stops the run before any work.
// It then reads and validates the meet, fills the request, builds its items and writes them all
// into one PDF.
void RunPdf(const PdfOptions& options) {
    GuardOutput(options.out, {options.meet.path});
    auto meet = std::make_unique<MeetState>();
    ReadMeet(*meet, options.meet);
    RequireValidRun(*meet);
    PrintRequest request = FillRequest(*meet, options);
    // BuildPrintItems fills request.items from the request's selection.
    BuildPrintItems(*meet, request);
    if (request.items.empty()) throw Exit{kExitFailed, kTextNothingToPrint};
    PrintEngine engine;
    // The corrections come from the journal beside the meet file.
    engine.journalPath = JournalPathBeside(options.meet.path);
    // The Exit carries an empty message, so main prints nothing further and only returns
    // kExitFailed.
    if (!WriteItemsPdf(*meet, engine, options.out, true, 0, request.items)) throw Exit{kExitFailed, ""};
}

void AddPdfCommand(CLI::App& app) {
    // The options live in a shared_ptr so that the option bindings and the callback use one object
    // that outlives this function.
    auto options = std::make_shared<PdfOptions>();
    CLI::App* command = app.add_subcommand("pdf", "Utskrifter til en PDF fil");
    AddMeetOptions(*command, options->meet);
    std::vector<std::string> forms;
    // The choices come from the map's keys, in the map's sorted order.
    for (const auto& [name, kind] : FormKinds()) forms.push_back(name);
    command->add_option("--form", options->form, "Skjema eller liste")->required()->check(CLI::IsMember(forms));
    command->add_option("OUT", options->out, "PDF fil som skrives")->required();
    command->add_option("--class", options->classSlot, "Klasse (0..26)")->check(CLI::Range(0, 26));
    command->add_option("--equipage", options->equipage, "Ekvipasje (indeks fra 0)");
    command->add_option("--team", options->team, "Lag (indeks fra 0)");
    command->add_option("--judge", options->judge, "Dommerens navn slik det står i klassene");
    command->add_flag("--all", options->all, "Alle");
    command->add_flag("--late-only", options->lateOnly, "Bare etteranmeldte");
    auto* teamsOnly = command->add_flag("--teams-only", options->teamsOnly, "Bare lagklasser");
    // With excludes, CLI11 rejects --teams-only and --individuals-only given together.
    command->add_flag("--individuals-only", options->individualsOnly, "Bare individuelle klasser")->excludes(teamsOnly);
    command->callback([options] { RunPdf(*options); });
}

struct MailPdfOptions {
    MeetOptions meet;
    std::optional<int> equipage;
    std::optional<int> team;
    std::string out;
};

void RunMailPdf(const MailPdfOptions& options) {
    GuardOutput(options.out, {options.meet.path});
    auto meet = std::make_unique<MeetState>();
    ReadMeet(*meet, options.meet);
    RequireValidRun(*meet);
    const bool equipage = options.equipage.has_value();
    // Exactly one of the two is set here: the callback requires one, and excludes forbids both. So
    // *options.team has a value whenever --equipage is absent.
    const int index = equipage ? *options.equipage : *options.team;
    // A team index must lie in 0..teamCount()-1. With 3 teams, --team 3 fails with "Ukjent lag:
    // 3".
    if (equipage ? !IsEquipageIndex(*meet, index) : (index < 0 || index >= meet->teamCount())) {
        throw Exit{kExitFailed, (equipage ? "Ukjent ekvipasje: " : "Ukjent lag: ") + Num(index)};
    }
    PrintEngine engine;
    if (!BuildMailPdf(*meet, engine, equipage ? kMailPdfEquipage : kMailPdfTeam, index, options.out)) {
        throw Exit{kExitFailed, ""};  // already told
    }
}

void AddMailPdfCommand(CLI::App& app) {
    auto options = std::make_shared<MailPdfOptions>();
    CLI::App* command = app.add_subcommand("mail-pdf", "Resultat PDF som sendes på e-post til en ekvipasje eller et lag");
    AddMeetOptions(*command, options->meet);
    auto* equipage = command->add_option("--equipage", options->equipage, "Ekvipasje (indeks fra 0)");
    auto* team = command->add_option("--team", options->team, "Lag (indeks fra 0)");
    equipage->excludes(team);
    command->add_option("OUT", options->out, "PDF fil som skrives")->required();
    command->callback([options] {
        // The check runs in the callback because the two options are each optional on their own.
        // RequiredError is a CLI11 ParseError, so main reports it and returns kExitUsage.
        if (!options->equipage && !options->team) throw CLI::RequiredError("--equipage eller --team");
        RunMailPdf(*options);
    });
}

}  // namespace

// Registers both pdf and mail-pdf on the program.
void AddPdfCommands(CLI::App& app) {
    AddPdfCommand(app);
    AddMailPdfCommand(app);
}

}  // namespace kavalto::cli
