/*
 * Switches the application's language and picks a language out of the raw command line.
 * installLanguage() first removes the translators of the earlier call, then installs Qt's
 * catalogue and the program's own as needed, and last sets what the core's translate() uses. Each
 * translator is a child of the application and carries the name kOurs, which is how the next call
 * finds it again.
 */
#include "qt/qt_translations.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "core/settings/translation.h"

namespace dravo {

namespace {
// The locale of Qt's own catalogue: the unit's own texts are mostly Czech.
QLocale qtLocaleOf(Language language) {
  switch (language) {
    case Language::Polish: return QLocale(QLocale::Polish, QLocale::Poland);
    case Language::English: return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case Language::Source:
    case Language::Czech: return QLocale(QLocale::Czech, QLocale::CzechRepublic);
  }
  return QLocale(QLocale::Czech, QLocale::CzechRepublic);
}

const QString kOurs = QStringLiteral("dravoLanguage");

// Takes over the translator: on failure it is deleted, so none that failed stays among the
// application's children.
bool install(QCoreApplication& app, QTranslator* translator, bool loaded) {
  translator->setObjectName(kOurs);
  if (loaded && app.installTranslator(translator)) return true;
  delete translator;
  return false;
}

// The catalogues of a language installed before on this application go first.
void uninstallLanguage(QCoreApplication& app) {
  for (QTranslator* before : app.findChildren<QTranslator*>(kOurs, Qt::FindDirectChildrenOnly)) {
    app.removeTranslator(before);
    delete before;
  }
}
}  // namespace

bool installLanguage(QCoreApplication& app, Language language) {
  uninstallLanguage(app);
  bool complete = true;
  if (language != Language::English) {  // Qt speaks English of itself
    auto* qt = new QTranslator(&app);   // lives as long as the application
    complete = install(app, qt,
                       qt->load(qtLocaleOf(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  }
  if (language != Language::Source) {
    auto* own = new QTranslator(&app);
    const QString file =
        QStringLiteral(":/i18n/dravo_%1.qm").arg(QLatin1String(languageCode(language).data()));
    // install() stands before complete in the condition so that the program's catalogue is
    // installed even when Qt's was missing.
    complete = install(app, own, own->load(file)) && complete;
  }
  if (language == Language::Source) {
    useTranslator({}, pluralRuleOf(language));
  } else {
    useTranslator([](const char* context,
                     const char* text) { return QCoreApplication::translate(context, text).toStdString(); },
                  pluralRuleOf(language));
  }
  return complete;
}

std::optional<QString> languageArgument(const QStringList& arguments) {
  // Argument 0 is the program's name. The first match wins, and a closing --lang without a value
  // is passed over.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (a == QLatin1String("--")) break;
    if (a == QLatin1String("--lang") && i + 1 < arguments.size()) return arguments[i + 1];
    // The prefix is 7 characters long, so --lang=X gives X; with nothing after the sign the result
    // is an empty string, not nullopt.
    if (a.startsWith(QLatin1String("--lang="))) return a.mid(7);
  }
  return std::nullopt;
}

}  // namespace dravo
