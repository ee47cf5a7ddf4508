#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <filesystem>
#include <map>

#include "form_fixture.h"
#include "platform/cp1250.h"
#include "widgets/controls/labeled_edit.h"
#include "widgets/grid/string_grid.h"

namespace kordela::test {
namespace {

namespace fs = std::filesystem;

constexpr int kMedicines = 4343;
const std::string kLoadQuestion =
    "recommend: Plik Tavrin.Tbx ma 4343 pozycje, a tabela mieści 2999. Powiększyć tabelę do 4343 pozycji?"_cp1250;

// The values of medicine n: a section letter and number, a name, and a value in the last column.
std::array<std::string, 14> medicine(int n) {
  std::array<std::string, 14> values;
  values[0] = (n % 2 ? "A" : "B") + std::to_string(n);
  values[1] = "Lek " + std::to_string(n);
  values[13] = std::to_string(n % 97);
  return values;
}

// Record n written out by hand: for each field a length byte, the value, then
// blanks up to the field's capacity.
std::string recordFileOf(int count) {
  constexpr std::array<std::size_t, 14> kCapacity{10, 100, 255, 100, 20, 10, 10, 255, 10, 10, 10, 200, 20, 10};
  std::string bytes;
  for (int n = 1; n <= count; ++n) {
    const auto values = medicine(n);
    for (std::size_t k = 0; k < values.size(); ++k) {
      bytes += static_cast<char>(values[k].size());
      bytes += values[k];
      bytes.append(kCapacity[k] - values[k].size(), ' ');
    }
  }
  return bytes;
}

// Every entry of the folder with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> entriesOf(const fs::path& folder) {
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> entries;
  for (const auto& entry : fs::directory_iterator(folder))
    entries[entry.path().filename().string()] = {entry.file_size(), entry.last_write_time()};
  return entries;
}

class GrowthTest : public FormTest {
 protected:
  // Starts in a folder whose record file holds `count` records, and whose
  // "Temp.Tbx" holds `temp`.
  std::unique_ptr<TTavrinForm> startWithRecords(int count, const std::string& temp = "") {
    addDescriptionFiles();
    writeFile(dir / "Temp.Tbx", temp);
    writeFile(dir / "Tavrin.Tbx", recordFileOf(count));
    auto form = startForm();
    user.log.clear();
    return form;
  }

  // A list of `lines` medicines named `name` and a number, chosen in the file dialog.
  void chooseList(int lines, const std::string& name) {
    std::string list;
    for (int n = 1; n <= lines; ++n) list += name + std::to_string(n) + "\tx\r\n";
    user.chosenFile = dir.write(name + ".txt", list);
  }
};

// No (and Escape, which answers No) keeps the table as the Parts have it.
TEST_F(GrowthTest, NoKeepsTheTableAndTheRecordsPastItUnseen) {
  const auto form = startWithRecords(kMedicines);
  user.offerAnswers = {false};
  form->SpeedButton3Click();
  EXPECT_EQ(user.log, std::vector<std::string>{kLoadQuestion});
  const DrugTable& table = form->drugTable();
  EXPECT_EQ(table.rowCount(), 3000);
  EXPECT_EQ(table.cell(1, kMedicines), "Lek 4343");  // stored, not shown
  QApplication::processEvents();
  EXPECT_EQ(form->StringGrid1->model()->rowCount(), 2999);
  EXPECT_TRUE(shown(form->SButton_Wczytaj));
}

// Enter takes the default button, Yes; the question comes before a single
// row reaches the table or the grid, so the window never shows a table the
// answer has not yet decided.
TEST_F(GrowthTest, EnterGrowsTheTableAndNothingIsShownBeforeTheAnswer) {
  const auto form = startWithRecords(kMedicines);
  QApplication::processEvents();
  int publishedChanges = 0;
  const QAbstractItemModel* model = form->StringGrid1->model();
  QObject::connect(model, &QAbstractItemModel::dataChanged, [&] { ++publishedChanges; });
  QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] { ++publishedChanges; });
  QObject::connect(model, &QAbstractItemModel::modelReset, [&] { ++publishedChanges; });
  int publishedAtTheQuestion = -1;
  std::string cellAtTheQuestion;
  user.atEveryPrompt = [&] {
    QApplication::processEvents();  // as the question's own event loop would
    publishedAtTheQuestion = publishedChanges;
    cellAtTheQuestion = form->drugTable().cell(1, 1);
  };
  form->SpeedButton3Click();  // no answer given: the default button, Yes
  EXPECT_EQ(user.log, std::vector<std::string>{kLoadQuestion});
  EXPECT_EQ(publishedAtTheQuestion, 0);
  EXPECT_EQ(cellAtTheQuestion, "");
  QApplication::processEvents();
  EXPECT_GT(publishedChanges, 0);
  EXPECT_EQ(form->StringGrid1->model()->rowCount(), kMedicines);
  EXPECT_EQ(form->StringGrid1->tableModel().cellText(1, kMedicines), "Lek 4343");
}

// Only a Yes to the growth can make a save of more records than the table
// has: a later start shows them all without asking again.
TEST_F(GrowthTest, TheFilesOfACompletedGrownSaveLoadGrownWithoutAQuestion) {
  const auto form = startWithRecords(kMedicines, recordFileOf(kMedicines));
  form->SpeedButton3Click();
  EXPECT_TRUE(user.log.empty());
  EXPECT_EQ(form->drugTable().rowCount(), kMedicines + 1);
  QApplication::processEvents();
  EXPECT_EQ(form->StringGrid1->model()->rowCount(), kMedicines);
}

