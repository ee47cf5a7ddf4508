#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QLabel>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "platform/cp1250.h"
#include "support/error_text.h"
#include "support/failing_sys_calls.h"
#include "widgets/grid/grid_options.h"
#include "widgets/grid/string_grid.h"

namespace kordela::test {
namespace {

const std::string kQuestion = "confirm:UWAGA! jeżeli mam zapisac tabele do pliku, kliknij Ok"_cp1250;
const std::string kIdle = "label ..";
const std::string kBusy = "label czekaj";

// What the user sees of a save: each message and question, after the busy
// label as it reads at that moment, then the label and the grid's options at
// the end.
struct SaveCase {
  const char* name;
  bool recordFileMissing;
  bool answerYes;
  bool otherProgramSaving;
  FaultPlan calls;  // counted from the click: open 0 locks the folder, 2 empties "Temp.Tbx", 4 writes it again
  std::vector<std::string> seen;
  std::string labelAtTheEnd;
  GridOptions optionsAtTheEnd;
  const char* error = "no error";
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

const SaveCase kSaveCases[] = {
    {"Completed", false, true, false, {}, {kIdle, kQuestion}, "..", kSavedOptions},
    {"AnsweredNo", false, false, false, {}, {kIdle, kQuestion}, "..", kBrowseOptions},
    {"FirstSave",
     true,
     true,
     false,
     {},
     {kIdle, kQuestion, kIdle, "message: Plik leków zapisujemy po raz 1-szy"_cp1250},
     "..",
     kSavedOptions},
    {"TempFileCreatedAtSecondTry",
     false,
     true,
     false,
     {.failingOpen = test::NthCall{"Temp.Tbx"}},
     {kIdle, kQuestion, kIdle, "message: Brak pliku Temp.Tbx, utworzę nowy"_cp1250},
     "..",
     kSavedOptions},
    {"SavedButNotInTemp",
     false,
     true,
     false,
     {.failingOpen = test::NthCall{"Temp.Tbx", 2}},
     {kIdle, kQuestion, kBusy, "message: Tabela zapisana w Tavrin.Tbx, ale nie w Temp.Tbx: File access denied"},
     "..",
     kSavedOptions},
    {"AnotherProgramSaving",
     false,
     true,
     true,
     {},
     {kIdle, kQuestion, kIdle, "message: Plik Tavrin.Tbx zapisuje teraz inny program - spróbuj za chwilę"_cp1250},
     "..",
     kBrowseOptions},
    {"DiskFull",
     false,
     true,
     false,
     {.bytesBeforeDiskFull = 0},
     {kIdle, kQuestion},
     "czekaj",
     kBrowseOptions,
     "Disk full"},
};

class SaveTest : public FormTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTest, MessagesAndTheBusyLabelComeInTheirOrder) {
  const SaveCase& c = GetParam();
  const auto form = startWithAllFiles();
  if (c.recordFileMissing) std::filesystem::remove(dir / "Tavrin.Tbx");
  form->drugTable().setCell(1, 1, "zapisany");
  user.log.clear();
  user.atEveryPrompt = [&] { user.log.push_back("label " + form->Label8->text().toStdString()); };
  user.answerYes = c.answerYes;
  const int folder = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (c.otherProgramSaving) {
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
  }
  std::string error;
  {
    FailingSysCalls failing(c.calls);
    error = errorText([&] { form->SButton_WczytajClick(); });
  }
  ::close(folder);
  EXPECT_EQ(error, c.error);
  EXPECT_EQ(user.log, c.seen);
  EXPECT_EQ(form->Label8->text().toStdString(), c.labelAtTheEnd);
  EXPECT_EQ(form->StringGrid1->options(), c.optionsAtTheEnd);
  const bool saved = c.optionsAtTheEnd == kSavedOptions;
  EXPECT_EQ(readFile(dir / "Tavrin.Tbx").size(), saved ? 2999u * 1034u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveTest, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kordela::test
