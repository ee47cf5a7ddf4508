#include "app/tavrin_form.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

#include "app/help.h"
#include "app/messages.h"
#include "import/csv_recogniser.h"
#include "import/list_import.h"
#include "lookup/column_search.h"
#include "lookup/detail_rows.h"
#include "lookup/section.h"
#include "platform/date_time.h"
#include "platform/file_names.h"
#include "store/messages.h"
#include "store/prompter.h"
#include "store/save_losses.h"
#include "store/table_growth.h"
#include "widgets/controls/cut_label.h"
#include "widgets/controls/flat_tool_button.h"
#include "widgets/controls/labeled_edit.h"
#include "widgets/controls/status_bar.h"
#include "widgets/controls/up_down.h"
#include "widgets/dialogs/error_report.h"
#include "widgets/dialogs/read_progress_dialog.h"
#include "widgets/grid/detail_grid.h"
#include "widgets/grid/string_grid.h"
#include "widgets/text/display_text.h"

namespace kordela {
namespace {

constexpr const char* kTitleFileName = "LekTytul.Tbx";
constexpr const char* kTableDescFileName = "LekOpisTab.tbx";
constexpr int kTitlePanel = 2;
constexpr int kStartTimePanel = 1;

bool shown(const QWidget* control) { return control->isVisibleTo(control->window()); }

// Before start-up has read a list, and after the exit released it, a lookup
// meets an empty list and fails with the list's index error.
const DescriptionList& listOrEmpty(const std::unique_ptr<DescriptionList>& list) {
  static const DescriptionList kEmpty;
  return list ? *list : kEmpty;
}

}  // namespace

TTavrinForm::TTavrinForm(Prompter& prompter, std::chrono::milliseconds lockPatience, QWidget* parent)
    : QWidget(parent), prompter_(prompter), store_(lockPatience) {
  createControls();
  connectHandlers();
  runReporting([this] { FormCreate(); });
}

// The grid's model is a child of the window and would outlive the table it
// shows, which the window's members hold: it goes first.
TTavrinForm::~TTavrinForm() { delete StringGrid1->model(); }

void TTavrinForm::FormCreate() {
  move(35, 35);
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  resize(width(), screen.height() - 2 * y());
  resize(screen.width() - 2 * x(), height());
  StartDir = currentFolder();
  StatusBar1->setPanelText(kStartTimePanel, fromCp1250(formatNow()));
  table_.prepare();
  Panel3->hide();
  Panel4->hide();
  Panel5->hide();
  setBusy(false);
  Label10->setText(messages::kHeadlineAtStart);
  SButton_Wczytaj->hide();
  SpeedButton5->hide();
  SpeedButton6->hide();
  TitleList = std::make_unique<DescriptionList>();
  TitleList->loadFromFile(kTitleFileName);
  TableDescList = std::make_unique<DescriptionList>();
  TableDescList->loadFromFile(kTableDescFileName);
  store_.openAtStartup(prompter_, *this);
}

void TTavrinForm::SpeedButton3Click() {
  const auto records = store_.load(table_, prompter_);
  if (!records) return;  // another program was saving: nothing was read
  foldedColumns_.update(table_);
  unsavedImport_.loaded(*records);
  if (*records > 0) refreshDetailValues();
  showEditButtons();
}

void TTavrinForm::SButton_WczytajClick() {
  if (!prompter_.confirm(messages::kConfirmSave)) return;
  saveTable();
}

void TTavrinForm::SpeedButton4Click() {
  if (shown(Panel4)) {
    Panel4->hide();
    SpeedButton3->show();
    SpeedButton5->show();
    SpeedButton6->show();
    SButton_Wczytaj->show();
  } else {
    Panel4->show();
    SpeedButton3->hide();
    SpeedButton5->hide();
    SpeedButton6->hide();
    SButton_Wczytaj->hide();
  }
}

void TTavrinForm::SpeedButton5Click() {
  if (!shown(Panel3)) {
    writeDetailLabelColumn();
    Panel3->show();
    Panel5->hide();
  } else {
    Panel3->hide();
  }
}

void TTavrinForm::SpeedButton6Click() {
  if (!shown(Panel5)) {
    Panel5->show();
    if (shown(Panel3)) Panel3->hide();
    showSearchColumnTitle();
    LabeledEdit1->focusWithTextSelected();
  } else {
    Panel5->hide();
  }
}

void TTavrinForm::SpeedButton1Click() { openHelp(this, StartDir); }

void TTavrinForm::SpeedButton2Click() {
  if (!agreeToEnd()) return;
  endAgreed_ = true;
  TitleList.reset();
  close();
}

void TTavrinForm::FormCloseQuery(bool& CanClose) { CanClose = endAgreed_ || agreeToEnd(); }

void TTavrinForm::Button2Click() {
  showEditButtons();
  setBusy(true);
  if (const auto chosen = prompter_.chooseFileToOpen()) importChosenList(*chosen);
  setBusy(false);
}

void TTavrinForm::StringGrid1MouseDown(QPoint pos) {
  const QPoint cell = StringGrid1->cellAt(pos);
  SectionLetter = sectionLetterOf(table_.cell(0, cell.y()));
  showSearchColumnTitle();
  StatusBar1->setPanelText(kTitlePanel,
                           " - " + fromCp1250Capped(columnTitle(listOrEmpty(TitleList), SectionLetter, cell.x())));
  Label10->setText("      " + fromCp1250Capped(tableDescription(listOrEmpty(TableDescList), SectionLetter)));
}

void TTavrinForm::StringGrid1MouseUp(QPoint pos) {
  showDetailValues(StringGrid1->cellAt(pos).y());
  StatusBar1->setPanelText(kTitlePanel, QString());
}

void TTavrinForm::StringGrid2MouseUp(QPoint pos) {
  const int row = StringGrid2->cellAt(pos).y();
  Memo1->setPlainText(fromCp1250Capped(detailRowUngroupedTitle(listOrEmpty(TitleList), row)));
  Memo1->setPlainText(fromCp1250Capped(detailRowTitle(listOrEmpty(TitleList), SectionLetter, row)));
}

void TTavrinForm::UpDown1Click() {
  Label4->setText(QString::number(UpDown1->position()));
  showSearchColumnTitle();
}

void TTavrinForm::LabeledEdit1Change() {
  const int column = UpDown1->position() - 1;
  const int row =
      findFirstMatchOfTypedText(table_, foldedColumns_, column, toCp1250(LabeledEdit1->text()), SectionLetter);
  showSearchResult(row);
}

void TTavrinForm::LabeledEdit1Click() {
  LabeledEdit1->setText(QString());
  Label5->setText(QString());
}

void TTavrinForm::LabeledEdit1FindNext() { showNextMatch(ScanDirection::Down); }

void TTavrinForm::LabeledEdit1FindPrevious() { showNextMatch(ScanDirection::Up); }

// The import's steps, each changing nothing of the table until the last
// lines are read; a stop in the progress dialog ends it there.
void TTavrinForm::importChosenList(const std::string& path) {
  ListImport list(path);
  ReadProgressDialog progress(this, messages::kReadingList);
  const auto recognised = list.recogniseEncoding(progress.startStep());
  if (!recognised) return;
  progress.close();
  const ListEncoding encoding = offerConversion(*recognised, prompter_);
  const FieldSeparator recognisedSeparator = list.recogniseSeparator(encoding);
  const FieldSeparator separator = offerCsvSplitting(recognisedSeparator, prompter_);
  if (!list.read(progress.startStep(), encoding, separator)) return;
  progress.close();
  const int rowCount = askTableGrowth(table_, prompter_, MedicineSource::List, list.lineCount());
  list.commit(table_, rowCount);
  foldedColumns_.update(table_);
  unsavedImport_.imported(list.lineCount());
  if (list.lineCount() > 0) refreshDetailValues();
  if (const auto message = replacedCharactersMessage(list.replacedCharacters())) prompter_.showMessage(*message);
}

// The save once it is confirmed: the questions against losing stored
// medicines, then the files. True when the table is in the record file.
bool TTavrinForm::saveTable() {
  if (!agreeToSaveLosses(table_, store_, prompter_)) return false;
  if (!store_.save(table_, *this)) return false;  // another program kept the folder locked
  setBusy(false);
  StringGrid1->setOptions(kSavedOptions);
  unsavedImport_.saved();
  return true;
}

// Whether the program may end: an import that no save has stored is offered
// for saving first, and the program ends only once that save completed.
bool TTavrinForm::agreeToEnd() {
  if (!unsavedImport_.pending()) return true;
  switch (prompter_.recommendOrCancel(messages::kSaveBeforeEnd)) {
    case Prompter::Answer::Yes:
      return saveTable();
    case Prompter::Answer::No:
      return true;
    case Prompter::Answer::Cancel:
      break;
  }
  return false;
}

void TTavrinForm::showEditButtons() {
  SButton_Wczytaj->show();
  SpeedButton5->show();
  SpeedButton6->show();
}

void TTavrinForm::writeDetailLabelColumn() {
  const auto labels = detailLabelColumn();
  for (int row = 0; row < static_cast<int>(labels.size()); ++row)
    StringGrid2->setCellText(0, row, fromCp1250(labels[row]));
}

void TTavrinForm::showDetailValues(int row) {
  const auto values = detailValues(table_, row);
  for (int k = 1; k < static_cast<int>(values.size()); ++k) StringGrid2->setCellText(1, k, fromCp1250Capped(values[k]));
  StringGrid2->setCellText(1, 0, fromCp1250Capped(values[0]));
  detailRow_ = row;
}

// After the table changed under it, the detail grid shows its row's new values.
void TTavrinForm::refreshDetailValues() {
  if (detailRow_) showDetailValues(*detailRow_);
}

// The scan's row, 0 for none: a hit is shown, and the edit's text is red
// while nothing is found. The scan has set the section letter, which the
// column title beside the number follows.
void TTavrinForm::showSearchResult(int row) {
  if (row > 0) showSearchHit(row);
  LabeledEdit1->setNotFound(row == 0);
  showSearchColumnTitle();
}

void TTavrinForm::showSearchHit(int row) {
  StringGrid1->setOptions(kBrowseOptions);
  Label5->setText(QString::number(row));
  StringGrid1->selectRows(0, row, DrugTable::kColumns - 1, row);
  StringGrid1->setTopRow(row);
  showDetailValues(row);
}

// The scan goes on from the row whose number Label5 shows (none while it is empty).
void TTavrinForm::showNextMatch(ScanDirection direction) {
  const int column = UpDown1->position() - 1;
  const int row = findNextMatchOfTypedText(table_, foldedColumns_, column, toCp1250(LabeledEdit1->text()),
                                           Label5->text().toInt(), direction, SectionLetter);
  showSearchResult(row);
}

void TTavrinForm::showSearchColumnTitle() { SearchColumnTitle->setFullText(shownColumnTitle(UpDown1->position() - 1)); }

QString TTavrinForm::shownColumnTitle(int column) const {
  return fromCp1250Capped(columnTitleOrEmpty(listOrEmpty(TitleList), SectionLetter, column));
}

void TTavrinForm::setBusy(bool busy) { Label8->setText(busy ? messages::kBusy : messages::kIdle); }

void TTavrinForm::hideLoadButton() { SpeedButton3->hide(); }

void TTavrinForm::folderBusy() { prompter_.showMessage(messages::kFolderBusy); }

void TTavrinForm::creatingTempFileAgain() { prompter_.showMessage(messages::kNoTempFile); }

void TTavrinForm::savingForTheFirstTime() { prompter_.showMessage(messages::kFirstSave); }

void TTavrinForm::writing() { setBusy(true); }

void TTavrinForm::savedButNotInTemp(std::string_view error) {
  prompter_.showMessage(std::string(messages::kSavedButNotInTemp).append(error));
}

}  // namespace kordela
