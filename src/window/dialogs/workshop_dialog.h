// The workshop on the service report, the technician at the bench, the vehicles' history
// database and the program's language chosen in the window: kept in the user's settings. A password never is:
// the server's client library reads PGPASSWORD or ~/.pgpass.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <array>
#include <string>

#include "window/window_basics.h"

namespace dravo {

struct WorkshopSettings {
  std::string name, address, phone, technician;
  std::string database;  // empty: data/historie.sqlite
};
WorkshopSettings workshopSettings(const WindowOptions& options);
// The language chosen in the window ("source", "cs", "pl", "en"), in the user's settings.
inline constexpr const char* LanguageKey = "window/language";
void keepWorkshopSettings(const WindowOptions& options, const WorkshopSettings& settings);

class WorkshopDialog : public QDialog {
 public:
  WorkshopDialog(const WindowOptions& options, Prompter& prompter, QWidget* parent);

 private:
  void WorkshopSaveClick();
  QComboBox* languageChoice();
  bool keepLanguage();  // true: another language than before

  const WindowOptions& options_;
  Prompter& prompter_;
  std::array<QLineEdit*, 5> fields_{};  // name, address, phone, technician, database
  QComboBox* language_ = nullptr;
};

}  // namespace dravo
