#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>
#include <utility>

#include "form_fixture.h"
#include "import/list_import.h"
#include "platform/cp1250.h"
#include "support/qstring_printer.h"
#include "widgets/dialogs/read_progress_dialog.h"

namespace kordela::test {
namespace {

using std::chrono::milliseconds;

// Puts `clock` in place of the steady clock while it lives.
class ScopedClock {
 public:
  explicit ScopedClock(ReadProgressDialog::Clock clock) : previous_(ReadProgressDialog::setClock(std::move(clock))) {}
  ~ScopedClock() { ReadProgressDialog::setClock(previous_); }

 private:
  ReadProgressDialog::Clock previous_;
};

// A clock that moves on by a fixed step every time it is read.
class SteppingClock {
 public:
  explicit SteppingClock(milliseconds step) : step_(step) {}

 private:
  milliseconds step_;
  std::chrono::steady_clock::time_point now_;
  ScopedClock scoped_{[this] { return now_ += step_; }};
};

// What the user saw of the progress dialog, and the press of its button.
struct DialogWatch {
  int timesSeen = 0;
  QString label;
  QString buttonText;
  int maximum = 0;
  int value = 0;
};

class ImportTest : public FormTest {
 protected:
  void SetUp() override {
    form = startWithAllFiles();
    for (int row = 1; row <= 3; ++row) form->drugTable().setRow(row, {"old", std::to_string(row)});
  }

  // A list of `lines` lines of about 40 bytes, chosen in the file dialog.
  void chooseList(int lines) {
    std::string list;
    for (int n = 1; n <= lines; ++n) list += std::to_string(n) + "\tParacetamolum\t500 mg\t20 tabl.\r\n";
    user.chosenFile = dir.write("list.txt", list);
  }

  // Runs the import while a timer looks at the progress dialog whenever the
  // window's events are processed, and presses "Przerwij" when told to.
  DialogWatch importWatchingTheDialog(bool pressStop) {
    DialogWatch watch;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
      auto* dialog = form->findChild<QProgressDialog*>();
      if (dialog == nullptr || !dialog->isVisible()) return;
      ++watch.timesSeen;
      watch.label = dialog->labelText();
      watch.maximum = dialog->maximum();
      watch.value = dialog->value();
      auto* button = dialog->findChild<QPushButton*>();
      if (button == nullptr) return;
      watch.buttonText = button->text();
      if (pressStop) button->click();
    });
    timer.start();
    form->Button2->click();
    return watch;
  }

  std::unique_ptr<TTavrinForm> form;
};

