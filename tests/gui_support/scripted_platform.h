// The platform for GUI tests: records every message, dialog and "open",
// and answers from a script. Dialog answers are full paths; an empty one
// stands for Cancel. Nothing is asked of the desktop.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"
#include "platform/platform.h"
#include "support/recording_notifier.h"

namespace kavalto::test {

class ScriptedPlatform final : public Platform {
public:
    struct Dialog {
        enum class Type { kOpen, kSave, kPicture } type;
        FileKind kind;
        std::string startFolder;
    };

    std::vector<std::string> warnings;
    std::vector<std::string> questions;
    std::deque<bool> answers;  // no when empty

    struct Choice {
        std::string question;
        std::vector<std::string> answers;
        int defaultAnswer = 0;
    };
    std::vector<Choice> choices;
    std::deque<int> choiceAnswers;  // the default when empty

    std::vector<Dialog> dialogs;
    std::deque<std::string> dialogAnswers;
    std::vector<std::string> folderDialogs;  // the start folder of each
    std::deque<std::string> folderAnswers;   // empty: cancelled

    std::vector<std::string> openedFiles;
    std::vector<std::string> openedAddresses;

    std::string documentsFolder;  // empty: the desktop cannot tell
    std::string programFolder = "/opt/kavalto";
    MonitorInfo monitors{{{0, 0, 1920, 1080}}, {0, 0, 1920, 1080}};
    bool ctrlHeld = false;
    bool altHeld = false;
    int escapeAfterCalls = -1;  // Esc is seen at this call (counting from 1); -1 never
    int escapeCalls = 0;
    std::function<void()> whileBusy;  // runs at each look for Esc, as the window repaints then
    std::optional<PrinterInfo> printer;

    void Warn(const std::string& text) override { warnings.push_back(text); }
    bool Ask(const std::string& question) override {
        questions.push_back(question);
        return NextAnswer(answers);
    }
    // Also in `questions`; these are the ones Enter answers no.
    std::vector<std::string> defaultNoQuestions;
    bool AskDefaultNo(const std::string& question) override {
        defaultNoQuestions.push_back(question);
        return Ask(question);
    }

    int Choose(const std::string& question, const std::vector<std::string>& offered, int defaultAnswer) override {
        choices.push_back({question, offered, defaultAnswer});
        if (choiceAnswers.empty()) return defaultAnswer;
        const int answer = choiceAnswers.front();
        choiceAnswers.pop_front();
        return answer;
    }

    std::string ChooseFileToOpen(FileKind kind, std::string& rememberedPath) override {
        return Answer({Dialog::Type::kOpen, kind, StartFolder(rememberedPath)}, rememberedPath, {});
    }
    std::string ChooseFileToSave(FileKind kind, std::string& rememberedPath) override {
        return Answer({Dialog::Type::kSave, kind, StartFolder(rememberedPath)}, rememberedPath,
                      SaveDialogSetup(kind).defaultExtension);
    }
    std::string ChoosePicture(std::string& rememberedPath) override {
        return Answer({Dialog::Type::kPicture, FileKind::kMeet, StartFolder(rememberedPath)}, rememberedPath, {});
    }

    std::string ChooseFolder(const std::string& startFolder) override {
        folderDialogs.push_back(startFolder);
        if (folderAnswers.empty()) return {};
        std::string chosen = folderAnswers.front();
        folderAnswers.pop_front();
        return chosen;
    }

    bool OpenFile(const std::string& path) override {
        openedFiles.push_back(path);
        return true;
    }
    bool OpenAddress(const std::string& address) override {
        openedAddresses.push_back(address);
        return true;
    }
    std::string DocumentsFolder() override { return documentsFolder; }
    std::string ProgramFolder() override { return programFolder; }
    MonitorInfo Monitors() override { return monitors; }
    bool CtrlHeld() override { return ctrlHeld; }
    bool AltHeld() override { return altHeld; }
    bool EscapePressed() override {
        if (whileBusy) whileBusy();
        return ++escapeCalls == escapeAfterCalls;
    }
    std::optional<PrinterInfo> DefaultPrinter() override { return printer; }

private:
    std::string Answer(Dialog dialog, std::string& rememberedPath, const std::string& extension) {
        dialogs.push_back(std::move(dialog));
        if (dialogAnswers.empty()) return {};
        std::string chosen = WithDefaultExtension(dialogAnswers.front(), extension);
        dialogAnswers.pop_front();
        if (!chosen.empty()) rememberedPath = chosen;
        return chosen;
    }
};

}  // namespace kavalto::test
