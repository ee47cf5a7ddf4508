// The main window's controls, their places, sizes and looks, and the wiring
// of their events to the handlers. The stored layout is drawn for 96 dpi.
#include <QCloseEvent>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "app/tavrin_form.h"
#include "widgets/controls/cut_label.h"
#include "widgets/controls/flat_tool_button.h"
#include "widgets/controls/labeled_edit.h"
#include "widgets/controls/right_anchors.h"
#include "widgets/controls/shutting_splitter.h"
#include "widgets/controls/status_bar.h"
#include "widgets/controls/up_down.h"
#include "widgets/dialogs/error_report.h"
#include "widgets/grid/detail_grid.h"
#include "widgets/grid/drug_table_model.h"
#include "widgets/grid/string_grid.h"
#include "widgets/picture/jpeg_image.h"
#include "widgets/text/fonts.h"
#include "widgets/text/stored_color.h"

// The pictures are compiled into the form's library, which a static link
// would otherwise leave out.
static void initFormResources() { Q_INIT_RESOURCE(resources); }

namespace kordela {
namespace {

// The toolbar width for which the buttons' left edges are given. The exit button starts at 726,
// which leaves it 49 pixels.
constexpr int kToolbarStoredWidth = 775;
constexpr int kFontHeight = 11;

// Changes one role in a copy of the palette, so the other colours stay. The fill must be switched
// on as well, since a plain child widget does not paint its Window colour by itself.
void paintBackground(QWidget* widget, quint32 color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, storedColor(color));
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// Labels and group boxes draw with WindowText, line edits with Text; setting both lets one helper
// serve either kind.
void setTextColor(QWidget* widget, quint32 color) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, storedColor(color));
  palette.setColor(QPalette::Text, storedColor(color));
  widget->setPalette(palette);
}

QLabel* navyLabel(const QString& text, int pixelHeight, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setFont(uiFont(pixelHeight));
  setTextColor(label, colors::kNavy);
  return label;
}

// The search panel's large numbers, centred in their sky-blue boxes.
QLabel* numberLabel(const QString& text, const QRect& place, QWidget* box) {
  // The place is in the box's own coordinates and leaves its frame visible: 2, 2, 37, 22 in the 41
  // by 26 Panel6 keeps two pixels free on each side.
  QLabel* label = navyLabel(text, 19, box);
  label->setGeometry(place);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

// A panel without caption: a one-pixel frame of the given shape and shadow.
QFrame* panel(QFrame::Shape shape, QFrame::Shadow shadow, QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setFrameShape(shape);
  frame->setFrameShadow(shadow);
  frame->setLineWidth(1);
  return frame;
}

// The same at a fixed place, filled with a colour.
QFrame* panel(QFrame::Shape shape, QFrame::Shadow shadow, const QRect& place, quint32 color, QWidget* parent) {
  QFrame* frame = panel(shape, shadow, parent);
  frame->setGeometry(place);
  paintBackground(frame, color);
  return frame;
}

FlatToolButton* toolButton(const char* picture, const QString& hint, int left, QWidget* toolbar) {
  // The picture name completes a resource path, so "load" gives ":/tool-load.png". Left is in
  // toolbar pixels, and the buttons stand in no layout.
  auto* button = new FlatToolButton(QIcon(QString(":/tool-%1.png").arg(picture)), hint, toolbar);
  button->move(left, 3);
  return button;
}

}  // namespace

