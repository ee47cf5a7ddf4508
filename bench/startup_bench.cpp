// From fork to the main window mapped and painted on a real X server (Xvfb),
// then to the drug table painted after "wczytaj do tabeli", clicked as soon
// as the window is painted, then to the process's exit; beside it a bare Qt
// window of the same size as the framework's floor. Each repetition is a
// fresh process (this program started again with --child); the child writes
// its moments, on the same monotonic clock, into a pipe. The folder holds the
// files of a completed save ("Temp.Tbx" the same as "Tavrin.Tbx"), so that a
// record file with more records than the table's rows loads grown without a
// question, as a day's work starts. Each child's peak resident size is
// counted too.
//
// Without DISPLAY the benchmark starts its own Xvfb.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "after_first_paint.h"
#include "app/tavrin_form.h"
#include "platform/cp1250.h"
#include "store/drug_record.h"
#include "store/drug_table.h"
#include "store/record_store.h"
#include "widgets/controls/flat_tool_button.h"
#include "widgets/dialogs/error_report.h"
#include "widgets/dialogs/qt_prompter.h"
#include "widgets/dialogs/qt_translation.h"
#include "widgets/grid/string_grid.h"

namespace {

namespace fs = std::filesystem;
using namespace kordela;

std::string selfPath;

double nowMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

void report(const char* name) {
  std::printf("%s %.1f\n", name, nowMicroseconds());
  std::fflush(stdout);
}

// A child that has not finished in this time ends with a failure rather than hanging the benchmark.
constexpr int kChildTimeoutMs = 10000;

// The bare window: an application and one empty window of the main window's
// size; with a line of text, also what the first use of fonts costs.
int runBareWindow(bool withText) {
  int argc = 1;
  char* argv[] = {selfPath.data(), nullptr};
  QApplication application(argc, argv);
  report("application");
  QTimer::singleShot(kChildTimeoutMs, [] { std::_Exit(3); });
  QWidget window;
  window.setGeometry(35, 35, 1024 - 70, 768 - 70);
  if (withText) (new QLabel(QStringLiteral("Kordela - lokalizacja na li\u015bcie"), &window))->move(8, 8);
  AfterFirstPaint painted(&window, [&] {
    report("painted");
    window.close();
  });
  window.show();
  return application.exec();
}

// The program's own prompter, except that it takes a recommendation (the
// growth question, which the files of a completed save do not ask) as Enter
// does, without showing a box, and says so among the moments.
class GrowingPrompter : public QtPrompter {
 public:
  bool recommend(std::string_view) override {
    report("asked");
    return true;
  }
};

// The program as its main() starts it; "wczytaj do tabeli" is clicked once the window is painted.
int runProgram(const char* folder) {
  fs::current_path(folder);
  int argc = 1;
  char* argv[] = {selfPath.data(), nullptr};
  Application application(argc, argv);
  report("application");
  QTimer::singleShot(kChildTimeoutMs, [] { std::_Exit(3); });
  application.setApplicationName("Kordela - lokalizacja na liscie");
  application.setDesktopFileName("pl.kordela.Kordela");
  QTranslator qtPolish;
  installQtPolish(qtPolish);
  GrowingPrompter prompter;
  TTavrinForm form(prompter);
  report("form");
  prompter.setOwner(&form);
  setErrorReportOwner(&form);
  std::unique_ptr<AfterFirstPaint> tablePainted;
  AfterFirstPaint windowPainted(&form, [&] {
    report("painted");
    tablePainted = std::make_unique<AfterFirstPaint>(form.StringGrid1->viewport(), [&] {
      report("table");
      std::printf("rows %d\n", form.StringGrid1->model()->rowCount());
      form.SpeedButton2->click();  // "konczymy"
    });
    form.SpeedButton3->click();
  });
  form.show();
  return application.exec();
}

// A record file of `records` medicines with values of the sizes a real list has.
void writeRecordFile(const fs::path& file, int records) {
  std::ofstream out(file, std::ios::binary);
  for (int r = 1; r <= records; ++r) {
    TDrugRecord record = TDrugRecord::empty();
    const std::string n = std::to_string(r);
    const std::array<std::string, TDrugRecord::kFields> values{
        "A" + n,
        "Amlodipinum + Valsartanum",
        "Amlodipina Przykładowa "_cp1250 + n + ", tabl. powl., 5+160 mg",
        "28 szt. (2 blist.po 14 szt.)",
        "05909990" + std::string(5 - std::min<std::size_t>(5, n.size()), '0') + n,
        "2023-01-01",
        "3 lata",
        std::string(40 + r % 160, 'x'),
        "45,36",
        "48,63",
        "36,54",
        "We wszystkich zarejestrowanych wskazaniach na dzień wydania decyzji"_cp1250,
        "ryczałt"_cp1250,
        "12,09"};
    for (int k = 0; k < TDrugRecord::kFields; ++k) record.setField(k, values[static_cast<std::size_t>(k)]);
    out.write(record.bytes.data(), record.bytes.size());
  }
}

fs::path prepareFolder(int records) {
  const fs::path folder =
      fs::temp_directory_path() / ("kordela-startup-" + std::to_string(getpid()) + "-" + std::to_string(records));
  fs::create_directories(folder);
  for (const char* name : {"LekTytul.Tbx", "LekOpisTab.tbx"})
    fs::copy_file(fs::path(KORDELA_SAMPLE_DATA_DIR) / name, folder / name, fs::copy_options::overwrite_existing);
  writeRecordFile(folder / RecordStore::kRecordFileName, records);
  fs::copy_file(folder / RecordStore::kRecordFileName, folder / RecordStore::kTempFileName,
                fs::copy_options::overwrite_existing);
  return folder;
}

// The number the child wrote after `name` and a blank, if it wrote one.
std::optional<double> valueSaid(const std::string& said, const std::string& name) {
  for (std::size_t at = said.find(name + " "); at != std::string::npos; at = said.find(name + " ", at + 1))
    if (at == 0 || said[at - 1] == '\n') return std::stod(said.substr(at + name.size() + 1));
  return std::nullopt;
}

// Runs one child and sets the iteration's time to fork to exit; the child's
// moments become counters in milliseconds since the fork, its peak resident
// size over its whole life the counter peak_rss_mb. A child that reports the
// rows its table shows sets the counter rows.
void runChild(benchmark::State& state, std::vector<const char*> arguments, std::vector<std::string> moments) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    state.SkipWithError("pipe");
    return;
  }
  arguments.insert(arguments.begin(), selfPath.c_str());
  arguments.push_back(nullptr);
  const double forked = nowMicroseconds();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    execv(selfPath.c_str(), const_cast<char* const*>(arguments.data()));
    _exit(127);
  }
  close(pipeFds[1]);
  std::string said;
  char chunk[256];
  for (ssize_t got; (got = read(pipeFds[0], chunk, sizeof chunk)) > 0;)
    said.append(chunk, static_cast<std::size_t>(got));
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  const double exited = nowMicroseconds();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    state.SkipWithError("the child failed");
    return;
  }
  if (valueSaid(said, "asked")) {
    state.SkipWithError("the load of a completed save asked a question");
    return;
  }
  for (const std::string& moment : moments) {
    const auto at = valueSaid(said, moment);
    if (!at) {
      state.SkipWithError(("the child did not report " + moment).c_str());
      return;
    }
    state.counters[moment + "_ms"] = (*at - forked) / 1e3;
  }
  if (const auto rows = valueSaid(said, "rows")) state.counters["rows"] = *rows;
  state.counters["exit_ms"] = (exited - forked) / 1e3;
  state.counters["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024;  // ru_maxrss is in KiB
  state.SetIterationTime((exited - forked) / 1e6);
}

