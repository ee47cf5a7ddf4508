#include <QLabel>

#include "form_fixture.h"
#include "widgets/grid/grid_options.h"
#include "widgets/grid/string_grid.h"

namespace kordela::test {
namespace {

TEST_F(FormTest, OnlyACompletedSaveGivesTheGridTheSavedOptions) {
  const auto form = startWithAllFiles();
  user.answerYes = false;
  form->SButton_WczytajClick();
  EXPECT_EQ(form->StringGrid1->options(), kBrowseOptions);
  user.answerYes = true;
  form->SButton_WczytajClick();
  EXPECT_EQ(form->StringGrid1->options(), kSavedOptions);
}

}  // namespace
}  // namespace kordela::test