TEST_F(ImportTest, ALongImportShowsTheProgressAndPrzerwijStopsItWithTheTableAsItWas) {
  SteppingClock clock(milliseconds(100));  // half a second after five blocks
  chooseList(50'000);                      // about 2 MB: some thirty blocks

  const DialogWatch watch = importWatchingTheDialog(true);

  EXPECT_EQ(watch.timesSeen, 1);
  EXPECT_EQ(watch.label, " Wczytywanie listy...");
  EXPECT_EQ(watch.buttonText, "Przerwij");
  EXPECT_GT(watch.value, 0);
  EXPECT_LT(watch.value, watch.maximum);
  EXPECT_EQ(form->drugTable().cell(0, 1), "old");
  EXPECT_EQ(form->drugTable().cell(1, 3), "3");
  EXPECT_EQ(form->drugTable().cell(0, 4), "");
  EXPECT_EQ(form->Label8->text(), "..");
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(user.log, (std::vector<std::string>{"choose file"})) << "no overflow message after a stop";
  EXPECT_EQ(form->findChild<QProgressDialog*>(), nullptr) << "the dialog goes with the import";
}

TEST_F(ImportTest, ALongImportThatGoesOnEndsAsAnyImport) {
  SteppingClock clock(milliseconds(100));
  chooseList(50'000);

  const DialogWatch watch = importWatchingTheDialog(false);

  EXPECT_GE(watch.timesSeen, 1);
  EXPECT_EQ(form->drugTable().cell(0, 1), "1");
  EXPECT_EQ(form->drugTable().cell(0, 2999), "2999");
  EXPECT_EQ(form->Label8->text(), "..");
  ASSERT_EQ(user.log.size(), 2u);
  EXPECT_TRUE(user.log[1].starts_with("recommend: Lista ma 50000 pozycji")) << user.log[1];
  EXPECT_EQ(form->findChild<QProgressDialog*>(), nullptr);
}

// A list written as an office suite writes it: UTF-8, with Polish letters,
// "μ" and "≥", which Windows-1250 holds as "µ" and ">=".
constexpr std::string_view kUtf8List = "1\tkaps. mi\xC4\x99kkie\t300 \xCE\xBCg\r\n2\t\xE2\x89\xA5 18 lat\r\n";
const std::string kUtf8Question =
    "recommend: Lista jest zapisana w kodowaniu UTF-8. Zamienić ją, żeby polskie litery wyświetlały się poprawnie i dało się je wyszukać?"_cp1250;

// Enter takes the default button, Yes.
TEST_F(ImportTest, AUtf8ListIsConvertedOnEnterAndTheReplacedCharactersAreCounted) {
  user.chosenFile = dir.write("utf8.txt", kUtf8List);
  form->Button2Click();  // no answer given: the default button, Yes
  EXPECT_EQ(user.log,
            (std::vector<std::string>{
                "choose file", kUtf8Question,
                "message: Znaków bez odpowiednika w Windows-1250: 2 (zamienione na najbliższe znaki lub ?)"_cp1250}));
  EXPECT_EQ(form->drugTable().cell(1, 1), "kaps. miękkie"_cp1250);
  EXPECT_EQ(form->drugTable().cell(2, 1), "300 µg"_cp1250);
  EXPECT_EQ(form->drugTable().cell(1, 2), ">= 18 lat");
  EXPECT_EQ(form->drugTable().cell(0, 3), "old");
  EXPECT_EQ(form->Label8->text(), "..");
}

// No, which Escape answers too, keeps the list's bytes: the saved file holds
// them exactly, as records written out by hand.
TEST_F(ImportTest, AUtf8ListIsTakenByteForByteOnNo) {
  user.chosenFile = dir.write("utf8.txt", kUtf8List);
  user.offerAnswers = {false};
  form->Button2Click();
  EXPECT_EQ(user.log, (std::vector<std::string>{"choose file", kUtf8Question}));
  EXPECT_EQ(form->drugTable().cell(1, 1), "kaps. mi\xC4\x99kkie");
  EXPECT_EQ(form->drugTable().cell(1, 2), "\xE2\x89\xA5 18 lat");

  form->SButton_WczytajClick();
  const auto field = [](std::string_view value, std::size_t capacity) {
    return static_cast<char>(value.size()) + std::string(value) + std::string(capacity - value.size(), ' ');
  };
  const auto record = [&](std::array<std::string_view, 3> values) {
    std::string bytes = field(values[0], 10) + field(values[1], 100) + field(values[2], 255);
    for (const std::size_t capacity : {100, 20, 10, 10, 255, 10, 10, 10, 200, 20, 10}) bytes += field("", capacity);
    return bytes;
  };
  std::string expected = record({"1", "kaps. mi\xC4\x99kkie", "300 \xCE\xBCg"}) +
                         record({"2", "\xE2\x89\xA5 18 lat", ""}) + record({"old", "3", ""});
  for (int row = 4; row <= 2999; ++row) expected += record({"", "", ""});
  EXPECT_TRUE(readFile(dir / "Tavrin.Tbx") == expected);
  EXPECT_TRUE(readFile(dir / "Temp.Tbx") == expected);
}

TEST_F(ImportTest, AWindows1250ListIsNotAskedAbout) {
  user.chosenFile = dir.write("cp1250.txt", "1\tkaps. miękkie\r\n"_cp1250);
  form->Button2Click();
  EXPECT_EQ(user.log, (std::vector<std::string>{"choose file"}));
  EXPECT_EQ(form->drugTable().cell(1, 1), "kaps. miękkie"_cp1250);
}

// A spreadsheet's "CSV UTF-8": the conversion is offered first, then the
// splitting, which Enter (no answer given) takes.
TEST_F(ImportTest, ACsvListIsSplitOnTheDefaultAnswerAfterTheEncodingQuestion) {
  user.chosenFile = dir.write(
      "list.csv", "1,\"Paracetamolum, tabl.\",\"500 mg\"\r\n2,Ibuprofen,\"200 mg, \xC5\xBC\xC3\xB3\xC5\x82ty\"\r\n");
  user.offerAnswers = {true};
  form->Button2Click();
  EXPECT_EQ(
      user.log,
      (std::vector<std::string>{
          "choose file", kUtf8Question,
          "recommend: Lista wygląda na plik CSV (wartości rozdzielone przecinkami). Podzielić ją na kolumny w tym miejscu?"_cp1250}));
  EXPECT_EQ(form->drugTable().cell(1, 1), "Paracetamolum, tabl.");
  EXPECT_EQ(form->drugTable().cell(2, 2), "200 mg, żółty"_cp1250);
  EXPECT_EQ(form->drugTable().cell(0, 3), "old");
  EXPECT_EQ(form->Label8->text(), "..");
}

TEST_F(ImportTest, ACsvListIsReadAsWholeLinesOnNo) {
  user.chosenFile = dir.write("list.csv", "1;Amlodipinum;\"tabl.; 5 mg\"\r\n2;Żelaza siarczan;drażetki\r\n"_cp1250);
  user.offerAnswers = {false};
  form->Button2Click();
  ASSERT_EQ(user.log.size(), 2U);
  EXPECT_TRUE(user.log[1].starts_with("recommend: Lista wygląda na plik CSV (wartości rozdzielone średnikami)"_cp1250));
  EXPECT_EQ(form->drugTable().cell(0, 1), "1;Amlodipinum;\"tabl.; 5 mg\"");
  EXPECT_EQ(form->drugTable().cell(1, 1), "");
  EXPECT_EQ(form->drugTable().cell(0, 2), "2;Żelaza siarczan;drażetki"_cp1250);
}

// The user's thinking over a question is no reading: a short list answered
// slowly shows no progress.
TEST_F(ImportTest, ASlowAnswerToTheEncodingQuestionShowsNoProgress) {
  user.chosenFile = dir.write("utf8.txt", kUtf8List);
  user.offerAnswers = {true};
  // The clock stands still but for the answer, which takes two seconds.
  ScopedClock clock([this] {
    const bool answered =
        std::ranges::any_of(user.log, [](const std::string& entry) { return entry.starts_with("offer:"); });
    return std::chrono::steady_clock::time_point() + (answered ? std::chrono::seconds(2) : std::chrono::seconds(0));
  });

  const DialogWatch watch = importWatchingTheDialog(false);

  EXPECT_EQ(watch.timesSeen, 0);
  EXPECT_EQ(user.log[1], kUtf8Question);
  EXPECT_EQ(form->drugTable().cell(1, 1), "kaps. miękkie"_cp1250);
}

// Telling the encoding counts toward the progress too: a stop while the list
// is first read asks nothing and changes nothing.
TEST_F(ImportTest, PrzerwijWhileTheEncodingIsToldStopsBeforeAnyQuestion) {
  SteppingClock clock(milliseconds(100));
  std::string list;
  for (int n = 1; n <= 50'000; ++n) list += std::to_string(n) + "\tkaps. mi\xC4\x99kkie\r\n";
  user.chosenFile = dir.write("utf8.txt", list);

  const DialogWatch watch = importWatchingTheDialog(true);

  EXPECT_EQ(watch.timesSeen, 1);
  EXPECT_EQ(user.log, (std::vector<std::string>{"choose file"}));
  EXPECT_EQ(form->drugTable().cell(0, 1), "old");
  EXPECT_EQ(form->drugTable().cell(0, 4), "");
  EXPECT_EQ(form->Label8->text(), "..");
  EXPECT_TRUE(reports.empty());
}

TEST_F(ImportTest, AShortImportShowsNoProgress) {
  chooseList(3);  // the steady clock: a few microseconds

  const DialogWatch watch = importWatchingTheDialog(true);

  EXPECT_EQ(watch.timesSeen, 0);
  EXPECT_EQ(form->drugTable().cell(0, 1), "1");
  EXPECT_EQ(form->Label8->text(), "..");
}

TEST_F(ImportTest, RunningOutOfMemoryIsReportedAndLeavesTheTable) {
  chooseList(100);
  ScopedStagingLimit limit(50 * PackedRow::allocationSize({"1", "Paracetamolum", "500 mg", "20 tabl."}));

  form->Button2->click();

  EXPECT_EQ(reports, (std::vector<std::string>{"Out of memory"}));
  EXPECT_EQ(form->drugTable().cell(0, 1), "old");
  EXPECT_EQ(form->drugTable().cell(0, 4), "");
  EXPECT_EQ(form->Label8->text(), "czekaj");
  EXPECT_TRUE(form->SButton_Wczytaj->isVisibleTo(form.get()));

  chooseList(2);
  form->Button2->click();  // the program goes on
  EXPECT_EQ(form->drugTable().cell(0, 2), "2");
  EXPECT_EQ(form->Label8->text(), "..");
}

}  // namespace
}  // namespace kordela::test
