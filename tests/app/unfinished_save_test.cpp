// "wczytaj do tabeli" after an in-place save that never finished: the record
// file one byte longer than the whole new table in "Temp.Tbx", new records
// first and old ones after them.
#include <QApplication>
#include <filesystem>
#include <string>

#include "form_fixture.h"
#include "platform/cp1250.h"
#include "store/drug_record.h"
#include "widgets/grid/string_grid.h"

namespace kordela::test {
namespace {

namespace fs = std::filesystem;

const std::string kOffer =
    "recommend: Zapis pliku Tavrin.Tbx został przerwany. Wczytać całą tabelę z pliku Temp.Tbx?"_cp1250;

// Records "<tag>1" to "<tag><count>".
std::string records(const std::string& tag, int count) {
  std::string bytes;
  for (int n = 1; n <= count; ++n) {
    TDrugRecord record = TDrugRecord::empty();
    record.setField(0, tag + std::to_string(n));
    bytes.append(record.bytes.data(), record.bytes.size());
  }
  return bytes;
}

class UnfinishedSaveTest : public FormTest {
 protected:
  // The new table of 3500 medicines whole in "Temp.Tbx"; "Tavrin.Tbx" cut
  // one byte past it, its first 1000 records new and the rest old.
  void SetUp() override {
    addDescriptionFiles();
    newTable = records("N", 3500);
    writeFile(dir / "Temp.Tbx", newTable);
    writeFile(dir / "Tavrin.Tbx",
              newTable.substr(0, 1000 * 1034) + records("O", 3500).substr(1000 * 1034) + std::string(1, '\0'));
    form = startForm();
  }

  std::string newTable;
  std::unique_ptr<TTavrinForm> form;
};

// Enter: the whole new table, grown without a further question, and the
// record file written again from it. The start-up itself asked nothing.
TEST_F(UnfinishedSaveTest, EnterLoadsTheWholeTableFromTheTempFileAndMendsTheRecordFile) {
  EXPECT_TRUE(user.log.empty());
  form->SpeedButton3Click();
  EXPECT_EQ(user.log, std::vector<std::string>{kOffer});
  const DrugTable& table = form->drugTable();
  EXPECT_EQ(table.rowCount(), 3501);
  EXPECT_EQ(table.cell(0, 1000), "N1000");
  EXPECT_EQ(table.cell(0, 1001), "N1001");
  EXPECT_EQ(table.cell(0, 3500), "N3500");
  EXPECT_TRUE(readFile(dir / "Tavrin.Tbx") == newTable);
  EXPECT_TRUE(readFile(dir / "Temp.Tbx") == newTable);
  EXPECT_TRUE(shown(form->SButton_Wczytaj));

  // Both files now are those of a completed save: a later start asks nothing.
  user.log.clear();
  const auto later = startForm();
  later->SpeedButton3Click();
  EXPECT_TRUE(user.log.empty());
  EXPECT_EQ(later->drugTable().rowCount(), 3501);
}

// No: the record file's whole records as they are, and the growth asked as
// for any file longer than the table.
TEST_F(UnfinishedSaveTest, NoLoadsTheRecordFileAsItIs) {
  user.offerAnswers = {false, false};
  form->SpeedButton3Click();
  EXPECT_EQ(
      user.log,
      (std::vector<std::string>{
          kOffer,
          "recommend: Plik Tavrin.Tbx ma 3500 pozycji, a tabela mieści 2999. Powiększyć tabelę do 3500 pozycji?"_cp1250}));
  EXPECT_EQ(form->drugTable().rowCount(), 3000);
  EXPECT_EQ(form->drugTable().cell(0, 1000), "N1000");
  EXPECT_EQ(form->drugTable().cell(0, 1001), "O1001");
  EXPECT_EQ(readFile(dir / "Tavrin.Tbx").size(), 3500u * 1034 + 1) << "No writes nothing";
}

// A second load in the run, and a record file with a stray byte beside a
// "Temp.Tbx" of another length, ask nothing about it.
TEST_F(UnfinishedSaveTest, OnlyTheFirstReadingOfAMarkedFileOffersTheTempFile) {
  user.offerAnswers = {false, false};
  form->SpeedButton3Click();
  user.log.clear();
  form->SpeedButton3Click();
  EXPECT_TRUE(user.log.empty());

  writeFile(dir / "Temp.Tbx", records("T", 3000));
  const auto other = startForm();
  user.log.clear();
  user.offerAnswers = {false};
  other->SpeedButton3Click();
  ASSERT_EQ(user.log.size(), 1u);
  EXPECT_TRUE(user.log[0].starts_with("recommend: Plik Tavrin.Tbx ma 3500")) << user.log[0];
}

}  // namespace
}  // namespace kordela::test
