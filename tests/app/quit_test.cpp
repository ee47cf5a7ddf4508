// The end of the program: "konczymy" and the window's close box, with and
// without an import that no save has stored.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QWindow>
#include <functional>
#include <ostream>

#include "form_fixture.h"
#include "platform/cp1250.h"

namespace kordela::test {
namespace {

using Answer = Prompter::Answer;

const std::string kQuestion =
    "yes/no/cancel: Tabela nie jest zapisana w pliku Tavrin.Tbx. Zapisać ją przed zakończeniem?"_cp1250;
constexpr std::size_t kSaved = 2999 * 1034;

// The two ways to end: the exit button, and the close box, whose press the
// window system delivers to the window as a close event.
using Ending = std::function<void(TTavrinForm&)>;
const Ending kExitButton = [](TTavrinForm& form) { form.SpeedButton2->click(); };
const Ending kCloseBox = [](TTavrinForm& form) {
  QCloseEvent event;
  QCoreApplication::sendEvent(form.windowHandle(), &event);
};

class QuitTest : public FormTest {
 protected:
  void SetUp() override {
    form = startWithAllFiles();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    user.chosenFile = dir.write("list.txt", "L1\tLek 1\r\nL2\tLek 2\r\n");
  }
  void import() {
    form->Button2Click();
    user.log.clear();
  }

  std::unique_ptr<TTavrinForm> form;
};

struct QuitCase {
  const char* name;
  bool viaCloseBox;
  bool unsavedImport;
  std::deque<Answer> answers;
  std::vector<std::string> asked;
  bool ends;
  std::size_t recordFileSize;
};

void PrintTo(const QuitCase& c, std::ostream* out) { *out << c.name; }

class QuitAnswerTest : public QuitTest, public ::testing::WithParamInterface<QuitCase> {};

// Yes saves without the save's own confirmation and ends; No ends without
// saving, as the Parts end; Cancel, and Escape, which answers it, keep the
// program running.
TEST_P(QuitAnswerTest, EachAnswerEndsOrKeepsTheProgramAsItSays) {
  const QuitCase& c = GetParam();
  if (c.unsavedImport) import();
  user.log.clear();
  user.choiceAnswers = c.answers;
  (c.viaCloseBox ? kCloseBox : kExitButton)(*form);
  EXPECT_EQ(user.log, c.asked);
  EXPECT_EQ(form->isVisible(), !c.ends);
  EXPECT_EQ(readFile(dir / "Tavrin.Tbx").size(), c.recordFileSize);
  EXPECT_TRUE(reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, QuitAnswerTest,
                         ::testing::Values(QuitCase{"NothingImported", false, false, {}, {}, true, 0},
                                           QuitCase{"NothingImportedCloseBox", true, false, {}, {}, true, 0},
                                           QuitCase{"Yes", false, true, {}, {kQuestion}, true, kSaved},
                                           QuitCase{"YesCloseBox", true, true, {}, {kQuestion}, true, kSaved},
                                           QuitCase{"No", false, true, {Answer::No}, {kQuestion}, true, 0},
                                           QuitCase{"NoCloseBox", true, true, {Answer::No}, {kQuestion}, true, 0},
                                           QuitCase{"Cancel", false, true, {Answer::Cancel}, {kQuestion}, false, 0},
                                           QuitCase{
                                               "CancelCloseBox", true, true, {Answer::Cancel}, {kQuestion}, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuitTest, CancelKeepsEverythingAsItWasAndTheQuestionComesAgain) {
  import();
  user.choiceAnswers = {Answer::Cancel};
  kExitButton(*form);
  ASSERT_TRUE(form->isVisible());
  // The title list is still there: a press on the table still finds its title.
  EXPECT_NO_THROW(form->StringGrid1MouseDown(QPoint(5, 5)));
  user.log.clear();
  user.choiceAnswers = {Answer::No};
  kCloseBox(*form);
  EXPECT_EQ(user.log, std::vector<std::string>{kQuestion});
  EXPECT_FALSE(form->isVisible());
}

// The end waits for a save that completed: one that fails, or that the user
// stops at a question of its own, keeps the program running.
TEST_F(QuitTest, YesEndsOnlyOnceTheSaveCompleted) {
  import();
  std::filesystem::remove(dir / "Tavrin.Tbx");
  std::filesystem::create_directory(dir / "Tavrin.Tbx");  // cannot be written: the save fails
  kExitButton(*form);
  EXPECT_EQ(reports, std::vector<std::string>{"File access denied"});
  EXPECT_TRUE(form->isVisible());

  std::filesystem::remove(dir / "Tavrin.Tbx");
  reports.clear();
  user.log.clear();
  kCloseBox(*form);
  EXPECT_EQ(user.log, (std::vector<std::string>{kQuestion, "message: Plik leków zapisujemy po raz 1-szy"_cp1250}));
  EXPECT_EQ(readFile(dir / "Tavrin.Tbx").size(), kSaved);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(reports.empty());
}

// Only an import that no save or load has since replaced is asked about.
TEST_F(QuitTest, ASaveOrALoadOfEveryImportedRowEndsWithoutAQuestion) {
  import();
  user.answerYes = true;
  form->SButton_WczytajClick();
  user.log.clear();
  kExitButton(*form);
  EXPECT_TRUE(user.log.empty());
  EXPECT_FALSE(form->isVisible());

  // Another start: a load that reads nothing leaves the import unsaved; one
  // that reads the records another program saved replaces it.
  const auto second = startForm();
  second->show();
  second->SpeedButton3Click();  // reads the saved records
  second->Button2Click();       // imports again
  second->SpeedButton3Click();  // the file is at its end: nothing read
  user.log.clear();
  user.choiceAnswers = {Answer::Cancel};
  second->SpeedButton2->click();
  EXPECT_EQ(user.log, std::vector<std::string>{kQuestion});
  {
    RecordStore other;
    DrugTable table;
    table.prepare();
    FakePrompter quiet;
    other.openAtStartup(quiet, quiet);
    other.save(table, quiet);
  }
  second->SpeedButton3Click();
  user.log.clear();
  second->SpeedButton2->click();
  EXPECT_TRUE(user.log.empty());
  EXPECT_FALSE(second->isVisible());
}

}  // namespace
}  // namespace kordela::test
