// The way a list takes through the window: the first import from the service
// panel, the save, and the load after a restart, and where that way stops short.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QLabel>
#include <filesystem>

#include "form_fixture.h"
#include "platform/cp1250.h"
#include "store/drug_record.h"

namespace kordela::test {
namespace {

namespace fs = std::filesystem;

// The main road: first import from the service panel, save, and after a
// restart the stored table comes back with the load.
TEST_F(FormTest, ImportSaveRestartLoad) {
  const auto first = startWithAllFiles();
  user.chosenFile = (fs::path(KORDELA_SAMPLE_DATA_DIR) / "lista-przykladowa.txt").string();
  first->SpeedButton4Click();
  first->Button2Click();
  EXPECT_EQ(first->Label8->text(), "..");
  const DrugTable& imported = first->drugTable();
  ASSERT_FALSE(imported.cell(0, 300).empty());
  user.answerYes = true;
  first->SButton_WczytajClick();
  EXPECT_EQ(fs::file_size("Tavrin.Tbx"), 2999u * TDrugRecord::kSize);

  const auto second = startForm();
  second->SpeedButton3Click();
  const DrugTable& loaded = second->drugTable();
  for (int row = 1; row < loaded.rowCount(); ++row) {
    for (int column = 0; column < DrugTable::kColumns; ++column) {
      const std::string_view stored = imported.cell(column, row).substr(0, TDrugRecord::kCapacity[column]);
      ASSERT_EQ(loaded.cell(column, row), stored) << column << "," << row;
    }
  }
}

TEST_F(FormTest, AFailedImportKeepsTheBusyLabelAndTheTable) {
  const auto form = startWithAllFiles();
  form->drugTable().setCell(1, 1, "kept");
  user.chosenFile = (dir / "missing.txt").string();
  EXPECT_THROW(form->Button2Click(), InOutError);
  EXPECT_EQ(form->Label8->text(), "czekaj");
  EXPECT_EQ(form->drugTable().cell(1, 1), "kept");
  EXPECT_TRUE(shown(form->SButton_Wczytaj));
}

// A load while another program saves reads nothing; the save button stays
// hidden, so that an empty table is not offered for saving over the stored one.
TEST_F(FormTest, ALoadWhileAnotherProgramSavesShowsNoButtons) {
  const auto form = startWithAllFiles();
  user.log.clear();
  const int folder = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::flock(folder, LOCK_EX), 0);
  form->SpeedButton3Click();  // waits out the save's lock
  ::close(folder);
  EXPECT_EQ(
      user.log,
      (std::vector<std::string>{"message: Plik Tavrin.Tbx zapisuje teraz inny program - spróbuj za chwilę"_cp1250}));
  EXPECT_FALSE(shown(form->SButton_Wczytaj));
  EXPECT_FALSE(shown(form->SpeedButton5));
  EXPECT_FALSE(shown(form->SpeedButton6));
}

}  // namespace
}  // namespace kordela::test
