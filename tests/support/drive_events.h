// The detail of the first judged drive kept in a history file, read straight from SQLite;
// empty when there is none.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <string>

namespace dravo::testing {

inline QString firstDriveEvent(const std::string& historyFile) {
  QString kept;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("drives"));
    db.setDatabaseName(QString::fromStdString(historyFile));
    QSqlQuery drives(db);
    if (db.open() && drives.exec(QStringLiteral("SELECT detail FROM events WHERE kind = 'drive'")) &&
        drives.next())
      kept = drives.value(0).toString();
    drives.finish();
    db.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("drives"));
  return kept;
}

}  // namespace dravo::testing
