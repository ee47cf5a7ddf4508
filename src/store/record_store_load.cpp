// The load of the stored table, and the whole table from "Temp.Tbx" after an
// in-place save that never finished.
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/record_lock.h"
#include "store/drug_record.h"
#include "store/drug_table.h"
#include "store/messages.h"
#include "store/prompter.h"
#include "store/record_store.h"
#include "store/records_read.h"
#include "store/table_growth.h"
#include "store/unfinished_save.h"

namespace kordela {

// What a load found under the lock: either the records it read, or, before
// reading anything, what an unfinished in-place save leaves.
struct RecordStore::LoadFound {
  bool unfinishedSave = false;
  RecordsRead records;
};

std::optional<int> RecordStore::load(DrugTable& table, Prompter& prompter) {
  auto found = readRecordFile(table.rowCount() - 1, false);
  if (found && found->unfinishedSave) {
    if (prompter.recommend(messages::kUnfinishedSave)) return loadFromTempFile(table, prompter);
    found = readRecordFile(table.rowCount() - 1, true);  // No: the record file as it is
  }
  if (!found) {
    prompter.showMessage(messages::kFolderBusy);
    return std::nullopt;
  }
  RecordsRead& read = found->records;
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

// Under the shared lock. Before a reading from the record file's start, what
// an unfinished in-place save leaves is told apart, unless `evenUnfinished`.
// Nothing when another program kept the lock for a save.
std::optional<RecordStore::LoadFound> RecordStore::readRecordFile(int medicineRows, bool evenUnfinished) {
  const auto lock = RecordLock::acquire(folderFilePath(kRecordFileName), RecordLock::Mode::Shared, lockPatience_);
  if (!lock) return std::nullopt;
  reopenRecordFileIfChanged();
  LoadFound found;
  if (recordFile_.isOpen()) {
    const FileIdentity file = recordFile_.identity();
    knownRecordFile_ = file;
    if (!evenUnfinished && recordFile_.position() == 0 &&
        unfinishedSaveLeft(file.size, folderFilePath(kTempFileName))) {
      found.unfinishedSave = true;
      return found;
    }
  }
  found.records = readRecords(recordFile_, medicineRows, folderFilePath(kTempFileName));
  return found;
}

// The whole table from "Temp.Tbx", grown to its records without a question,
// and "Tavrin.Tbx" written again from it, all under the lock of a save. A
// failure to read "Temp.Tbx" changes nothing; one to write "Tavrin.Tbx" is
// only told, as the table is whole in "Temp.Tbx" still.
std::optional<int> RecordStore::loadFromTempFile(DrugTable& table, Prompter& prompter) {
  RecordsRead read;
  bool stillUnfinished = false;
  std::string notRepaired;
  {
    const auto lock = RecordLock::acquire(folderFilePath(kRecordFileName), RecordLock::Mode::Exclusive, lockPatience_);
    if (!lock) {
      prompter.showMessage(messages::kFolderBusy);
      return std::nullopt;
    }
    reopenRecordFileIfChanged();
    stillUnfinished =
        recordFile_.isOpen() && unfinishedSaveLeft(recordFile_.identity().size, folderFilePath(kTempFileName));
    if (stillUnfinished) {
      read = readTempFile();
      notRepaired = repairRecordFile(read.rows);
    }
  }
  // Another program saved while the question was open: its table loads as any other.
  if (!stillUnfinished) return load(table, prompter);
  const int records = static_cast<int>(read.rows.size());
  table.takeRows(1, std::move(read.rows), records + 1);
  loadedRecords_ = records;
  if (!notRepaired.empty()) prompter.showMessage(std::string(messages::kLoadedButNotRepaired) + notRepaired);
  return records;
}

// Every record of "Temp.Tbx" in the record file's folder, or the failure
// that stopped the reading.
RecordsRead RecordStore::readTempFile() const {
  RecordFile temp(TDrugRecord::kSize);
  temp.reset(folderFilePath(kTempFileName), OpenMode::ReadWithoutWaiting, LinkInPlace::Refuse);
  RecordsRead read = readRecords(temp, INT_MAX, {});
  if (read.failure) std::rethrow_exception(read.failure);
  return read;
}

// Writes `rows` into the record file in place, as an in-place save does.
// Returns the failure's text, empty when the file is whole.
std::string RecordStore::repairRecordFile(const std::vector<PackedRow>& rows) {
  std::vector<TDrugRecord> records(rows.size());
  for (std::size_t i = 0; i < records.size(); ++i) records[i] = encodedRecord(rows[i]);
  try {
    writeInPlace(recordBytes(std::span<const TDrugRecord>(records)));
    knownRecordFile_ = recordFile_.identity();
    return {};
  } catch (const Error& error) {
    settleAfterFailedSave();
    return error.what();
  }
}

}  // namespace kordela
