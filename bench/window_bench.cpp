// The window's answers to the user, timed with the whole window on the
// offscreen platform (unless QT_QPA_PLATFORM says otherwise): a keystroke in
// the search edit that scans a full table and repaints, and a press on a cell
// of the drug grid, a 100 MB one among them, until the grid is repainted.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/tavrin_form.h"
#include "widgets/controls/labeled_edit.h"
#include "widgets/grid/string_grid.h"
#include "yes_to_all.h"

namespace {

namespace fs = std::filesystem;
using namespace kordela;

// A fresh data folder with the sample description files and empty record
// files, the current folder while it lives.
class DataFolder {
 public:
  DataFolder() {
    std::string name = (fs::temp_directory_path() / "kordela-window-bench-XXXXXX").string();
    path_ = ::mkdtemp(name.data());
    previous_ = fs::current_path();
    for (const char* file : {"LekTytul.Tbx", "LekOpisTab.tbx"})
      fs::copy_file(fs::path(KORDELA_SAMPLE_DATA_DIR) / file, path_ / file);
    for (const char* file : {"Temp.Tbx", "Tavrin.Tbx"}) std::ofstream(path_ / file);
    fs::current_path(path_);
  }
  ~DataFolder() {
    fs::current_path(previous_);
    fs::remove_all(path_);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
  fs::path previous_;
};

// The window started in its own data folder, shown.
struct Window {
  Window() : form(user) {
    form.show();
    QApplication::processEvents();
  }
  DataFolder folder;
  YesToAll user;
  TTavrinForm form;
};

// `word` followed by the number, appended rather than prepended, which GCC 12
// takes for overlapping copies (-Wrestrict).
std::string numbered(const char* word, int number) {
  std::string text(word);
  text += std::to_string(number);
  return text;
}

// Typing into the search edit over a full table of which no row matches:
// every keystroke scans all 2999 rows and repaints the window. The keys
// alternate between a letter and Backspace, so that the text always changes.
void BM_KeystrokeWithAFullTable(benchmark::State& state) {
  Window window;
  TTavrinForm& form = window.form;
  DrugTable& table = form.drugTable();
  for (int r = 1; r < table.rowCount(); ++r)
    table.setRow(r, {numbered("A", r), numbered("Substancja ", r), numbered("Nazwa ", r)});
  form.SpeedButton6Click();
  QApplication::processEvents();
  QLineEdit* edit = form.LabeledEdit1->lineEdit();
  QTest::keyClick(edit, Qt::Key_Z);
  bool letter = true;
  for (auto _ : state) {
    QTest::keyClick(edit, letter ? Qt::Key_Z : Qt::Key_Backspace);
    form.repaint();
    letter = !letter;
  }
  if (!form.Label5->text().isEmpty()) state.SkipWithError("a row matched, so not every row was scanned");
}
BENCHMARK(BM_KeystrokeWithAFullTable)->Unit(benchmark::kMillisecond);

// The window after an import of a list whose row 1 holds a 100 MB value in
// column 1; made once, for both presses, and closed before the application.
std::unique_ptr<Window> hugeCellWindow;

Window& windowWithAHugeCell() {
  if (hugeCellWindow) return *hugeCellWindow;
  hugeCellWindow = std::make_unique<Window>();
  const fs::path list = hugeCellWindow->folder.path() / "huge.txt";
  std::ofstream(list, std::ios::binary) << "H\tA" << std::string(100'000'000, 'x') << "\nshort\tvalue\n";
  hugeCellWindow->user.chosenFile = list.string();
  hugeCellWindow->form.Button2Click();
  QApplication::processEvents();
  return *hugeCellWindow;
}

// A left press and its release on the cell of table row `row`, column 1,
// then the grid's repaint: the handlers fill the detail grid, the headline
// and the status bar from the row.
void BM_PressOnACell(benchmark::State& state, int row) {
  Window& window = windowWithAHugeCell();
  StringGrid& grid = *window.form.StringGrid1;
  if (window.form.drugTable().cell(1, 1).size() != 100'000'001) state.SkipWithError("the huge value was not imported");
  const QPoint cell = grid.visualRect(grid.model()->index(row - 1, 0)).center();
  for (auto _ : state) {
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, cell);
    grid.viewport()->repaint();
  }
}
BENCHMARK_CAPTURE(BM_PressOnACell, hugeCell, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PressOnACell, shortCell, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  hugeCellWindow.reset();
  benchmark::Shutdown();
  return 0;
}