// The constructor calls this first: connectHandlers and FormCreate both dereference the control
// pointers, which are null until they are set here.
void TTavrinForm::createControls() {
  // Comes before the icons and pictures below, whose ":/" paths are found only once the resources
  // are registered.
  initFormResources();
  setWindowTitle("Kordela - lokalizacja (ver 1.0.0.11-2012)");
  QIcon icon;
  for (const int size : {16, 32, 48, 256}) icon.addFile(QString(":/icon-%1.png").arg(size), QSize(size, size));
  setWindowIcon(icon);
  // Children that set no font of their own, such as Button2 and Button3, inherit this one.
  setFont(uiFont(kFontHeight));
  paintBackground(this, colors::kWindow);

  // The toolbar (41), headline (48) and status bar (22) have fixed heights, and the margins add 6.
  // The middle row has the stretch and takes what remains: in a window 800 high, 800 - 117 = 683
  // pixels.
  auto* regions = new QVBoxLayout(this);
  regions->setContentsMargins(3, 3, 3, 3);  // the window's border width
  regions->setSpacing(0);

  createToolbar(this);
  regions->addWidget(Panel1);

  Label10 = new QLabel(this);
  Label10->setFixedHeight(48);
  Label10->setWordWrap(true);
  Label10->setAlignment(Qt::AlignCenter);
  // The headline comes from a description file. Plain text keeps QLabel from reading anything that
  // looks like markup as rich text.
  Label10->setTextFormat(Qt::PlainText);
  Label10->setFont(headlineFont(13));
  setTextColor(Label10, colors::kNavy);
  regions->addWidget(Label10);

  auto* middle = new QHBoxLayout;
  middle->setSpacing(0);
  createLeftStrip(this);
  middle->addWidget(Panel2);
  // The model is made over a table that is not prepared yet; FormCreate does that after the
  // controls exist.
  StringGrid1 = new StringGrid(new DrugTableModel(table_, this), this);
  middle->addWidget(StringGrid1, 1);
  regions->addLayout(middle, 1);

  // Handlers address these panels by index from 0: 0 keeps the caption set below, 1 receives the
  // start time in FormCreate, and 2 shows a column title while the mouse is held on the table.
  StatusBar1 = new StatusBar({80, 120, 650}, this);
  StatusBar1->setFixedHeight(22);
  StatusBar1->setPanelText(0, "Data - godzina");
  regions->addWidget(StatusBar1);

  // The two floating panels stand in no layout. They are made after the regions because Qt stacks
  // later siblings above earlier ones; made sooner, they would lie under the table.
  createDetailPanel(this);
  createSearchPanel(this);
  // The titles are looked up at each call, so they follow the current SectionLetter. TitleList is
  // still null here and is released again at the exit; shownColumnTitle then falls back to an
  // empty list.
  StringGrid1->setColumnTitles([this](int column) { return shownColumnTitle(column); });

  // Tab: the service panel's buttons, the table, then the controls of the
  // floating panel that is open; hidden ones are passed by.
  QWidget::setTabOrder(Button3, StringGrid1);
  // Each call places its second widget after its first, so the pairs must stay in chain order.
  // With the pair from createServicePanel the chain runs Button2, Button3, StringGrid1,
  // LabeledEdit1, StringGrid2, Memo1.
  QWidget::setTabOrder(StringGrid1, LabeledEdit1);
  QWidget::setTabOrder(LabeledEdit1, StringGrid2);
  QWidget::setTabOrder(StringGrid2, Memo1);
}

void TTavrinForm::createToolbar(QWidget* parent) {
  Panel1 = panel(QFrame::Panel, QFrame::Raised, parent);
  Panel1->setFixedHeight(41);
  paintBackground(Panel1, colors::kToolbar);

  SpeedButton3 = toolButton("load", "wczytaj do tabeli", 21, Panel1);
  SButton_Wczytaj = toolButton("save", "zapisz do pliku", 64, Panel1);
  SpeedButton5 = toolButton("info", "informacje o leku", 106, Panel1);
  SpeedButton6 = toolButton("search", "szukaj", 152, Panel1);
  SpeedButton4 = toolButton("service", "serwis", 430, Panel1);
  SpeedButton1 = toolButton("help", "pomoc", 670, Panel1);
  SpeedButton2 = toolButton("exit", "konczymy", 726, Panel1);
  SButton_Wczytaj->setKey(QKeySequence(Qt::CTRL | Qt::Key_S));
  SpeedButton5->setKey(QKeySequence(Qt::CTRL | Qt::Key_I));
  SpeedButton6->setKey(QKeySequence(Qt::CTRL | Qt::Key_F));
  SpeedButton1->setKey(QKeySequence(Qt::Key_F1));
  SpeedButton2->setKey(QKeySequence(Qt::CTRL | Qt::Key_Q));

  Label7 = new QLabel(Panel1);
  Label7->setFont(uiFont(kFontHeight));
  setTextColor(Label7, colors::kGrey);
  Label7->move(200, 14);

  // Has to run before the anchoring below, which takes Panel4.
  createServicePanel(Panel1);

  auto* anchors = new RightAnchors(Panel1, kToolbarStoredWidth);
  // The casts give the list one element type, which could not be deduced from FlatToolButton and
  // QFrame pointers together.
  for (QWidget* control : {static_cast<QWidget*>(SpeedButton4), static_cast<QWidget*>(Panel4),
                           static_cast<QWidget*>(SpeedButton1), static_cast<QWidget*>(SpeedButton2)})
    anchors->anchor(control);
}

