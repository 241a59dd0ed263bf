// Builds Form2's controls from the layout table, and its hidden menu.
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>

#include "qt/qt_text.h"
#include "toolkit/automation.h"
#include "toolkit/text_fit.h"
#include "window/main_window.h"
#include "window/window_layout.h"
#include "window/window_messages.h"
#include "window/window_parts.h"

namespace dravo {

namespace {
QFont fontOf(const FontSpec& spec, const QFont& inherited) {
  if (!spec.family) return inherited;
  QFont f(QString::fromLatin1(spec.family));
  f.setPixelSize(spec.pixels);
  f.setBold(spec.bold);
  return f;
}

constexpr std::uint32_t ActiveBorder = 0xB4B4B4;

class ArrowLabel : public QLabel {
 public:
  ArrowLabel(bool right, QWidget* parent)
      : QLabel(right ? QStringLiteral("▶") : QStringLiteral("◀"), parent) {
    setAlignment(Qt::AlignCenter);
  }
};

QWidget* readOnlyEdit(const QString& text, QWidget* parent) {
  auto* edit = new QLineEdit(text, parent);
  edit->setReadOnly(true);
  return edit;
}

QWidget* raisedPanel(const QString& text, QWidget* parent) {
  auto* panel = new QLabel(text, parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAlignment(Qt::AlignCenter);
  return panel;
}

QWidget* radioButton(const QString& text, bool buttonAtTheRight, QWidget* parent) {
  auto* radio = new QRadioButton(text, parent);
  if (buttonAtTheRight) radio->setLayoutDirection(Qt::RightToLeft);
  return radio;
}

QWidget* barGauge(const ControlSpec& spec, QWidget* parent) {
  auto* gauge = new BarGauge(spec.value, parent);
  gauge->setProperty("windowsColour", static_cast<uint>(spec.colour));
  return gauge;
}

// One control of the layout table, not yet named or placed.
QWidget* makeControl(const ControlSpec& spec, QWidget* parent) {
  const QString text = windowText(spec.text);
  switch (spec.kind) {
    case ControlKind::Group: return new QGroupBox(text, parent);
    case ControlKind::Label: return new QLabel(text, parent);
    case ControlKind::Panel: return raisedPanel(text, parent);
    case ControlKind::Edit: return new QLineEdit(text, parent);
    case ControlKind::ReadOnlyEdit:
    case ControlKind::DiagnosticField: return readOnlyEdit(text, parent);
    case ControlKind::Spin: return new SpinEdit(parent);
    case ControlKind::Button: return new QPushButton(text, parent);
    case ControlKind::Radio: return radioButton(text, spec.value == 1, parent);
    case ControlKind::Gauge: return barGauge(spec, parent);
    case ControlKind::RedMarker: return new TriangleMarker(0x0000FF, parent);
    case ControlKind::BlueMarker: return new TriangleMarker(0xFF0000, parent);
    case ControlKind::FileList: return new QListWidget(parent);
    case ControlKind::Arrow: return new ArrowLabel(spec.value == 1, parent);
    case ControlKind::Page: break;
  }
  qFatal("a page is not a control: %s", spec.name);
}

void dressControl(QWidget* w, const ControlSpec& spec, const QFont& parentFont) {
  w->setObjectName(QString::fromUtf8(spec.name));
  w->setGeometry(spec.x, spec.y, spec.w, spec.h);
  w->setFont(fontOf(spec.font, parentFont));
  if (spec.kind == ControlKind::DiagnosticField) setControlColour(w, ActiveBorder);
  if (spec.colour >= 0 && spec.kind != ControlKind::Gauge)
    setControlColour(w, static_cast<std::uint32_t>(spec.colour));
  if (!spec.visible) w->setVisible(false);
}

// The hidden menu: no menu bar shows its items, only their shortcuts work.
struct MenuItem {
  const char* name;
  const char* caption;
  Qt::Key key;  // with Ctrl
  void (*handler)(Form2&);
};
const MenuItem kHiddenMenu[] = {
    {"LADENI1", "LADENI", Qt::Key_L, [](Form2& f) { f.LADENI1Click(); }},
    {"Aktualni", "Atkual", Qt::Key_A, [](Form2& f) { f.AktualniClick(); }},
    {"Uloz", "Uloz", Qt::Key_S, [](Form2& f) { f.UlozClick(); }},
    {"PortChoice", QT_TRANSLATE_NOOP("Window", "Port"), Qt::Key_P,
     [](Form2& f) { f.parts().connection.PortChoiceClick(); }},
    {"Record", QT_TRANSLATE_NOOP("Window", "Record"), Qt::Key_R,
     [](Form2& f) { f.parts().recording.RecordClick(); }},
    {"Mark", QT_TRANSLATE_NOOP("Window", "Mark"), Qt::Key_M,
     [](Form2& f) { f.parts().recording.MarkClick(); }},
    {"Chart", QT_TRANSLATE_NOOP("Window", "Graf"), Qt::Key_G, [](Form2& f) { f.parts().chart.ChartClick(); }},
    {"Compare", QT_TRANSLATE_NOOP("Window", "Porovnat"), Qt::Key_D,
     [](Form2& f) { f.parts().changes.CompareClick(); }},
    {"Vehicles", QT_TRANSLATE_NOOP("Window", "Vozidla"), Qt::Key_U,
     [](Form2& f) { f.parts().history.VehicleClick(); }},
    {"History", QT_TRANSLATE_NOOP("Window", "Historie"), Qt::Key_H,
     [](Form2& f) { f.parts().history.HistoryClick(); }},
    {"Messages", QT_TRANSLATE_NOOP("Window", "Zprávy"), Qt::Key_J,
     [](Form2& f) { f.parts().openMessageLog(); }}};
}  // namespace

bool isHiddenMenuKey(const QKeyEvent& key) {
  if (key.modifiers() != Qt::ControlModifier) return false;
  for (const MenuItem& item : kHiddenMenu)
    if (key.key() == item.key) return true;
  return false;
}

void Form2::buildWindow() {
  setObjectName(QStringLiteral("Form2"));
  setWindowFonts();
  auto* pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("PageControl1"));
  pages->setGeometry(0, 0, WindowWidth, WindowHeight);
  QFont pageFont(QStringLiteral("Arial"));
  pageFont.setPixelSize(12);
  pages->setFont(pageFont);

