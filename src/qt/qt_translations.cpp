#include "qt/qt_translations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace dravo {

bool installQtTranslations(QCoreApplication& app) {
  auto* qt = new QTranslator(&app);  // lives as long as the application
  if (!qt->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"),
                QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete qt;
    return false;
  }
  return app.installTranslator(qt);
}

}  // namespace dravo