void BM_BareWindowForkToPaintedToExit(benchmark::State& state) {
  for (auto _ : state) runChild(state, {"--bare"}, {"application", "painted"});
}
BENCHMARK(BM_BareWindowForkToPaintedToExit)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->Unit(benchmark::kMillisecond);

void BM_BareWindowWithTextForkToPaintedToExit(benchmark::State& state) {
  for (auto _ : state) runChild(state, {"--bare-text"}, {"application", "painted"});
}
BENCHMARK(BM_BareWindowWithTextForkToPaintedToExit)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->Unit(benchmark::kMillisecond);

void BM_ProgramForkToPaintedToTableToExit(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  const fs::path folder = prepareFolder(records);
  const std::vector<std::string> moments{"application", "form", "painted", "table"};
  for (auto _ : state) runChild(state, {"--program", folder.c_str()}, moments);
  fs::remove_all(folder);
}
BENCHMARK(BM_ProgramForkToPaintedToTableToExit)
    ->Arg(2999)
    ->Arg(4343)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->Unit(benchmark::kMillisecond);

// Xvfb on a display number it picks itself; ended with the benchmark.
pid_t startXvfb() {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t server = fork();
  if (server == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char number[32] = {};
  const ssize_t got = read(fds[0], number, sizeof number - 1);
  close(fds[0]);
  if (got <= 0) return -1;
  setenv("DISPLAY", (":" + std::string(number, std::strcspn(number, "\n"))).c_str(), 1);
  return server;
}

}  // namespace

int main(int argc, char** argv) {
  selfPath = fs::canonical("/proc/self/exe").string();
  if (argc == 2 && std::strcmp(argv[1], "--bare") == 0) return runBareWindow(false);
  if (argc == 2 && std::strcmp(argv[1], "--bare-text") == 0) return runBareWindow(true);
  if (argc == 3 && std::strcmp(argv[1], "--program") == 0) return runProgram(argv[2]);
  unsetenv("QT_QPA_PLATFORM");
  pid_t xvfb = -1;
  if (!getenv("DISPLAY")) {
    xvfb = startXvfb();
    if (xvfb < 0) {
      std::fprintf(stderr, "Xvfb did not start\n");
      return 1;
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (xvfb > 0) {
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
  }
  return 0;
}
