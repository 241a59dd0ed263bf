// The history brought to the latest schema, one migration at a time, in the store's own
// transactions: a new history made, an older one brought forward, a newer one left alone.
#pragma once

#include "history/history_store.h"

namespace dravo {

class HistoryMigration {
 public:
  explicit HistoryMigration(HistoryStore& store) : s_(store) {}
  bool run();  // false: the store's lastError says why

 private:
  bool apply(const Migration& migration);
  bool platesInOneForm(QSqlQuery& query);

  HistoryStore& s_;
};

}  // namespace dravo
