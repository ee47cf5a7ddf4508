#include "store/record_store.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/record_lock.h"
#include "store/drug_record.h"
#include "store/drug_table.h"
#include "store/messages.h"
#include "store/prompter.h"
#include "store/records_read.h"
#include "store/table_growth.h"

namespace kordela {
namespace {

constexpr std::size_t kRecordsPerRead = 256;

bool isMissing(const InOutError& error) { return error.code() == io::kFileNotFound; }

// Creates "Temp.Tbx" empty; after a failure, reports it and tries once more.
void createTempFile(RecordFile& file, SaveObserver& observer) {
  try {
    file.rewrite(RecordStore::kTempFileName);
  } catch (const Error&) {
    observer.creatingTempFileAgain();
    file.rewrite(RecordStore::kTempFileName);
  }
}

// How a save brings the new table into the record file: saveByReplacing or
// saveInPlace.
enum class SaveRoute { Replace, InPlace };

// The record file as a save finds it, checked before anything is emptied.
struct SaveTarget {
  RecordFile file{TDrugRecord::kSize};  // open when the record file exists
  SaveRoute route = SaveRoute::Replace;
};

// Where renaming "Temp.Tbx" over "Tavrin.Tbx" would change what others see
// (a link, another owner, a program that forbids it) or is not allowed, the
// record file is written in place instead.
SaveRoute routeFor(const std::string& recordFile) {
  return replacingKeepsWhatOthersSee(recordFile) ? SaveRoute::Replace : SaveRoute::InPlace;
}

// "Temp.Tbx" is the save's own scratch file: where something other than a
// regular file has its name (a FIFO, a device), the save fails as the import
// does for such a file, before either file is touched.
void requireRegularTempFile() {
  if (whatNameLeadsTo(RecordStore::kTempFileName) == NameLeadsTo::OtherFile) throw InOutError(io::kAccessDenied);
}

// Opens "Tavrin.Tbx" for the save and chooses the route, or throws the file
// error while both files are still untouched.
SaveTarget inspectRecordFile() {
  SaveTarget target;
  target.route = routeFor(RecordStore::kRecordFileName);
  switch (whatNameLeadsTo(RecordStore::kRecordFileName)) {
    case NameLeadsTo::Nothing:
      // Missing: the save creates it in the folder, which must allow that.
      if (!folderAllowsRenaming(".")) throw InOutError(io::kAccessDenied);
      return target;
    case NameLeadsTo::DanglingLink:  // the save creates it through its symbolic link
      return target;
    case NameLeadsTo::OtherFile:
      throw InOutError(io::kAccessDenied);
    case NameLeadsTo::RegularFile:
      break;
  }
  target.file.reset(RecordStore::kRecordFileName);
  return target;
}

// Table rows 1 to the last one, one record each.
std::vector<TDrugRecord> medicineRecords(const DrugTable& table) {
  std::vector<TDrugRecord> records(static_cast<std::size_t>(table.rowCount() - 1));
  for (std::size_t i = 0; i < records.size(); ++i) encodeRow(table, static_cast<int>(i) + 1, records[i]);
  return records;
}

std::string currentFolder() {
  std::error_code ec;
  const auto folder = std::filesystem::current_path(ec);
  return ec ? std::string() : folder.string();
}

}  // namespace

struct RecordStore::SaveStart {
  SaveRoute route;
  FileRights recordFileRights;  // the owner, group and rights the table is saved under
};

RecordStore::RecordStore(std::chrono::milliseconds lockPatience)
    : recordFile_(TDrugRecord::kSize), tempFile_(TDrugRecord::kSize), lockPatience_(lockPatience) {}

void RecordStore::openAtStartup(Prompter& prompter, RecordStoreScreen& screen) {
  openTempFileAtStartup(prompter);
  openRecordFileAtStartup(prompter, screen);
}

void RecordStore::openTempFileAtStartup(Prompter& prompter) {
  try {
    tempFile_.reset(kTempFileName);
  } catch (const Error&) {
    prompter.showMessage(messages::kNoTempFile);
    // Another program's save may be between renaming "Temp.Tbx" away and
    // writing it anew: wait for that save (so far as the patience goes), and
    // empty the file only when it still cannot be opened.
    const auto lock =
        RecordLock::acquire(kRecordFileName, RecordLock::Mode::Exclusive, lockPatience_, RecordLock::Reach::ThisFolder);
    try {
      tempFile_.reset(kTempFileName);
    } catch (const Error&) {
      tempFile_.rewrite(kTempFileName);
    }
  }
}

void RecordStore::openRecordFileAtStartup(Prompter& prompter, RecordStoreScreen& screen) {
  try {
    recordFile_.reset(kRecordFileName);
  } catch (const InOutError& error) {
    // Only a missing record file is created; one that exists but cannot be
    // opened keeps its bytes, and the failure is reported instead.
    if (!isMissing(error)) {
      screen.hideLoadButton();
      throw;
    }
    prompter.showMessage(messages::kNoRecordFile);
    screen.hideLoadButton();
    recordFile_.rewrite(kRecordFileName);
  }
  rememberRecordFile();
}

void RecordStore::rememberRecordFile() {
  recordFolder_ = currentFolder();
  knownRecordFile_ = recordFile_.identity();
}

std::string RecordStore::folderFilePath(const char* name) const {
  return recordFolder_.empty() ? std::string(name) : recordFolder_ + "/" + name;
}

void RecordStore::reopenRecordFileIfChanged() {
  if (!recordFile_.isOpen() || !knownRecordFile_) return;
  const auto now = identityOf(folderFilePath(kRecordFileName));
  if (!now || *now == *knownRecordFile_) return;
  RecordFile current(TDrugRecord::kSize);
  current.reset(folderFilePath(kRecordFileName));
  recordFile_ = std::move(current);
}

std::optional<int> RecordStore::load(DrugTable& table, Prompter& prompter) {
  RecordsRead read;
  {
    const auto lock = RecordLock::acquire(folderFilePath(kRecordFileName), RecordLock::Mode::Shared, lockPatience_);
    if (!lock) {
      prompter.showMessage(messages::kFolderBusy);
      return std::nullopt;
    }
    reopenRecordFileIfChanged();
    if (recordFile_.isOpen()) knownRecordFile_ = recordFile_.identity();
    read = readRecords(recordFile_, table.rowCount() - 1, folderFilePath(kTempFileName));
  }
  const int records = static_cast<int>(read.rows.size());
  if (read.failure) {
    table.takeRows(1, std::move(read.rows));
    std::rethrow_exception(read.failure);
  }
  // Only a Yes to the growth can have made a completed save of that many
  // records, so the table grows to them without asking again.
  const int rowCount =
      read.sameAsTempFile ? records + 1 : askTableGrowth(table, prompter, MedicineSource::RecordFile, records);
  table.takeRows(1, std::move(read.rows), rowCount);
  if (records > 0) loadedRecords_ = records;
  return records;
}

int RecordStore::storedMedicines() {
  int medicines = 0;
  try {
    const FileDescriptor stored = FileDescriptor::open(kRecordFileName, OpenMode::Read);
    std::vector<TDrugRecord> buffer(kRecordsPerRead);
    for (;;) {
      const Transfer got = stored.readFully(recordBytes(std::span(buffer)));
      for (const TDrugRecord& record : std::span(buffer).first(got.bytes / TDrugRecord::kSize))
        medicines += record.holdsAValue() ? 1 : 0;
      if (got.error != 0 || got.bytes < buffer.size() * TDrugRecord::kSize) break;
    }
  } catch (const Error&) {
    // A file that cannot be read is not counted.
  }
  return medicines;
}

bool RecordStore::save(const DrugTable& table, SaveObserver& observer) {
  // One save at a time in the folder, from before "Temp.Tbx" is touched
  // until both files are complete.
  const auto lock = RecordLock::acquire(kRecordFileName, RecordLock::Mode::Exclusive, lockPatience_);
  if (!lock) {
    observer.folderBusy();
    return false;
  }

  const SaveStart start = openFilesForSave(observer);
  const std::vector<TDrugRecord> records = medicineRecords(table);
  const auto bytes = recordBytes(std::span<const TDrugRecord>(records));

  // Either way the new table is complete on disk in "Temp.Tbx" before the
  // record file is touched.
  tempFile_.write(bytes);
  tempFile_.flush();
  if (start.route == SaveRoute::Replace)
    saveByReplacing(bytes, start.recordFileRights, observer);
  else
    saveInPlace(bytes);
  loadedRecords_ = 0;  // the record file holds the rows the table shows
  return true;
}

// Empties "Temp.Tbx", opens "Tavrin.Tbx" (creating it when it is missing) and
// settles the route.
RecordStore::SaveStart RecordStore::openFilesForSave(SaveObserver& observer) {
  requireRegularTempFile();
  SaveTarget target = inspectRecordFile();
  const bool tempFileIsNew = !fileExists(kTempFileName);
  createTempFile(tempFile_, observer);
  if (target.file.isOpen()) {
    recordFile_ = std::move(target.file);
    observer.writing();
  } else {
    observer.savingForTheFirstTime();
    recordFile_.rewrite(kRecordFileName);
  }
  rememberRecordFile();

  // Renamed over the record file, "Temp.Tbx" must take on the record file's
  // owner, group and rights exactly; where it cannot, the save writes in
  // place. Written in place, it keeps its own rights unless it is new.
  const FileRights model = recordFile_.rights();
  if (target.route == SaveRoute::Replace && (tempFile_.rights().owner != model.owner || !tempFile_.takeAccessOf(model)))
    target.route = SaveRoute::InPlace;
  else if (target.route == SaveRoute::InPlace && tempFileIsNew)
    tempFile_.takeAccessOf(model);
  return {target.route, model};
}

// Taken where the folder lets this user rename and "Temp.Tbx" could take on
// the record file's owner, group and rights: "Temp.Tbx", holding the new
// table, is renamed over "Tavrin.Tbx", so that others see the old table or the
// new one at every moment, never a part.
void RecordStore::saveByReplacing(std::span<const char> records, const FileRights& recordFileRights,
                                  SaveObserver& observer) {
  tempFile_.moveTo(kRecordFileName);
  recordFile_ = std::move(tempFile_);
  rememberRecordFile();
  // The temporary file again holds the table as last saved. The table is
  // safe in the record file already, so a failure here is only reported.
  try {
    tempFile_.rewrite(kTempFileName);
    tempFile_.takeAccessOf(recordFileRights);
    tempFile_.write(records);
  } catch (const Error& error) {
    observer.savedButNotInTemp(error.what());
  }
}

// Taken where renaming would change what others see of the record file (a
// symbolic link, a second hard link, another owner, rights "Temp.Tbx" cannot
// take on) or the folder does not allow it: "Tavrin.Tbx" is rewritten from its
// start and cut to the new length, keeping its links, owner and rights, while
// "Temp.Tbx" holds the whole new table.
void RecordStore::saveInPlace(std::span<const char> records) {
  recordFile_.seek(0);
  recordFile_.write(records);
  recordFile_.truncate();
  recordFile_.flush();
  rememberRecordFile();
}

}  // namespace kordela
