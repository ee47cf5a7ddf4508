#pragma once

#include <string>
#include <string_view>

#include "platform/record_file.h"

namespace kordela {

class DrugTable;
class Prompter;

// What the record operations change in the window while they run.
class RecordStoreScreen {
 public:
  virtual ~RecordStoreScreen() = default;
  virtual void hideLoadButton() = 0;
  virtual void setBusyCaption(std::string_view caption) = 0;
};

// The stored drug table: "Tavrin.Tbx" (the record file) and "Temp.Tbx"
// (the temporary file that receives every save first), both files of
// TDrugRecord opened by bare name in the current directory.
class RecordStore {
 public:
  static constexpr const char* kRecordFileName = "Tavrin.Tbx";
  static constexpr const char* kTempFileName = "Temp.Tbx";

  RecordStore();

  // Start-up: opens "Temp.Tbx" or creates it after a message, then
  // "Tavrin.Tbx", creating it after a message only when it is missing.
  void openAtStartup(Prompter& prompter, RecordStoreScreen& screen);
  void openTempFileAtStartup(Prompter& prompter);
  void openRecordFileAtStartup(Prompter& prompter, RecordStoreScreen& screen);

  // Reads every record from the record file's current position to its end
  // into table rows 1 onwards. Returns normally only when all were read, with
  // the number of records read.
  int load(DrugTable& table);

  // Asks for confirmation, then writes rows 1 to 2999 to "Temp.Tbx" and
  // replaces "Tavrin.Tbx" with it in one step. Returns false when the user
  // did not answer Yes (nothing changed).
  bool save(DrugTable& table, Prompter& prompter, RecordStoreScreen& screen);

  RecordFile& recordFile() noexcept { return recordFile_; }
  RecordFile& tempFile() noexcept { return tempFile_; }

 private:
  RecordFile recordFile_;
  RecordFile tempFile_;
};

}  // namespace kordela