// Lies in the toolbar between the service and help buttons: 468 + 188 = 656, short of the help
// button at 670. Its children are placed in its own coordinates and vanish with it when
// SpeedButton4Click hides it.
void TTavrinForm::createServicePanel(QWidget* toolbar) {
  Panel4 = panel(QFrame::Box, QFrame::Plain, QRect(468, 2, 188, 38), colors::kServicePanel, toolbar);

  Label2 = new QLabel("  serwis", Panel4);
  Label2->setGeometry(1, 1, 186, 13);
  Label2->setFont(uiFont(kFontHeight, true));
  setTextColor(Label2, colors::kNavy);

  Button2 = new QPushButton("1-sze wczytanie", Panel4);
  Button2->setGeometry(4, 14, 85, 17);
  Button3 = new QPushButton("Edycja tabeli", Panel4);
  Button3->setGeometry(100, 14, 77, 17);
  QWidget::setTabOrder(Button2, Button3);
}

void TTavrinForm::createLeftStrip(QWidget* parent) {
  Panel2 = new QWidget(parent);
  Panel2->setFixedWidth(57);

  Image1 = new QLabel(Panel2);
  // Stretches the pixmap to the label's size without keeping its proportions. With the Ignored
  // policy below, the picture's own size does not raise the window's minimum height.
  Image1->setScaledContents(true);
  Image1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);  // the picture follows the strip
  QFile strip(":/strip.jpg");
  if (strip.open(QIODevice::ReadOnly)) {
    const QImage picture = decodeJpeg(strip.readAll());
    // A picture that cannot be decoded leaves the strip blank, and the start-up goes on.
    if (!picture.isNull()) Image1->setPixmap(QPixmap::fromImage(picture));
  }
  // The picture fills the strip; the label lies on it at 8, 8, as large as its text.
  auto* fill = new QGridLayout(Panel2);
  fill->setContentsMargins(0, 0, 0, 0);
  // Picture and label share cell 0, 0, which a grid layout allows. Label8 is made after Image1 and
  // therefore lies above it.
  fill->addWidget(Image1, 0, 0);

  Label8 = new QLabel(Panel2);
  Label8->setAttribute(Qt::WA_TranslucentBackground);
  auto* corner = new QVBoxLayout;
  corner->setContentsMargins(8, 8, 0, 0);
  corner->addWidget(Label8, 0, Qt::AlignLeft | Qt::AlignTop);
  fill->addLayout(corner, 0, 0);
}

