#include "platform/qt_norwegian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// The program's own bokmål file is a resource of a static library: nothing
// would pull it into the program unless it is named.
static void InitQtBokmaalResource() {
    static const bool done = [] {
        Q_INIT_RESOURCE(kavalto_qt_nb);
        return true;
    }();
    (void)done;
}

namespace kavalto {

QTranslator* InstallNorwegianQtTexts(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    // The system's bokmål when it has one, else the program's own (the
    // system's nynorsk is not what the rest of the program speaks).
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool loaded = false;
    for (const char* language : {"nb", "no"}) {
        loaded = translator->load(QStringLiteral("qtbase_") + QLatin1String(language), folder);
        if (loaded) break;
    }
    if (!loaded) {
        InitQtBokmaalResource();
        loaded = translator->load(QStringLiteral(":/translations/qtbase_nb.qm"));
    }
    if (!loaded) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace kavalto
