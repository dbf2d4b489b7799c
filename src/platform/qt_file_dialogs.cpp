/*
 * Runs Qt file dialogs for QtPlatform. The open, save and picture choices each build a setup from
 * their kind and share one helper. That helper starts in the remembered path's folder, applies the
 * name filters and, on acceptance, writes the chosen path back into rememberedPath. The folder
 * choice uses a separate dialog of its own and remembers nothing.
 */
#include <QFileDialog>
#include <QStringList>

#include "platform/file_dialogs.h"
#include "platform/qt_platform.h"
#include "platform/qt_text.h"

namespace kavalto {
namespace {

enum class Mode { kOpen, kSave };

// The desktop's own dialog where the platform theme offers one, else Qt's
// (in bokmål, qt_norwegian.h); in Qt's, file names match their filter in
// either case ("BANNER.JPG"). Either way a saved name gets its extension.
std::string RunDialog(QWidget* parent, const FileDialogSetup& setup, Mode mode, std::string& rememberedPath) {
    QFileDialog dialog(parent, ToQString(setup.title), ToQString(StartFolder(rememberedPath)));
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    QStringList filters;
    for (const std::string& filter : setup.filters) filters << ToQString(filter);
    dialog.setNameFilters(filters);
    // Open mode accepts only an existing file; save mode accepts any name and sets the kind's
    // default suffix.
    if (mode == Mode::kOpen) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(ToQString(setup.defaultExtension));
    }
    // A cancelled or empty choice returns an empty string and leaves rememberedPath as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    std::string chosen = ToUtf8(dialog.selectedFiles().constFirst());
    if (mode == Mode::kSave) chosen = WithDefaultExtension(chosen, setup.defaultExtension);
    rememberedPath = chosen;
    return chosen;
}

}  // namespace

std::string QtPlatform::ChooseFileToOpen(FileKind kind, std::string& rememberedPath) {
    return RunDialog(Parent(), OpenDialogSetup(kind), Mode::kOpen, rememberedPath);
}

std::string QtPlatform::ChooseFileToSave(FileKind kind, std::string& rememberedPath) {
    return RunDialog(Parent(), SaveDialogSetup(kind), Mode::kSave, rememberedPath);
}

std::string QtPlatform::ChoosePicture(std::string& rememberedPath) {
    return RunDialog(Parent(), PictureDialogSetup(), Mode::kOpen, rememberedPath);
}

std::string QtPlatform::ChooseFolder(const std::string& startFolder) {
    QFileDialog dialog(Parent(), QStringLiteral("Velg datamappe"), ToQString(startFolder));
    // Always Qt's own dialog here, never the desktop's, unlike the file choices above.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::Directory);
    // Only folders are listed, and only a folder can be chosen.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return ToUtf8(dialog.selectedFiles().constFirst());
}

}  // namespace kavalto
