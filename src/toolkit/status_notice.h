// The status line's notice, shortened at a word with "…" (shortenAtWord) to the room the line
// leaves it beside its fields, and whole on hover. The room changes as the fields do (the
// window shown, a vehicle's name, the connection's words): the notice is shortened again then.
#pragma once

#include <QObject>
#include <QStatusBar>
#include <QString>
#include <QTimer>

namespace dravo {

class StatusNotice : public QObject {
 public:
  explicit StatusNotice(QStatusBar& bar);
  void show(const QString& text, int forMs);  // 0: until replaced or cleared
  void clear();
  const QString& text() const { return whole_; }  // whole; empty when none shows
  int room() const;                               // in pixels, left of the line's fields

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fit();
  void fitSoon();  // after the layout that moved the fields

  QStatusBar& bar_;
  QString whole_;
  QTimer expiry_;
  bool fitPending_ = false;
};

}  // namespace dravo
