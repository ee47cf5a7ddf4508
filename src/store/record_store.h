#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_descriptor.h"
#include "platform/record_file.h"
#include "store/packed_row.h"
#include "store/records_read.h"

namespace kordela {

class DrugTable;
class Prompter;

// What the start-up changes in the window while it runs.
class RecordStoreScreen {
 public:
  virtual ~RecordStoreScreen() = default;
  virtual void hideLoadButton() = 0;
};

// The moments of a save that the user sees. A save asks nothing: it reports
// each moment as it comes, and goes on once the observer returns.
class SaveObserver {
 public:
  virtual ~SaveObserver() = default;
  // Another program kept the folder locked all through the patience; the
  // save wrote nothing.
  virtual void folderBusy() = 0;
  // "Temp.Tbx" could not be emptied; the save makes it once more.
  virtual void creatingTempFileAgain() = 0;
  // There is no "Tavrin.Tbx"; this save creates it.
  virtual void savingForTheFirstTime() = 0;
  // "Tavrin.Tbx" is open, and both files are being written.
  virtual void writing() = 0;
  // The table is safe in "Tavrin.Tbx", but "Temp.Tbx" could not be written
  // again (`error` is the runtime's text); the save still completes.
  virtual void savedButNotInTemp(std::string_view error) = 0;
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
  // The records are read apart from the table; where they are more than its
  // medicine rows, the table grows to them, without a question when
  // "Temp.Tbx" holds the same whole records (the files of a completed save
  // of a grown table), else after the growth question. Returns normally only
  // when all were read; every whole record that arrived before a failure is
  // in the table. Nothing, after a message, when another program kept the
  // folder locked for a save: then nothing was read.
  //
  // When the load would read the record file from its start and finds what
  // an in-place save that never finished leaves (unfinished_save.h), it
  // first recommends the whole table from "Temp.Tbx": Yes reads that, grows
  // the table to it without a further question and writes "Tavrin.Tbx" again
  // from it; No reads the record file as it is.
  std::optional<int> load(DrugTable& table, Prompter& prompter);

  // The records the last load that read any brought in; 0 when there was
  // none since the start or the last completed save.
  int loadedRecords() const noexcept { return loadedRecords_; }
  // The records of "Tavrin.Tbx" in the current directory, which a save would
  // overwrite, that hold a value; 0 when it cannot be read.
  static int storedMedicines();

  // Writes table rows 1 to the last one to "Temp.Tbx" and from there to
  // "Tavrin.Tbx", reporting the moments the user sees to `observer`. Returns
  // true once the table is in "Tavrin.Tbx"; false, having changed nothing,
  // when another program kept the folder locked. Any other failure is
  // thrown; once the save has written anything, a later load then changes
  // no cell until another program writes the record file anew.
  bool save(const DrugTable& table, SaveObserver& observer);

  RecordFile& recordFile() noexcept { return recordFile_; }
  RecordFile& tempFile() noexcept { return tempFile_; }

 private:
  struct SaveStart;  // the route a save takes, and the record file's rights
  SaveStart openFilesForSave(SaveObserver& observer);
  void saveByReplacing(std::span<const char> records, const FileRights& recordFileRights, SaveObserver& observer);
  void saveInPlace(std::span<const char> records);
  void writeInPlace(std::span<const char> records);
  void settleAfterFailedSave() noexcept;
  struct LoadFound;  // the records a load read, or an unfinished save it found
  std::optional<LoadFound> readRecordFile(int medicineRows, bool evenUnfinished);
  std::optional<int> loadFromTempFile(DrugTable& table, Prompter& prompter);
  RecordsRead readTempFile() const;
  std::string repairRecordFile(const std::vector<PackedRow>& rows);
  void openTempFileAtStartup(Prompter& prompter);
  void openRecordFileAtStartup(Prompter& prompter, RecordStoreScreen& screen);
  void rememberRecordFile();
  void reopenRecordFileIfChanged();
  std::string folderFilePath(const char* name) const;

  RecordFile recordFile_;
  RecordFile tempFile_;
  std::chrono::milliseconds lockPatience_;
  // The folder the record file was opened in, and the file as this program
  // last read or wrote it.
  std::string recordFolder_;
  std::optional<FileIdentity> knownRecordFile_;
  int loadedRecords_ = 0;
};

}  // namespace kordela
