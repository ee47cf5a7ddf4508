// From the process's start to the main window shown on the offscreen
// platform, with the four data files present and a full record file, and the
// peak memory at that moment. Each repetition is a fresh process (this
// program started again with --child).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/tavrin_form.h"
#include "store/drug_table.h"
#include "store/record_store.h"
#include "yes_to_all.h"
#include "widgets/qt_prompter.h"

namespace {

namespace fs = std::filesystem;
using namespace kordela;

std::string selfPath;

// Seconds since this process started, from the kernel's start time in clock ticks.
double secondsSinceProcessStart() {
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  const char* fields = std::strrchr(text.c_str(), ')') + 2;  // after the command name
  unsigned long long startTicks = 0;
  // Field 22 is the start time; fields counted from 3 after the name.
  std::sscanf(fields, "%*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %llu",
              &startTicks);
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec + now.tv_nsec / 1e9 - static_cast<double>(startTicks) / sysconf(_SC_CLK_TCK);
}

int runChild(const char* folder) {
  fs::current_path(folder);
  int argc = 1;
  char* argv[] = {selfPath.data(), nullptr};
  QApplication application(argc, argv);
  application.setApplicationName("Kordela - lokalizacja na liscie");
  QtPrompter prompter(nullptr);
  TTavrinForm form(prompter);
  form.show();
  while (!form.windowHandle() || !form.windowHandle()->isExposed()) QApplication::processEvents();
  const double seconds = secondsSinceProcessStart();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%f %ld\n", seconds, usage.ru_maxrss);
  return 0;
}

fs::path prepareFolder() {
  const fs::path folder = fs::temp_directory_path() / ("kordela-startup-" + std::to_string(getpid()));
  fs::create_directories(folder);
  for (const char* name : {"LekTytul.Tbx", "LekOpisTab.tbx"})
    fs::copy_file(fs::path(KORDELA_SAMPLE_DATA_DIR) / name, folder / name, fs::copy_options::overwrite_existing);
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  DrugTable table;
  table.prepare();
  for (int r = 1; r < table.rowCount(); ++r)
    table.setRow(r, {"A" + std::to_string(r), "Substancja", "Nazwa, tabl., 10 mg", "30 szt."});
  YesToAll yes;
  RecordStore store;
  store.openAtStartup(yes, yes);
  store.save(table, yes, yes);
  fs::current_path(previous);
  return folder;
}

void BM_StartupToWindowShown(benchmark::State& state) {
  static const fs::path folder = prepareFolder();
  for (auto _ : state) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) state.SkipWithError("pipe");
    const pid_t child = fork();
    if (child == 0) {
      dup2(pipeFds[1], STDOUT_FILENO);
      execl(selfPath.c_str(), selfPath.c_str(), "--child", folder.c_str(), nullptr);
      _exit(127);
    }
    close(pipeFds[1]);
    char answer[128] = {};
    const ssize_t got = read(pipeFds[0], answer, sizeof answer - 1);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    double seconds = 0;
    long peakKilobytes = 0;
    if (got <= 0 || std::sscanf(answer, "%lf %ld", &seconds, &peakKilobytes) != 2) {
      state.SkipWithError("the child reported nothing");
      break;
    }
    state.SetIterationTime(seconds);
    state.counters["peak_MB"] = peakKilobytes / 1024.0;
  }
}
BENCHMARK(BM_StartupToWindowShown)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  selfPath = fs::canonical("/proc/self/exe").string();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return runChild(argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
