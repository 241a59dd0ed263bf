// Builds Form2's controls from the layout table, and its hidden menu.
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <algorithm>

#include "qt/qt_text.h"
#include "toolkit/automation.h"
#include "toolkit/text_fit.h"
#include "window/main_window.h"
#include "window/window_layout.h"
#include "window/window_messages.h"
#include "window/window_parts.h"

namespace dravo {

namespace {
// A spec with no family takes the parent's font whole, and its pixels and bold are then ignored.
// Sizes are in pixels, as the geometry is, so text keeps its proportion to the fixed layout.
QFont fontOf(const FontSpec& spec, const QFont& inherited) {
  if (!spec.family) return inherited;
  QFont f(QString::fromLatin1(spec.family));
  f.setPixelSize(spec.pixels);
  f.setBold(spec.bold);
  return f;
}

// Grey for diagnostic fields. Its three bytes are equal, so it reads the same in either colour
// byte order.
constexpr std::uint32_t ActiveBorder = 0xB4B4B4;

// The threshold boxes' arrows, drawn: a glyph would load a fallback font before the first
// paint only for them, and be shrunk to fit a few times over.
class ArrowMark : public QWidget {
 public:
  ArrowMark(bool right, QWidget* parent) : QWidget(parent), right_(right) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height()) * 0.8;  // as wide as it is high, centred
    const QPointF mid(width() / 2.0, height() / 2.0);
    const qreal tip = right_ ? side / 2 : -side / 2;
    QPainterPath path;
    path.moveTo(mid.x() - tip, mid.y() - side / 2);
    path.lineTo(mid.x() + tip, mid.y());
    path.lineTo(mid.x() - tip, mid.y() + side / 2);
    path.closeSubpath();
    p.fillPath(path, palette().color(QPalette::WindowText));
  }

 private:
  bool right_;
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

// Right-to-left layout moves the round button to the right of its caption. The table asks for this
// with value 1.
QWidget* radioButton(const QString& text, bool buttonAtTheRight, QWidget* parent) {
  auto* radio = new QRadioButton(text, parent);
  if (buttonAtTheRight) radio->setLayoutDirection(Qt::RightToLeft);
  return radio;
}

// The colour travels as a dynamic property instead of through setControlColour, which is why
// dressControl leaves gauges out.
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
    case ControlKind::Arrow: return new ArrowMark(spec.value == 1, parent);
    case ControlKind::Page: break;
  }
  qFatal("a page is not a control: %s", spec.name);
}

// Shown or hidden as the table says: a control made after the window shows is not shown
// with it.
void dressControl(QWidget* w, const ControlSpec& spec, const QFont& parentFont) {
  w->setObjectName(QString::fromUtf8(spec.name));
  w->setGeometry(spec.x, spec.y, spec.w, spec.h);
  w->setFont(fontOf(spec.font, parentFont));
  if (spec.kind == ControlKind::DiagnosticField) setControlColour(w, ActiveBorder);
  if (spec.colour >= 0 && spec.kind != ControlKind::Gauge)
    setControlColour(w, static_cast<std::uint32_t>(spec.colour));
  if (!spec.visible || w->window()->isVisible()) w->setVisible(spec.visible);
}

// The hidden menu: no menu bar shows its items, only their shortcuts work.
struct MenuItem {
  const char* name;
  const char* caption;
  Qt::Key key;  // with Ctrl
  // A plain function pointer, so the lambdas in the table can capture nothing and get the window
  // as their argument.
  void (*handler)(Form2&);
};
// Both isHiddenMenuKey and installHiddenMenu read this table, so a new entry gets its shortcut and
// its key test together. Keep the keys distinct: Qt triggers neither of two actions that share a
// shortcut in one window.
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

// The modifiers must be exactly Ctrl: Ctrl+S matches, Ctrl+Shift+S does not.
bool isHiddenMenuKey(const QKeyEvent& key) {
  if (key.modifiers() != Qt::ControlModifier) return false;
  for (const MenuItem& item : kHiddenMenu)
    if (key.key() == item.key) return true;
  return false;
}

