/*
 * Plays sequences of toolbar clicks on a freshly started form and compares which buttons and
 * panels are shown with patterns of 'x' and '.'. Each case lists its clicks as functions, applied
 * in order to the same form, so a pattern describes the state after the last one. Separate tests
 * check that opening the detail panel rewrites its label column and that the exit button closes
 * the window without storing a direct change to the table.
 */
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <ostream>

#include "form_fixture.h"
#include "widgets/controls/flat_tool_button.h"
#include "widgets/grid/detail_grid.h"

namespace kordela::test {
namespace {

using Event = std::function<void(TTavrinForm&)>;

const Event kService = [](TTavrinForm& f) { f.SpeedButton4->click(); };
const Event kFirstImport = [](TTavrinForm& f) { f.Button2->click(); };  // the dialog is cancelled
const Event kLoad = [](TTavrinForm& f) { f.SpeedButton3->click(); };
const Event kSave = [](TTavrinForm& f) { f.SButton_Wczytaj->click(); };  // answered No
const Event kDetail = [](TTavrinForm& f) { f.SpeedButton5->click(); };
const Event kSearch = [](TTavrinForm& f) { f.SpeedButton6->click(); };

// Shown state of SpeedButton3, SButton_Wczytaj, SpeedButton5, SpeedButton6 and Panel4,
// then of Panel3 and Panel5.
struct VisibilityCase {
  // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  bool recordFileMissing;
  std::vector<Event> events;
  std::string buttonsAndServicePanel;  // five of 'x' (shown) or '.' (hidden)
  std::string floatingPanels;          // two of 'x' or '.'
};

void PrintTo(const VisibilityCase& c, std::ostream* out) { *out << c.name; }

// The TEST_F tests below share this fixture but have no parameter, so they must not call
// GetParam().
class ToolbarTest : public FormTest, public ::testing::WithParamInterface<VisibilityCase> {
 protected:
  // Marks follow the order of the list passed in, which must match the positions described at
  // VisibilityCase.
  std::string visibility(const std::vector<const QWidget*>& controls) {
    std::string marks;
    for (const QWidget* control : controls) marks += shown(control) ? 'x' : '.';
    return marks;
  }
};

TEST_P(ToolbarTest, VisibilityAfterEvents) {
  const VisibilityCase& c = GetParam();
  addDescriptionFiles();
  writeFile(dir / "Temp.Tbx", "");
  if (!c.recordFileMissing) writeFile(dir / "Tavrin.Tbx", "");
  const auto form = startForm();
  // Makes the save click in kSave end at its confirmation.
  user.answerYes = false;
  for (const Event& event : c.events) event(*form);
  EXPECT_EQ(
      visibility({form->SpeedButton3, form->SButton_Wczytaj, form->SpeedButton5, form->SpeedButton6, form->Panel4}),
      c.buttonsAndServicePanel);
  EXPECT_EQ(visibility({form->Panel3, form->Panel5}), c.floatingPanels);
  EXPECT_TRUE(shown(form->SpeedButton4) && shown(form->SpeedButton1) && shown(form->SpeedButton2));
}

// Without a record file all marks start as '.'. Opening the service panel and importing gives
// ".xxxx": three buttons appear while the panel is still open, and only the load button stays
// hidden. Closing the panel then shows that one too, "xxxx.".
INSTANTIATE_TEST_SUITE_P(
    Events, ToolbarTest,
    ::testing::Values(VisibilityCase{"StartWithRecordFile", false, {}, "x....", ".."},
                      VisibilityCase{"StartWithoutRecordFile", true, {}, ".....", ".."},
                      VisibilityCase{"ServiceOpens", false, {kService}, "....x", ".."},
                      VisibilityCase{"ServiceClosesShowingAllFour", false, {kService, kService}, "xxxx.", ".."},
                      VisibilityCase{"ImportShowsThreeBeforeTheDialog", true, {kService, kFirstImport}, ".xxxx", ".."},
                      VisibilityCase{
                          "ServiceClosedAfterImport", true, {kService, kFirstImport, kService}, "xxxx.", ".."},
                      VisibilityCase{"LoadShowsThree", false, {kLoad}, "xxxx.", ".."},
                      VisibilityCase{"SaveChangesNoButton", false, {kLoad, kSave}, "xxxx.", ".."},
                      VisibilityCase{"DetailOpens", false, {kLoad, kDetail}, "xxxx.", "x."},
                      VisibilityCase{"DetailCloses", false, {kLoad, kDetail, kDetail}, "xxxx.", ".."},
                      VisibilityCase{"SearchReplacesDetail", false, {kLoad, kDetail, kSearch}, "xxxx.", ".x"},
                      VisibilityCase{"DetailReplacesSearch", false, {kLoad, kSearch, kDetail}, "xxxx.", "x."},
                      VisibilityCase{"SearchCloses", false, {kLoad, kSearch, kSearch}, "xxxx.", ".."},
                      VisibilityCase{"DetailStaysOpenUnderService", false, {kLoad, kDetail, kService}, "....x", "x."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolbarTest, TheDetailPanelWritesItsLabelColumnAtEveryOpening) {
  const auto form = startWithAllFiles();
  // Row 3 should read " 4", so this text survives only if opening the panel fails to rewrite the
  // labels.
  form->StringGrid2->setCellText(0, 3, "typed");
  form->SpeedButton5Click();
  // Row n carries the number n + 1, padded to two characters: row 8 is " 9" and row 9 is "10". Row
  // 0 has a caption instead, and rows 14 and 15 stay empty.
  const char* labels[] = {"  Nr kol.", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10", "11", "12", "13", "14"};
  for (int row = 0; row < 14; ++row) EXPECT_EQ(form->StringGrid2->cellText(0, row), labels[row]) << row;
  EXPECT_EQ(form->StringGrid2->cellText(0, 14), "");
  EXPECT_EQ(form->StringGrid2->cellText(0, 15), "");
}

TEST_F(ToolbarTest, ExitClosesTheWindowAndSavesNothing) {
  const auto form = startWithAllFiles();
  // Without this the window would be invisible from the start and the check after the click would
  // prove nothing.
  form->show();
  // A cell set directly is not an import, so the exit asks no question and the log stays empty.
  form->drugTable().setCell(1, 1, "never saved");
  form->SpeedButton2->click();
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(readFile(dir / "Tavrin.Tbx"), "");
  EXPECT_TRUE(user.log.empty());
}

}  // namespace
}  // namespace kordela::test