  QHash<QString, QWidget*> byName{{pages->objectName(), pages}};
  for (const ControlSpec& spec : windowLayout()) {
    const QString name = QString::fromUtf8(spec.name);
    if (spec.kind == ControlKind::Page) {
      auto* page = new QWidget;
      page->setObjectName(name);
      pages->addTab(page, windowText(spec.text));
      byName.insert(name, page);
      continue;
    }
    QWidget* parent = spec.parent ? byName.value(QString::fromUtf8(spec.parent)) : this;
    QWidget* w = makeControl(spec, parent);
    dressControl(w, spec, parent->font());
    byName.insert(name, w);
  }
  // Markers are drawn over the gauges they point at.
  for (auto* marker : findChildren<TriangleMarker*>()) marker->raise();
  addReportButton(byName);
  addStatusLine(byName);
  controls_ = bindControls(byName);
  for (QLineEdit* prom : controls_.status.Prom) prom->setEnabled(false);
  connect(pages, &QTabWidget::currentChanged, this, [this] {
    if (!pageChangeByCode_) PageControl1Change();
  });
  fitTexts(*this);
  describeForAutomation(*this);
}

// Beside "praca na gazie", where the page has room.
void Form2::addReportButton(QHash<QString, QWidget*>& byName) {
  auto* report = new QPushButton(text(WindowMsg::ReportButton), byName.value(QStringLiteral("TabSheet6")));
  report->setObjectName(QStringLiteral("ReportButton"));
  report->setGeometry(424, 72, 190, 30);
  byName.insert(report->objectName(), report);
}

// The status line lies under the pages: the window grows by its height, nothing else moves.
void Form2::addStatusLine(QHash<QString, QWidget*>& byName) {
  auto* bar = new QStatusBar(this);
  bar->setObjectName(QStringLiteral("StatusBar"));
  bar->setSizeGripEnabled(false);
  const int height = bar->sizeHint().height();
  bar->setGeometry(0, WindowHeight, WindowWidth, height);
  setFixedSize(WindowWidth, WindowHeight + height);
  auto* connection = new QLabel(bar);
  auto* lamp = new QLabel(QStringLiteral("●"), bar);  // the connection's state as a colour
  auto* recording = new QLabel(bar);
  auto* vehicle = new ClickableLabel(bar, [this] { parts_->history.VehicleClick(); });
  auto* edits = new QLabel(bar);
  auto* chart = new QPushButton(text(WindowMsg::ChartButton), bar);
  chart->setFlat(true);
  connect(chart, &QPushButton::clicked, this, [this] { parts_->chart.ChartClick(); });
  const std::pair<QWidget*, const char*> named[] = {
      {bar, "StatusBar"},    {vehicle, "VehicleStatus"}, {recording, "RecordStatus"},
      {edits, "EditStatus"}, {lamp, "ConnectionLamp"},   {connection, "ConnectionStatus"},
      {chart, "ChartButton"}};
  for (const auto& [w, name] : named) {
    w->setObjectName(QString::fromLatin1(name));
    byName.insert(w->objectName(), w);
    if (w != bar) bar->addPermanentWidget(w);
  }
}

void Form2::setWindowFonts() {
  // The fonts the window was drawn with, or the free fonts of the same measure.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
  QFont windowFont(QStringLiteral("MS Sans Serif"));
  windowFont.setPixelSize(11);
  setFont(windowFont);
}

void Form2::installHiddenMenu() {
  // Qt disables the shortcut of an invisible action, so the actions stay visible in a menu
  // that is never shown; the event filter lets them win over an edit's own keys.
  for (const MenuItem& item : kHiddenMenu) {
    auto* action = new QAction(windowText(item.caption), this);
    action->setObjectName(QString::fromLatin1(item.name));
    action->setShortcut(QKeySequence(Qt::CTRL | item.key));
    addAction(action);
    connect(action, &QAction::triggered, this, [this, handler = item.handler] { handler(*this); });
  }
  qApp->installEventFilter(this);
}

}  // namespace dravo