// The page control with its five tabs, the first page and the status line: the other pages
// are built later (buildPage).
void Form2::buildWindow() {
  setObjectName(QStringLiteral("Form2"));
  setWindowFonts();
  auto* pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("PageControl1"));
  pages->setGeometry(0, 0, WindowWidth, WindowHeight);
  QFont pageFont(QStringLiteral("Arial"));
  pageFont.setPixelSize(12);
  pages->setFont(pageFont);
  byName_.insert(pages->objectName(), pages);
  for (const ControlSpec* spec : windowPages()) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromUtf8(spec->name));
    pages->addTab(page, windowText(spec->text));
    byName_.insert(page->objectName(), page);
  }
  pageBuilt_.assign(windowPages().size(), false);
  addStatusLine();
  bindWindowControls(byName_, controls_);
  makePageControls(0);
  connect(pages, &QTabWidget::currentChanged, this, [this](int index) {
    buildPage(index);
    if (!pageChangeByCode_) PageControl1Change();
  });
  describeForAutomation(*this);
}

// PAGE's controls from the layout table, bound by name.
void Form2::makePageControls(int page) {
  const char* name = windowPages()[static_cast<std::size_t>(page)]->name;
  for (const ControlSpec* spec : controlsOfPage(name)) {
    QWidget* parent = byName_.value(QString::fromUtf8(spec->parent));
    QWidget* w = makeControl(*spec, parent);
    dressControl(w, *spec, parent->font());
    byName_.insert(w->objectName(), w);
  }
  QWidget* pageWidget = byName_.value(QString::fromUtf8(name));
  if (std::string_view(name) == "TabSheet6") addReportButton(*pageWidget);
  // Markers are drawn over the gauges they point at.
  for (auto* marker : pageWidget->findChildren<TriangleMarker*>()) marker->raise();
  bindPageControls(byName_, name, controls_);
  pageBuilt_[static_cast<std::size_t>(page)] = true;
}

// A later page on first use, or in idle time: its controls, then its parts, which show the
// model as it is now; its texts made to fit.
void Form2::buildPage(int page) {
  if (page < 0 || pageBuilt_[static_cast<std::size_t>(page)]) return;
  makePageControls(page);
  parts_->pageBuilt(windowPages()[static_cast<std::size_t>(page)]->name);
  QWidget& pageWidget = *controls_.PageControl1->widget(page);
  fitTexts(pageWidget);
  describeForAutomation(pageWidget);
}

bool Form2::allPagesBuilt() const {
  return std::all_of(pageBuilt_.begin(), pageBuilt_.end(), [](bool built) { return built; });
}

// One page a turn, so that the window answers between them.
void Form2::buildNextPage() {
  const auto next = std::find(pageBuilt_.begin(), pageBuilt_.end(), false);
  if (next == pageBuilt_.end()) return;
  buildPage(static_cast<int>(next - pageBuilt_.begin()));
  QTimer::singleShot(0, this, &Form2::buildNextPage);
}

void Form2::paintEvent(QPaintEvent* event) {
  if (!idleBuildAsked_) QTimer::singleShot(0, this, &Form2::buildNextPage);  // the window is up
  idleBuildAsked_ = true;
  QWidget::paintEvent(event);
}

// Beside "praca na gazie", where the page has room.
void Form2::addReportButton(QWidget& page) {
  auto* report = new QPushButton(text(WindowMsg::ReportButton), &page);
  report->setObjectName(QStringLiteral("ReportButton"));
  report->setGeometry(424, 72, 190, 30);
  report->setVisible(true);
  byName_.insert(report->objectName(), report);
}

// The status line lies under the pages: the window grows by its height, nothing else moves.
void Form2::addStatusLine() {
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
    byName_.insert(w->objectName(), w);
    if (w != bar) bar->addPermanentWidget(w);
  }
}

void Form2::setWindowFonts() {
  // The fonts the window was drawn with, or the free fonts of the same measure.
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  // Substitutions hold for the whole application, and the pages ask for Arial by name, so it needs
  // its own.
  QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
  QFont windowFont(QStringLiteral("MS Sans Serif"));
  windowFont.setPixelSize(11);
  setFont(windowFont);
}

// Call it once: a second call would add a second action for each shortcut, and the ambiguous keys
// would stop working.
void Form2::installHiddenMenu() {
  // Qt disables the shortcut of an invisible action, so the actions stay visible in a menu
  // that is never shown; the event filter lets them win over an edit's own keys.
  for (const MenuItem& item : kHiddenMenu) {
    auto* action = new QAction(windowText(item.caption), this);
    action->setObjectName(QString::fromLatin1(item.name));
    action->setShortcut(QKeySequence(Qt::CTRL | item.key));
    // An action's shortcut works only once the action belongs to a widget; being a child of the
    // window is not enough.
    addAction(action);
    connect(action, &QAction::triggered, this, [this, handler = item.handler] { handler(*this); });
  }
  qApp->installEventFilter(this);
}

}  // namespace dravo
