/*
 * Starts the form with different sets of files present and checks the prompts, the reported
 * errors, the load button and which record files exist afterwards. The cases show two kinds of
 * trouble: a missing record file is announced and created, while a missing title or description
 * file is reported as an error and leaves the record files uncreated. Further tests cover a record
 * file that cannot be opened, the window's geometry and a load after a failed start.
 */
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <filesystem>
#include <ostream>

#include "form_fixture.h"
#include "platform/cp1250.h"
#include "support/error_text.h"
#include "widgets/controls/flat_tool_button.h"
#include "widgets/controls/status_bar.h"
#include "widgets/grid/string_grid.h"

namespace kordela::test {
namespace {

namespace fs = std::filesystem;

const std::string kNoTemp = "message: Brak pliku Temp.Tbx, utworzę nowy"_cp1250;
const std::string kNoRecordFile =
    "message: Brak pliku leków refundowanych, wczytaj po raz 1-szy, funkcja serwis"_cp1250;

struct StartCase {
  const char* name;
  bool titles, descriptions, temp, record;
  std::vector<std::string> log;
  std::vector<std::string> reports;
  // False when the record file was missing, even though the start creates it; still true after a
  // missing title or description file.
  bool loadButtonShown;
  bool recordFilesExistAfter;
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class StartupTest : public FormTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartupTest, MessagesReportsAndLoadButton) {
  const StartCase& c = GetParam();
  addDescriptionFiles(c.titles, c.descriptions);
  if (c.temp) writeFile(dir / "Temp.Tbx", "");
  if (c.record) writeFile(dir / "Tavrin.Tbx", "");
  const auto form = startForm();
  EXPECT_EQ(user.log, c.log);
  EXPECT_EQ(reports, c.reports);
  EXPECT_EQ(shown(form->SpeedButton3), c.loadButtonShown);
  // These names are relative while the files above are written through dir, so the check relies on
  // the test folder being the current directory.
  EXPECT_EQ(fs::exists("Temp.Tbx") && fs::exists("Tavrin.Tbx"), c.recordFilesExistAfter);

  // Whatever failed, the rest of the window is as after a normal start.
  EXPECT_FALSE(shown(form->SButton_Wczytaj));
  EXPECT_FALSE(shown(form->SpeedButton5));
  EXPECT_FALSE(shown(form->SpeedButton6));
  EXPECT_FALSE(shown(form->Panel3));
  EXPECT_FALSE(shown(form->Panel4));
  EXPECT_FALSE(shown(form->Panel5));
  EXPECT_EQ(form->Label8->text(), "..");
  EXPECT_EQ(form->Label10->text(), "..");
  // Row 0 holds the column numbers counted from 1, so column 13 reads "14", even after a failed
  // start.
  EXPECT_EQ(form->drugTable().cell(13, 0), "14");
}

INSTANTIATE_TEST_SUITE_P(
    States, StartupTest,
    ::testing::Values(
        StartCase{"AllFilesPresent", true, true, true, true, {}, {}, true, true},
        StartCase{"FirstRun", true, true, false, false, {kNoTemp, kNoRecordFile}, {}, false, true},
        StartCase{"RecordFileMissing", true, true, true, false, {kNoRecordFile}, {}, false, true},
        StartCase{"TitleFileMissing", false, true, false, false, {}, {"Cannot open file LekTytul.Tbx"}, true, false},
        StartCase{
            "DescriptionFileMissing", true, false, false, false, {}, {"Cannot open file LekOpisTab.tbx"}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, ARecordFileThatExistsButCannotBeOpenedIsReportedAndKept) {
  addDescriptionFiles();
  writeFile(dir / "Temp.Tbx", "");
  // A directory of this name exists but cannot be opened for writing, even by root, which a mere
  // change of permissions would not ensure.
  fs::create_directory(dir / "Tavrin.Tbx");
  const auto form = startForm();
  EXPECT_EQ(reports, std::vector<std::string>{"File access denied"});
  EXPECT_TRUE(user.log.empty());
  EXPECT_FALSE(shown(form->SpeedButton3));
  EXPECT_TRUE(fs::is_directory(dir / "Tavrin.Tbx"));
}

TEST_F(StartupTest, WindowPlaceSizeAndStatusBar) {
  const auto form = startWithAllFiles();
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(form->pos(), QPoint(35, 35));
  // A margin of 35 on each side: a 1920 x 1080 screen gives 1850 x 1010 at (35, 35).
  EXPECT_EQ(form->size(), screen - QSize(70, 70));
  EXPECT_EQ(form->windowTitle(), "Kordela - lokalizacja (ver 1.0.0.11-2012)");
  EXPECT_EQ(form->StatusBar1->panelText(0), "Data - godzina");
  // The text changes from run to run, so only its presence is checked.
  EXPECT_FALSE(form->StatusBar1->panelText(1).isEmpty());
  EXPECT_EQ(form->startDir(), fs::current_path().string());
}

TEST_F(StartupTest, LoadAfterAFailedStartFailsWithTheFileNotOpen) {
  const auto form = startForm();  // no title file: the record files are never opened
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(errorText([&] { form->SpeedButton3Click(); }), "I/O error 103");
}

}  // namespace
}  // namespace kordela::test