// The place is in window coordinates. Both floating panels end at the same right edge: 208 + 473
// here and 256 + 425 for the search panel give 681.
void TTavrinForm::createDetailPanel(QWidget* parent) {
  Panel3 = panel(QFrame::Box, QFrame::Raised, QRect(208, 112, 473, 489), colors::kDetailPanel, parent);

  auto* column = new QVBoxLayout(Panel3);
  column->setContentsMargins(5, 5, 5, 5);  // bevels and the 4-pixel border, inside the frame
  column->setSpacing(0);

  Label1 = new QLabel("Dane leku z wybranej pozycji", Panel3);
  Label1->setFixedHeight(13);
  Label1->setFont(uiFont(kFontHeight, true));
  setTextColor(Label1, colors::kLightYellow);
  column->addWidget(Label1);

  Splitter1 = new ShuttingSplitter(Qt::Vertical, 5, Panel3);  // dragged to 5 pixels or less the box shuts
  Splitter1->setOpaqueResize(false);                          // a line shows the new border while dragging
  Splitter1->setHandleWidth(6);
  Splitter1->setChildrenCollapsible(true);
  column->addWidget(Splitter1, 1);

  // A widget made with the splitter as parent joins it at once, so the order of creation sets the
  // indexes used below: the grid is 0, the group box 1. Column 0 takes the row labels, column 1
  // the values.
  StringGrid2 = new DetailGrid(2, 16, Splitter1);
  StringGrid2->setColumnWidth(0, 48);
  StringGrid2->setColumnWidth(1, 911);
  StringGrid2->setMinimumHeight(5);

  GroupBox2 = new QGroupBox("    opis wierszy w tabeli w/g kolumn     ", Splitter1);
  GroupBox2->setFont(uiFont(kFontHeight));
  setTextColor(GroupBox2, 0x00FFFFFF);
  GroupBox2->setMinimumHeight(6);
  auto* box = new QHBoxLayout(GroupBox2);
  box->setContentsMargins(2, 2, 2, 2);
  box->setSpacing(0);

  // This text stands until a mouse release on StringGrid2 replaces it with a column title.
  Memo1 = new QPlainTextEdit("Opis (nazwa) kolumny  w tabeli dla wybranego leku", GroupBox2);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setTabChangesFocus(true);  // Tab goes on to the next control instead of into the text
  Memo1->setFont(uiFont(13));
  QPalette memo = Memo1->palette();
  // A text edit fills its area with Base, not Window, so paintBackground would not colour it.
  memo.setColor(QPalette::Base, storedColor(colors::kMemo));
  memo.setColor(QPalette::Text, storedColor(colors::kNavy));
  Memo1->setPalette(memo);
  box->addWidget(Memo1, 1);

  Image2 = new QLabel(GroupBox2);
  Image2->setFixedWidth(57);
  Image2->setAlignment(Qt::AlignCenter);
  QPixmap picture(":/detail.png");
  // Makes the white pixels transparent, so that the panel's colour shows around the drawing.
  picture.setMask(picture.createMaskFromColor(Qt::white));
  Image2->setPixmap(picture);
  box->addWidget(Image2);

  // Settings by index need both widgets in the splitter already. The sizes fill the panel exactly:
  // 489 less 4 for the frame, 10 for the margins and 13 for the label is 462, which is 360 + 6 for
  // the handle + 96.
  Splitter1->setCollapsible(0, false);
  Splitter1->setCollapsible(1, true);
  Splitter1->setSizes({360, 96});
}

void TTavrinForm::createSearchPanel(QWidget* parent) {
  Panel5 = panel(QFrame::Box, QFrame::Raised, QRect(256, 160, 425, 129), colors::kSearchPanel, parent);

  GroupBox1 = new QGroupBox("   poszukiwanie w/g nazwy lub innych danych leku   ", Panel5);
  GroupBox1->setGeometry(2, 2, 417, 121);
  GroupBox1->setFont(uiFont(kFontHeight, false, true));
  setTextColor(GroupBox1, colors::kNavy);

  Label3 = navyLabel("krok 1-szy     przeszukiwanie w/g numeru kolumny", kFontHeight, GroupBox1);
  Label3->move(18, 24);

  UpDown1 = new UpDown(GroupBox1);
  UpDown1->setGeometry(136, 38, 105, 26);
  // The number shown counts columns from 1, and the handlers subtract 1, so 2 to 14 searches table
  // columns 1 to 13. Column 0, which the section letter is taken from, cannot be chosen.
  UpDown1->setRange(2, 14);
  UpDown1->setPosition(2);

  Panel6 = panel(QFrame::Panel, QFrame::Raised, QRect(248, 38, 41, 26), colors::kServicePanel, GroupBox1);
  // The text repeats the spinner's starting position by hand, because UpDown1Click, which keeps
  // the two in step, is not connected yet. Change both together.
  Label4 = numberLabel("2", QRect(2, 2, 37, 22), Panel6);

  // Starts empty; showSearchColumnTitle fills it when the panel opens, the spinner moves, a search
  // ends or the table is pressed.
  SearchColumnTitle = new CutLabel(GroupBox1);
  SearchColumnTitle->setGeometry(294, 38, 117, 26);
  SearchColumnTitle->setFont(uiFont(kFontHeight));
  setTextColor(SearchColumnTitle, colors::kNavy);
  SearchColumnTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  // Frames the second step and is made before its controls so that they lie above it. It spans 67
  // to 119, and the controls inside end at 113.
  Bevel2 = panel(QFrame::Box, QFrame::Sunken, GroupBox1);
  Bevel2->setGeometry(2, 67, 413, 52);

  LabeledEdit1 = new LabeledEdit("krok 2-gi     wpisz poszukiwany tekst", GroupBox1);
  LabeledEdit1->setEditGeometry(16, 88, 289, 21);
  LabeledEdit1->lineEdit()->setFont(uiFont(kFontHeight));
  setTextColor(LabeledEdit1->lineEdit(), colors::kNavy);
  LabeledEdit1->label()->setFont(uiFont(kFontHeight));
  setTextColor(LabeledEdit1->label(), colors::kNavy);

  Label6 = navyLabel("pozycja w tabeli", kFontHeight, GroupBox1);
  Label6->move(328, 72);

  Panel7 = panel(QFrame::Panel, QFrame::Raised, QRect(336, 88, 65, 25), colors::kServicePanel, GroupBox1);
  // This label also holds state: showSearchHit writes the found row into it, and showNextMatch
  // reads it back with toInt as the row to go on from. Empty text gives 0, so keep anything but
  // the bare number out of it.
  Label5 = numberLabel(QString(), QRect(1, 1, 63, 23), Panel7);
}

