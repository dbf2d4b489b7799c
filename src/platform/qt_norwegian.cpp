#include "platform/qt_norwegian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace kavalto {

QTranslator* InstallNorwegianQtTexts(QCoreApplication& app) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* language : {"nb", "no", "nn"}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QStringLiteral("qtbase_") + QLatin1String(language), folder)) {
            QCoreApplication::installTranslator(translator);
            return translator;
        }
        delete translator;
    }
    return nullptr;
}

}  // namespace kavalto
