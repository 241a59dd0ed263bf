// The "Nastawienia" page: each edit stores its register at once, under its rule; "zapisz"
// sends one register; the six commands move the whole image between the tool and the unit.
#pragma once

#include <QObject>

#include "qt/qt_timer.h"
#include "window/controls.h"
#include "window/parts/bench_model.h"

namespace dravo {

class SettingsPage : public QObject {
 public:
  SettingsPage(const SettingsControls& controls, BenchModel& model, QWidget& window);

  void RegistersToControls();  // the image into this page's controls, without their rules
  void showStatusBits();       // STAVJ, TPSST and LAMST as eight bits each
  void showReadNotice();       // "dane naczytane" for two seconds
  void statusPageBuilt();      // its "dane naczytane" as this page's, while it shows

  void Button1Click();  // the whole image to the unit
  void Button2Click();  // the unit's block to the screen
  void Button3Click();  // "Konec"
  void Button4Click();  // RAM -> EEPROM
  void Button5Click();  // factory reset
  void Button6Click();  // EEPROM -> RAM
  void QueueRegisterWrite(std::uint8_t address, std::uint8_t value);
  void NacteniKonTimer();
  QtTimer NacteniKon{2000};

 private:
  void bindEditor();
  void bindCommands();
  void editBoxChanged(QLineEdit* edit, int registerNumber);
  void spinEditChanged(std::size_t row);
  SpinEdit* spinOfRegister(int registerNumber) const;

  const SettingsControls& c_;
  BenchModel& m_;
  QWidget& window_;
};

}  // namespace dravo