// Every handler runs inside the default error report: a failure ends the
// handler, is shown, and the program goes on.
template <class Sender, class Signal, class... Args>
void TTavrinForm::connectHandler(Sender* sender, Signal signal, void (TTavrinForm::*handler)(Args...)) {
  // The argument types come from the handler, not the signal, so a handler without parameters can
  // take clicked(bool): Qt drops the surplus argument. With this as context the connection ends
  // with the window. The template is defined in this source file, so its callers belong here too.
  connect(sender, signal, this, [this, handler](Args... args) { runReporting([&] { (this->*handler)(args...); }); });
}

// The close box (and close()) asks FormCloseQuery, inside the default error
// report as every handler; a failure keeps the window open.
void TTavrinForm::closeEvent(QCloseEvent* event) {
  // Starts as false so that a handler that fails before it answers leaves the event to be ignored.
  // A close event arrives accepted, so a yes needs no action. After SpeedButton2Click the answer
  // is yes at once, because endAgreed_ was set before it called close().
  bool canClose = false;
  runReporting([&] { FormCloseQuery(canClose); });
  if (!canClose) event->ignore();
}

// Runs once, after createControls and before FormCreate; a second run would connect the handlers
// twice.
void TTavrinForm::connectHandlers() {
  connectHandler(SpeedButton3, &QToolButton::clicked, &TTavrinForm::SpeedButton3Click);
  connectHandler(SButton_Wczytaj, &QToolButton::clicked, &TTavrinForm::SButton_WczytajClick);
  connectHandler(SpeedButton4, &QToolButton::clicked, &TTavrinForm::SpeedButton4Click);
  connectHandler(SpeedButton5, &QToolButton::clicked, &TTavrinForm::SpeedButton5Click);
  connectHandler(SpeedButton6, &QToolButton::clicked, &TTavrinForm::SpeedButton6Click);
  connectHandler(SpeedButton1, &QToolButton::clicked, &TTavrinForm::SpeedButton1Click);
  connectHandler(SpeedButton2, &QToolButton::clicked, &TTavrinForm::SpeedButton2Click);
  connectHandler(Button2, &QPushButton::clicked, &TTavrinForm::Button2Click);
  // A press sets SectionLetter and shows the titles; the release then fills the detail grid and
  // clears the status text. A later release on StringGrid2 relies on the letter left by the press
  // or by a search.
  connectHandler(StringGrid1, &StringGrid::mousePressed, &TTavrinForm::StringGrid1MouseDown);
  connectHandler(StatusBar1, &StatusBar::mousePressed, &TTavrinForm::StringGrid1MouseDown);
  connectHandler(StringGrid1, &StringGrid::mouseReleased, &TTavrinForm::StringGrid1MouseUp);
  connectHandler(StringGrid2, &DetailGrid::mouseReleased, &TTavrinForm::StringGrid2MouseUp);
  connectHandler(UpDown1, &UpDown::clicked, &TTavrinForm::UpDown1Click);
  connectHandler(LabeledEdit1, &LabeledEdit::changed, &TTavrinForm::LabeledEdit1Change);
  connectHandler(LabeledEdit1, &LabeledEdit::clicked, &TTavrinForm::LabeledEdit1Click);
  connectHandler(LabeledEdit1, &LabeledEdit::nextMatchRequested, &TTavrinForm::LabeledEdit1FindNext);
  connectHandler(LabeledEdit1, &LabeledEdit::previousMatchRequested, &TTavrinForm::LabeledEdit1FindPrevious);
  // Alt+Left and Alt+Right in the edit move the spinner as its arrows do, UpDown1Click included.
  connect(LabeledEdit1, &LabeledEdit::stepRequested, UpDown1, &UpDown::stepBy);
}

}  // namespace kordela
