/*
 * Checks when the built-in guide opens and what it says. Two tests click the form's help button
 * with no help file in place and read the guide's text. The parameterised test calls openHelp
 * directly with a folder and a callback in the viewer's place, which records the address it is
 * given and answers yes or no. Each test then looks for the guide among the owner's child windows.
 */
#include "app/help.h"

#include <QApplication>
#include <QTextBrowser>
#include <QUrl>
#include <ostream>

#include "app/help_window.h"
#include "app/messages.h"
#include "form_fixture.h"
#include "import/csv_recogniser.h"
#include "import/list_encoding.h"
#include "store/table_growth.h"
#include "widgets/text/display_text.h"

namespace kordela::test {
namespace {

// findChildren returns hidden children too, so the counts below also catch a window that was
// opened and then merely hidden.
QList<HelpWindow*> helpWindowsOf(const QWidget& owner) { return owner.findChildren<HelpWindow*>(); }

class HelpTest : public FormTest {};

TEST_F(HelpTest, WithoutItsFileTheGuideAppearsAndTheProgramGoesOn) {
  const auto form = startWithAllFiles();
  form->show();
  form->SpeedButton1->click();
  // A second click must not add a second guide, hence the count of one below.
  form->SpeedButton1->click();

  const auto windows = helpWindowsOf(*form);
  ASSERT_EQ(windows.size(), 1u);
  const HelpWindow& help = *windows.front();
  EXPECT_TRUE(help.isVisible());
  EXPECT_FALSE(help.isModal());
  EXPECT_EQ(help.windowTitle(), "Kordela - pomoc");
  const QString guide = help.guide()->toPlainText();
  for (const char* section : {"Pierwsze wczytanie listy", "Zapis", "Wczytanie", "Szukanie", "Informacje o leku"})
    EXPECT_TRUE(guide.contains(QString::fromUtf8(section))) << section;

  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  form->SpeedButton6->click();  // the window still answers
  EXPECT_TRUE(shown(form->Panel5));
  EXPECT_TRUE(reports.empty());
}

// The guide quotes the program's questions, so that a change of their texts
// shows here until the guide follows.
TEST_F(HelpTest, TheGuideQuotesEachQuestionAsTheProgramAsksIt) {
  const auto form = startWithAllFiles();
  form->SpeedButton1->click();
  const auto windows = helpWindowsOf(*form);
  ASSERT_EQ(windows.size(), 1u);
  // simplified() turns line breaks and runs of spaces into single spaces, so a question that wraps
  // in the guide still matches.
  const QString guide = windows.front()->guide()->toPlainText().simplified();
  // The growth questions contain their numbers, so the guide has to quote them with 4500 and 2999.
  for (const std::string& question :
       {csvQuestion(FieldSeparator::Semicolon), conversionQuestion(ListEncoding::Utf8),
        tableGrowthQuestion(MedicineSource::List, 4500, 2999),
        tableGrowthQuestion(MedicineSource::RecordFile, 4500, 2999), std::string(messages::kConfirmSave)}) {
    // The questions are Windows-1250 bytes and are decoded before comparing. With both quotation
    // marks included, a guide that quotes only part of a question fails.
    const QString quoted = QString::fromUtf8("„") + fromCp1250(question).trimmed() + QString::fromUtf8("”");
    EXPECT_TRUE(guide.contains(quoted)) << quoted.toStdString();
  }
}

// The first two flags set the scene, the last two are the expected outcome. With the file missing,
// viewerTakesIt has no effect, because the viewer is never asked.
struct ViewerCase {
  const char* name;
  bool fileThere;
  bool viewerTakesIt;
  bool viewerAsked;
  bool guideShown;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
void PrintTo(const ViewerCase& c, std::ostream* out) { *out << c.name; }

class HelpViewerTest : public ::testing::TestWithParam<ViewerCase> {};

TEST_P(HelpViewerTest, TheGuideStandsInForTheViewer) {
  const ViewerCase& c = GetParam();
  TempDir startDir;  // not the current folder: the help file is looked for where the program started
  if (c.fileThere) writeFile(startDir / "TavrinPomoc.hlp", "help");
  QWidget owner;
  std::vector<QUrl> asked;
  openHelp(&owner, startDir.path().string(), [&](const QUrl& document) {
    asked.push_back(document);
    return c.viewerTakesIt;
  });

  if (c.viewerAsked) {
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), QUrl::fromLocalFile(QString::fromStdString(startDir.file("TavrinPomoc.hlp"))));
  } else {
    EXPECT_TRUE(asked.empty());
  }
  const auto windows = helpWindowsOf(owner);
  // The size is compared first, so front() is not reached on an empty list.
  EXPECT_EQ(windows.size() == 1 && windows.front()->isVisible(), c.guideShown);
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpViewerTest,
                         ::testing::Values(ViewerCase{"FileMissing", false, true, false, true},
                                           ViewerCase{"ViewerOpensTheFile", true, true, true, false},
                                           ViewerCase{"NoViewerForTheFile", true, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kordela::test
