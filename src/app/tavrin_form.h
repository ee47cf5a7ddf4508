#pragma once

#include <QPoint>
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lookup/column_search.h"
#include "lookup/description_list.h"
#include "lookup/folded_columns.h"
#include "store/drug_table.h"
#include "store/record_store.h"
#include "store/unsaved_import.h"

class QCloseEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;

namespace kordela {

class CutLabel;
class DetailGrid;
class FlatToolButton;
class LabeledEdit;
class Prompter;
class StatusBar;
class StringGrid;
class UpDown;

// The program's one window. Its handlers carry all behaviour; the state
// they share (the drug table, the record files, the description lists, the
// section letter and the start-up folder) lives beside them for the whole run.
class TTavrinForm : public QWidget, private RecordStoreScreen, private SaveObserver {
  Q_OBJECT

 public:
  // Builds the controls, then runs FormCreate; a failing start-up step is
  // reported and ends FormCreate there, and the window is still made. A save
  // or load waits up to `lockPatience` for another program's save to end.
  explicit TTavrinForm(Prompter& prompter, std::chrono::milliseconds lockPatience = RecordStore::kLockPatience,
                       QWidget* parent = nullptr);
  ~TTavrinForm() override;

  DrugTable& drugTable() { return table_; }
  const std::string& startDir() const { return StartDir; }
  const std::string& sectionLetter() const { return SectionLetter; }

  // Handlers, named after their controls and events.
  void FormCreate();
  void SpeedButton3Click();             // "wczytaj do tabeli": load the stored table
  void SButton_WczytajClick();          // "zapisz do pliku": the save's steps
  void SpeedButton4Click();             // "serwis": service panel
  void SpeedButton5Click();             // "informacje o leku": detail panel
  void SpeedButton6Click();             // "szukaj": search panel
  void SpeedButton1Click();             // "pomoc": help
  void SpeedButton2Click();             // "konczymy": exit
  void FormCloseQuery(bool& CanClose);  // the window is to close: may it?
  void Button2Click();                  // "1-sze wczytanie": first import of the list
  void StringGrid1MouseDown(QPoint pos);
  void StringGrid1MouseUp(QPoint pos);
  void StringGrid2MouseUp(QPoint pos);
  void UpDown1Click();
  void LabeledEdit1Change();
  void LabeledEdit1Click();
  void LabeledEdit1FindNext();      // Enter or F3: the next match down
  void LabeledEdit1FindPrevious();  // Shift+F3: the next match up

  // Controls, under the names the handlers use.
  QFrame* Panel1 = nullptr;  // toolbar
  FlatToolButton* SpeedButton3 = nullptr;
  FlatToolButton* SButton_Wczytaj = nullptr;
  FlatToolButton* SpeedButton5 = nullptr;
  FlatToolButton* SpeedButton6 = nullptr;
  FlatToolButton* SpeedButton4 = nullptr;
  FlatToolButton* SpeedButton1 = nullptr;
  FlatToolButton* SpeedButton2 = nullptr;
  QLabel* Label7 = nullptr;
  QFrame* Panel4 = nullptr;  // service panel
  QLabel* Label2 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QLabel* Label10 = nullptr;  // headline
  QWidget* Panel2 = nullptr;  // left strip
  QLabel* Image1 = nullptr;
  QLabel* Label8 = nullptr;  // busy label
  StringGrid* StringGrid1 = nullptr;
  StatusBar* StatusBar1 = nullptr;
  QFrame* Panel3 = nullptr;  // detail panel
  QLabel* Label1 = nullptr;
  DetailGrid* StringGrid2 = nullptr;
  QSplitter* Splitter1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QLabel* Image2 = nullptr;
  QFrame* Panel5 = nullptr;  // search panel
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Label3 = nullptr;
  UpDown* UpDown1 = nullptr;
  QFrame* Panel6 = nullptr;
  QLabel* Label4 = nullptr;
  QFrame* Bevel2 = nullptr;
  LabeledEdit* LabeledEdit1 = nullptr;
  QLabel* Label6 = nullptr;
  QFrame* Panel7 = nullptr;
  QLabel* Label5 = nullptr;
  CutLabel* SearchColumnTitle = nullptr;  // of our own, beside the column number: that column's title

 private:
  // The window's close box and close() ask FormCloseQuery first.
  void closeEvent(QCloseEvent* event) override;

  // Layout, in tavrin_form_layout.cpp.
  void createControls();
  void createToolbar(QWidget* parent);
  void createServicePanel(QWidget* toolbar);
  void createLeftStrip(QWidget* parent);
  void createDetailPanel(QWidget* parent);
  void createSearchPanel(QWidget* parent);
  void connectHandlers();
  template <class Sender, class Signal, class... Args>
  void connectHandler(Sender* sender, Signal signal, void (TTavrinForm::*handler)(Args...));

  // What the handlers do to several controls at once.
  void showEditButtons();
  void importChosenList(const std::string& path);
  bool saveTable();
  bool agreeToEnd();
  void writeDetailLabelColumn();
  void showDetailValues(int row);
  void showSearchResult(int row);
  void refreshDetailValues();
  void showSearchHit(int row);
  void showNextMatch(ScanDirection direction);
  void setBusy(bool busy);
  void showSearchColumnTitle();
  QString shownColumnTitle(int column) const;

  // RecordStoreScreen
  void hideLoadButton() override;

  // SaveObserver: what the window shows at the moments of a save.
  void folderBusy() override;
  void creatingTempFileAgain() override;
  void savingForTheFirstTime() override;
  void writing() override;
  void savedButNotInTemp(std::string_view error) override;

  Prompter& prompter_;
  DrugTable table_;
  RecordStore store_;            // RecordFile ("Tavrin.Tbx") and TempFile ("Temp.Tbx")
  FoldedColumns foldedColumns_;  // for the search inside values
  std::unique_ptr<DescriptionList> TitleList;
  std::unique_ptr<DescriptionList> TableDescList;
  std::string SectionLetter;
  std::string StartDir;
  UnsavedImport unsavedImport_;
  std::optional<int> detailRow_;  // the table row the detail grid shows
  bool endAgreed_ = false;        // "konczymy" has had its answer: the close asks nothing more
};

}  // namespace kordela
