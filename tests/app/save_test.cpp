/*
 * Calls the save button's handler against files in a test folder and compares the prompts, busy
 * label, grid options, error text and file contents with tables of cases. SaveTest disturbs the
 * save with failing system calls or a competing folder lock, and logs the label before each prompt
 * so that one list shows both sequences. SaveLossTest first stores records, sometimes loads them,
 * and then checks when a second question guards them. In both, the grid's options tell a completed
 * save from one that stored nothing.
 */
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
#include "store/drug_record.h"
#include "support/error_text.h"
#include "support/failing_sys_calls.h"
#include "widgets/grid/grid_options.h"
#include "widgets/grid/string_grid.h"

namespace kordela::test {
namespace {

// These strings are built at program start in the order they stand in the file, so they must stay
// above the case tables that copy them.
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
  // Rows that expect no failure leave this out, so the default must equal what errorText returns
  // when nothing is thrown.
  const char* error = "no error";
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SaveCase; failures then show the case name.
void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

// Most messages come while the label is idle again. Only the failed second writing of Temp.Tbx is
// told while it still reads "czekaj", and that save counts as done because Tavrin.Tbx is already
// stored. A full disk raises an error instead of a message and leaves the label busy.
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
  // An flock lock belongs to the open file description, not to the process, so this one conflicts
  // with the save although both run in one process. The descriptor must stay open until after the
  // click, since closing it releases the lock.
  const int folder = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (c.otherProgramSaving) {
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);
  }
  std::string error;
  {
    // Created right before the click because the plan counts its calls from there; the block ends
    // before the files are checked.
    FailingSysCalls failing(c.calls);
    error = errorText([&] { form->SButton_WczytajClick(); });
  }
  ::close(folder);
  EXPECT_EQ(error, c.error);
  EXPECT_EQ(user.log, c.seen);
  EXPECT_EQ(form->Label8->text().toStdString(), c.labelAtTheEnd);
  EXPECT_EQ(form->StringGrid1->options(), c.optionsAtTheEnd);
  // The expected options also decide the expected size. A completed save writes all 2999 rows of
  // 1034 bytes, 3100966 in total, although the test set a single cell; otherwise the file keeps
  // its length of 0.
  const bool saved = c.optionsAtTheEnd == kSavedOptions;
  EXPECT_EQ(readFile(dir / "Tavrin.Tbx").size(), saved ? 2999u * 1034u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveTest, ::testing::ValuesIn(kSaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Records whose first field holds "R1", "R2", ..., or nothing.
std::string records(int count, bool withValues = true) {
  // Records are appended whole, so results can be joined: records(2) + records(3, false) is five
  // records, of which two hold a value, and the question names 2 medicines, not 5.
  std::string bytes;
  for (int n = 1; n <= count; ++n) {
    TDrugRecord record = TDrugRecord::empty();
    if (withValues) record.setField(0, "R" + std::to_string(n));
    bytes.append(record.bytes.data(), record.bytes.size());
  }
  return bytes;
}

// A save that would destroy stored medicines asks after its confirmation,
// with No as the default button: Enter and Escape (no answer given) leave
// both files, the busy label and the grid's options as they were.
struct LossCase {
  const char* name;
  std::string recordFile;
  bool loadFirst;  // "wczytaj do tabeli" first, the growth answered No
  // Empty when the save must go through on its confirmation alone.
  std::string question;
};

void PrintTo(const LossCase& c, std::ostream* out) { *out << c.name; }

// The cases pair each loss with its harmless neighbour: 3001 records leave two outside the 2999
// rows and are asked about, while 2999 all fit; an empty table is questioned only if some stored
// record has a value.
const LossCase kLossCases[] = {
    {"EmptyTableOverStoredMedicines", records(2) + records(3, false), false,
     "offer: Tabela jest pusta. Zapisać pustą tabelę zamiast 2 pozycji z pliku Tavrin.Tbx?"_cp1250},
    {"FewerRowsThanTheLoadRead", records(3001), true,
     "offer: Tabela pokazuje 2999 z 3001 pozycji pliku Tavrin.Tbx. Zapisać tylko 2999?"_cp1250},
    {"EmptyTableOverEmptyRecords", records(3, false), false, ""},
    {"EverythingLoadedShown", records(2999), true, ""},
};

class SaveLossTest : public FormTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(SaveLossTest, AskedAfterTheConfirmationAndOnlyYesSaves) {
  const LossCase& c = GetParam();
  addDescriptionFiles();
  writeFile(dir / "Temp.Tbx", "");
  writeFile(dir / "Tavrin.Tbx", c.recordFile);
  const auto form = startForm();
  if (c.loadFirst) {
    user.offerAnswers = {false};
    form->SpeedButton3Click();
  }
  const std::vector<std::string> asked =
      c.question.empty() ? std::vector<std::string>{kQuestion} : std::vector<std::string>{kQuestion, c.question};
  // The refusal runs first, while the stored file is still untouched, and the second pass shows
  // that the same question returns. Where no question is due, the first pass already saves and the
  // loop ends there.
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "Enter or Escape");
    user.log.clear();
    if (yes) user.offerAnswers = {true};
    form->SButton_WczytajClick();
    EXPECT_EQ(user.log, asked);
    const bool saved = yes || c.question.empty();
    EXPECT_EQ(form->StringGrid1->options(), saved ? kSavedOptions : kBrowseOptions);
    EXPECT_EQ(form->Label8->text(), "..");
    if (!saved) {
      EXPECT_TRUE(readFile(dir / "Tavrin.Tbx") == c.recordFile);
      EXPECT_EQ(readFile(dir / "Temp.Tbx"), "");
      continue;
    }
    EXPECT_EQ(readFile(dir / "Tavrin.Tbx").size(), 2999u * 1034u);
    EXPECT_EQ(readFile(dir / "Temp.Tbx"), readFile(dir / "Tavrin.Tbx"));
    break;
  }
  EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveLossTest, ::testing::ValuesIn(kLossCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kordela::test