// Anything but the same whole records in both files is asked about as before.
TEST_F(GrowthTest, ARecordFileNotMatchedByTheTempFileIsAskedAbout) {
  const std::string records = recordFileOf(kMedicines);
  std::string changed = records;
  changed[1034 * 4000 + 3] ^= 1;
  struct Case {
    const char* name;
    std::string recordFile;
    std::string tempFile;
  };
  const Case cases[] = {
      {"empty Temp.Tbx", records, ""},
      {"one byte different", records, changed},
      {"Temp.Tbx a record shorter", records, records.substr(0, records.size() - 1034)},
      {"Temp.Tbx a record longer", records, records + recordFileOf(1)},
      {"a partial last record in both", records + "part", records + "part"},
  };
  addDescriptionFiles();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(dir / "Tavrin.Tbx", c.recordFile);
    writeFile(dir / "Temp.Tbx", c.tempFile);
    user.log.clear();
    user.offerAnswers = {false};
    const auto form = startForm();
    form->SpeedButton3Click();
    EXPECT_EQ(user.log, std::vector<std::string>{kLoadQuestion});
    EXPECT_EQ(form->drugTable().rowCount(), 3000);
  }
}

TEST_F(GrowthTest, AListThatFitsIsNotAskedAbout) {
  const auto form = startWithRecords(2999);
  form->SpeedButton3Click();
  EXPECT_TRUE(user.log.empty());
  EXPECT_EQ(form->drugTable().rowCount(), 3000);
}

// The answer is kept nowhere: a folder the user may not write works the same.
TEST_F(GrowthTest, YesShowsSearchesAndSavesEveryRecordWithoutWritingAnythingElse) {
  const auto form = startWithRecords(kMedicines);
  const auto before = entriesOf(dir.path());
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  user.offerAnswers = {true};
  form->SpeedButton3Click();
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_EQ(user.log, std::vector<std::string>{kLoadQuestion});
  EXPECT_EQ(entriesOf(dir.path()), before);
  ASSERT_EQ(form->drugTable().rowCount(), kMedicines + 1);
  QApplication::processEvents();
  EXPECT_EQ(form->StringGrid1->model()->rowCount(), kMedicines);
  EXPECT_EQ(form->StringGrid1->tableModel().cellText(1, kMedicines), "Lek 4343");

  form->SpeedButton6Click();
  form->LabeledEdit1->lineEdit()->insert("Lek 4321");
  EXPECT_EQ(form->Label5->text(), "4321");
  EXPECT_EQ(form->StringGrid1->topRow(), 4321);

  user.answerYes = true;
  form->SButton_WczytajClick();
  const std::string expected = recordFileOf(kMedicines);
  EXPECT_TRUE(readFile(dir / "Tavrin.Tbx") == expected);
  EXPECT_TRUE(readFile(dir / "Temp.Tbx") == expected);
}

TEST_F(GrowthTest, AnImportLongerThanTheTableOffersToGrowIt) {
  const std::string question =
      "recommend: Lista ma 3100 pozycji, a tabela mieści 2999. Powiększyć tabelę do 3100 pozycji?"_cp1250;
  const auto form = startWithRecords(0);
  chooseList(3100, "C");

  user.offerAnswers = {false};
  form->Button2Click();
  EXPECT_EQ(user.log, (std::vector<std::string>{"choose file", question}));
  EXPECT_EQ(form->drugTable().rowCount(), 3000);
  EXPECT_EQ(form->drugTable().cell(0, 3100), "C3100");  // stored, not shown

  user.log.clear();
  form->Button2Click();  // no answer given: the default button, Yes
  EXPECT_EQ(user.log, (std::vector<std::string>{"choose file", question}));
  EXPECT_EQ(form->drugTable().rowCount(), 3101);
  QApplication::processEvents();
  EXPECT_EQ(form->StringGrid1->model()->rowCount(), 3100);

  // A shorter list afterwards: the table keeps its rows, and those after the
  // list's last line keep what they held.
  user.log.clear();
  chooseList(5, "D");
  form->Button2Click();
  EXPECT_EQ(user.log, std::vector<std::string>{"choose file"});
  EXPECT_EQ(form->drugTable().rowCount(), 3101);
  EXPECT_EQ(form->drugTable().cell(0, 5), "D5");
  EXPECT_EQ(form->drugTable().cell(0, 6), "C6");
  EXPECT_EQ(form->drugTable().cell(0, 3100), "C3100");
}

// Memory runs out as the list's rows go into the table after Yes: the table
// is as it was, neither grown nor emptied.
TEST_F(GrowthTest, AnImportOutOfMemoryAfterYesLeavesTheTableUngrownAndWhole) {
  const auto form = startWithRecords(3);
  form->SpeedButton3Click();
  chooseList(3100, "C");
  user.offerAnswers = {true};
  ScopedRowStorageLimit limit(3000);

  form->Button2->click();

  EXPECT_EQ(reports, (std::vector<std::string>{"Out of memory"}));
  EXPECT_EQ(form->drugTable().rowCount(), 3000);
  EXPECT_EQ(form->drugTable().cell(1, 3), "Lek 3");
  QApplication::processEvents();
  EXPECT_EQ(form->StringGrid1->model()->rowCount(), 2999);
}

}  // namespace
}  // namespace kordela::test
