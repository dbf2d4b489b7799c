// Qt's own words (the file dialogs' buttons and labels) in Norwegian, as
// the rest of the program speaks.
#pragma once

class QCoreApplication;
class QTranslator;

namespace kavalto {

// Loads Qt's Norwegian translation (bokmål when installed, else nynorsk)
// into the application; null when none is installed.
QTranslator* InstallNorwegianQtTexts(QCoreApplication& app);

}  // namespace kavalto
