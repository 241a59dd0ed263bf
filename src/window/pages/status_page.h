// The "Lambda / TPS status" page: radio buttons edit working copies of LAMST and TPSST,
// "zapisz" confirms and sends them with the whole block, "powróć" throws them away. Built
// with its page, from the image as it is then.
#pragma once

#include <QObject>

#include "core/registers/status_bits.h"
#include "window/controls.h"
#include "window/parts/bench_model.h"

namespace dravo {

class StatusPage : public QObject {
 public:
  StatusPage(const StatusControls& controls, BenchModel& model);

  void showImage();  // a new image: the stored copies take its bits, the choices made stay
  void ShowStatusPage();
  void PageChanged();  // another page: the copies go back to the stored bits
  void Button25Click();
  void Button26Click();

 private:
  void showThresholdNames(const RegisterNames& names);
  void radioChecked(const StatusRadioRule& rule);
  void promChanged(std::size_t index);
  void showStatusButtons(int lamst, int tpsst);
  void showThresholdTexts();
  void enableThresholds(int count);

  const StatusControls& c_;
  BenchModel& m_;
  StatusCopies statusCopies_;  // the stored and edited LAMST and TPSST
};

}  // namespace dravo
