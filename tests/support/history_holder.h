// Another program holding the history's SQLite file, as sqlite3 with an exclusive transaction
// does: nobody else reads or writes it until the holder lets go (when it goes out of scope).
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <string>

namespace dravo::testing {

class HistoryHolder {
 public:
  explicit HistoryHolder(const std::string& file) {
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
      db.setDatabaseName(QString::fromStdString(file));
      QSqlQuery hold(db);
      holding_ = db.open() && hold.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")) &&
                 hold.exec(QStringLiteral("BEGIN EXCLUSIVE")) &&
                 hold.exec(QStringLiteral("UPDATE schema_version SET version = version"));
    }
  }
  ~HistoryHolder() {
    {
      QSqlDatabase db = QSqlDatabase::database(kName, false);
      QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
      db.close();
    }
    QSqlDatabase::removeDatabase(kName);
  }
  HistoryHolder(const HistoryHolder&) = delete;
  HistoryHolder& operator=(const HistoryHolder&) = delete;
  bool holding() const { return holding_; }  // false: the file could not be held

 private:
  static inline const QString kName = QStringLiteral("another-program");
  bool holding_ = false;
};

}  // namespace dravo::testing
