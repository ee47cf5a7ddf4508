/*
 * Starts the window on a scratch folder and collects its error reports in a list. Data files are
 * put in place before the form is built.
 */
#include "form_fixture.h"

#include <filesystem>

namespace kordela::test {

FormTest::FormTest() {
  previousReporter_ = setErrorReporter([this](std::string_view what) { reports.emplace_back(what); });
}

// The installed reporter captures this fixture, so it must not stay in force after it.
FormTest::~FormTest() { setErrorReporter(previousReporter_); }

void FormTest::addDescriptionFiles(bool titles, bool descriptions) {
  const std::filesystem::path data = KORDELA_SAMPLE_DATA_DIR;
  // copy_file throws if the target exists, so each file can be added once per folder.
  if (titles) std::filesystem::copy_file(data / "LekTytul.Tbx", dir / "LekTytul.Tbx");
  if (descriptions) std::filesystem::copy_file(data / "LekOpisTab.tbx", dir / "LekOpisTab.tbx");
}

std::unique_ptr<TTavrinForm> FormTest::startForm() {
  return std::make_unique<TTavrinForm>(user, std::chrono::milliseconds(50));
}

std::unique_ptr<TTavrinForm> FormTest::startWithAllFiles() {
  addDescriptionFiles();
  writeFile(dir / "Temp.Tbx", "");
  writeFile(dir / "Tavrin.Tbx", "");
  return startForm();
}

}  // namespace kordela::test
