#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/file_descriptor.h"
#include "platform/record_file.h"

namespace kordela {

class DrugTable;
class Prompter;

// What the record operations change in the window while they run.
class RecordStoreScreen {
 public:
  virtual ~RecordStoreScreen() = default;
  virtual void hideLoadButton() = 0;
  // Busy while a save writes the files; idle again once it is complete.
  virtual void setBusy(bool busy) = 0;
};

// The stored drug table: "Tavrin.Tbx" (the record file) and "Temp.Tbx"
// (the temporary file that receives every save first), both files of
// TDrugRecord opened by bare name in the current directory. Other programs
// may share both files; a save locks their folder exclusively and a load
// shares that lock.
class RecordStore {
 public:
  static constexpr const char* kRecordFileName = "Tavrin.Tbx";
  static constexpr const char* kTempFileName = "Temp.Tbx";
  // How long a save or load waits for another program's save to end.
  static constexpr std::chrono::milliseconds kLockPatience{5000};

  explicit RecordStore(std::chrono::milliseconds lockPatience = kLockPatience);

  // Start-up: opens "Temp.Tbx" or creates it after a message, then
  // "Tavrin.Tbx", creating it after a message only when it is missing.
  void openAtStartup(Prompter& prompter, RecordStoreScreen& screen);

  // Reads every record from the record file's current position to its end
  // into table rows 1 onwards, and returns how many it read. When another
  // program has replaced or rewritten the record file since this one last
  // read or wrote it, the file is opened again and read from its start.
  // Returns normally only when all were read; every whole record that
  // arrived before a failure is in the table. Nothing, after a message, when
  // another program kept the folder locked for a save: then nothing was read.
  std::optional<int> load(DrugTable& table, Prompter& prompter);

  // Asks for confirmation, then writes rows 1 to 2999 to "Temp.Tbx" and
  // from there to "Tavrin.Tbx". Returns false when the user did not answer
  // Yes or another program kept the folder locked (nothing changed).
  bool save(DrugTable& table, Prompter& prompter, RecordStoreScreen& screen);

  RecordFile& recordFile() noexcept { return recordFile_; }
  RecordFile& tempFile() noexcept { return tempFile_; }

 private:
  void openTempFileAtStartup(Prompter& prompter);
  void openRecordFileAtStartup(Prompter& prompter, RecordStoreScreen& screen);
  void rememberRecordFile();
  void reopenRecordFileIfChanged();
  std::string recordFilePath() const;

  RecordFile recordFile_;
  RecordFile tempFile_;
  std::chrono::milliseconds lockPatience_;
  // The folder the record file was opened in, and the file as this program
  // last read or wrote it.
  std::string recordFolder_;
  std::optional<FileIdentity> knownRecordFile_;
};

}  // namespace kordela
