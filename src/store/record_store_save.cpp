// The save: the whole table into "Temp.Tbx", then into "Tavrin.Tbx" by
// replacing it or by writing it in place.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/record_lock.h"
#include "store/drug_record.h"
#include "store/drug_table.h"
#include "store/record_store.h"
#include "store/temp_file.h"
#include "store/unfinished_save.h"

namespace kordela {
namespace {

// Creates "Temp.Tbx" empty; after a failure, reports it and tries once more.
void createTempFile(RecordFile& file, SaveObserver& observer) {
  try {
    rewriteTempFile(file);
  } catch (const Error&) {
    observer.creatingTempFileAgain();
    rewriteTempFile(file);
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
// (a link, another owner) or is not allowed, and where the system cannot
// rename over a file that is open, the record file is written in place
// instead.
SaveRoute routeFor(const std::string& recordFile) {
  return replacingKeepsWhatOthersSee(recordFile) ? SaveRoute::Replace : SaveRoute::InPlace;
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

// "Temp.Tbx" is the save's own scratch file: where something other than a
// regular file has its name (a FIFO, a device), the save fails as the import
// does for such a file, before either file is touched. A symbolic link in its
// place is not refused here: the save replaces it by a file of the folder.
void requireRegularTempFile() {
  if (!isSymbolicLink(RecordStore::kTempFileName) &&
      whatNameLeadsTo(RecordStore::kTempFileName) == NameLeadsTo::OtherFile)
    throw InOutError(io::kAccessDenied);
}

// Table rows 1 to the last one, one record each.
std::vector<TDrugRecord> medicineRecords(const DrugTable& table) {
  std::vector<TDrugRecord> records(static_cast<std::size_t>(table.rowCount() - 1));
  for (std::size_t i = 0; i < records.size(); ++i) encodeRow(table, static_cast<int>(i) + 1, records[i]);
  return records;
}

}  // namespace

struct RecordStore::SaveStart {
  SaveRoute route;
  FileRights recordFileRights;  // the owner, group and rights the table is saved under
};

bool RecordStore::save(const DrugTable& table, SaveObserver& observer) {
  // One save at a time in the folder, from before "Temp.Tbx" is touched
  // until both files are complete.
  const auto lock = RecordLock::acquire(kRecordFileName, RecordLock::Mode::Exclusive, lockPatience_);
  if (!lock) {
    observer.folderBusy();
    return false;
  }

  const std::vector<TDrugRecord> records = medicineRecords(table);
  const auto bytes = recordBytes(std::span<const TDrugRecord>(records));
  try {
    const SaveStart start = openFilesForSave(observer);
    // Either way the new table is complete on disk in "Temp.Tbx" before the
    // record file is touched.
    tempFile_.write(bytes);
    tempFile_.flush();
    if (start.route == SaveRoute::Replace)
      saveByReplacing(bytes, start.recordFileRights, observer);
    else
      saveInPlace(bytes);
  } catch (...) {
    settleAfterFailedSave();
    throw;
  }
  loadedRecords_ = 0;  // the record file holds the rows the table shows
  return true;
}

// After a save that failed, neither file is known to hold the table in
// memory, which stays the user's: a later load must not bring the
// old records, or a mix of old and new ones, over it. The record file is
// taken as read to its end, as it now is, so that a load changes no cell
// until another program writes the file anew; a later save starts afresh.
void RecordStore::settleAfterFailedSave() noexcept {
  try {
    if (!recordFile_.isOpen()) return;
    recordFile_.seek(recordFile_.recordCount());
    knownRecordFile_ = recordFile_.identity();
  } catch (const Error&) {
    knownRecordFile_.reset();
  }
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
  // place. Written in place, it takes them on if it is new, and otherwise
  // loses whatever it lets others do beyond the record file: the table is
  // never readable there by anyone the record file keeps out. Where that
  // cannot be done, the save writes nothing.
  const FileRights model = recordFile_.rights();
  if (target.route == SaveRoute::Replace && (tempFile_.rights().owner != model.owner || !tempFile_.takeAccessOf(model)))
    target.route = SaveRoute::InPlace;
  else if (target.route == SaveRoute::InPlace && tempFileIsNew)
    tempFile_.takeAccessOf(model);
  if (target.route == SaveRoute::InPlace && !tempFile_.narrowAccessTo(model)) throw InOutError(io::kAccessDenied);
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
    rewriteTempFile(tempFile_);
    tempFile_.takeAccessOf(recordFileRights);
    tempFile_.write(records);
  } catch (const Error& error) {
    observer.savedButNotInTemp(error.what());
  }
}

// Taken where renaming would change what others see of the record file (a
// symbolic link, a second hard link, another owner, rights "Temp.Tbx" cannot
// take on), the folder does not allow it, or the system cannot rename over
// the open record file: "Tavrin.Tbx" is rewritten from its
// start and cut to the new length, keeping its links, owner and rights, while
// "Temp.Tbx" holds the whole new table.
void RecordStore::saveInPlace(std::span<const char> records) {
  writeInPlace(records);
  rememberRecordFile();
}

// Rewrites the record file where it lies. Until the new table is whole in
// it, the file is one byte longer than the table: the mark by which a later
// load knows a save that never finished (unfinished_save.h). The mark is on
// the disk before the first record is written.
void RecordStore::writeInPlace(std::span<const char> records) {
  recordFile_.resize(unfinishedSaveLength(records.size()));
  recordFile_.flush();
  recordFile_.seek(0);
  recordFile_.write(records);
  recordFile_.truncate();  // at the end of the new records: the file is whole again
  recordFile_.flush();
}

}  // namespace kordela
