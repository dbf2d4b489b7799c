// Qt's own words (the file dialogs' buttons and labels) in Norwegian, as
// the rest of the program speaks.
#pragma once

class QCoreApplication;
class QTranslator;

namespace kavalto {

// Loads Qt's bokmål translation (the system's when installed, else the
// program's own, which covers the file dialogs and the message boxes)
// into the application; null when none can be loaded.
QTranslator* InstallNorwegianQtTexts(QCoreApplication& app);

}  // namespace kavalto
