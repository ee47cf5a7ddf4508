#include "store/record_store.h"

#include <algorithm>
#include <vector>

#include "platform/errors.h"
#include "platform/prompter.h"
#include "store/drug_record.h"
#include "store/drug_table.h"

namespace kordela {
namespace {

// Windows-1250 texts of the record file's messages.
constexpr std::string_view kNoTempFileMessage = " Brak pliku Temp.Tbx, utworz\xEA nowy";
constexpr std::string_view kNoRecordFileMessage =
    " Brak pliku lek\xF3w refundowanych, wczytaj po raz 1-szy, funkcja serwis";
constexpr std::string_view kFirstSaveMessage = " Plik lek\xF3w zapisujemy po raz 1-szy";
constexpr std::string_view kConfirmSaveQuestion =
    "UWAGA! je\xBF" "eli mam zapisac tabele do pliku, kliknij Ok";
constexpr std::string_view kBusyCaption = "czekaj";
constexpr std::string_view kIdleCaption = "..";

constexpr std::size_t kRecordsPerRead = 256;

bool isMissing(const InOutError& error) { return error.code() == io::kFileNotFound; }

// Creates "Temp.Tbx" empty; after a failure, says so and tries once more.
void createTempFile(RecordFile& file, Prompter& prompter) {
  try {
    file.rewrite(RecordStore::kTempFileName);
  } catch (const Error&) {
    prompter.showMessage(kNoTempFileMessage);
    file.rewrite(RecordStore::kTempFileName);
  }
}

}  // namespace

RecordStore::RecordStore() : recordFile_(TDrugRecord::kSize), tempFile_(TDrugRecord::kSize) {}

void RecordStore::openAtStartup(Prompter& prompter, RecordStoreScreen& screen) {
  openTempFileAtStartup(prompter);
  openRecordFileAtStartup(prompter, screen);
}

void RecordStore::openTempFileAtStartup(Prompter& prompter) {
  try {
    tempFile_.reset(kTempFileName);
  } catch (const Error&) {
    prompter.showMessage(kNoTempFileMessage);
    tempFile_.rewrite(kTempFileName);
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
    prompter.showMessage(kNoRecordFileMessage);
    screen.hideLoadButton();
    recordFile_.rewrite(kRecordFileName);
  }
}

int RecordStore::load(DrugTable& table) {
  std::vector<TDrugRecord> buffer(kRecordsPerRead);
  int row = 1;
  while (!recordFile_.eof()) {
    const auto remaining = static_cast<std::size_t>(recordFile_.recordCount() - recordFile_.position());
    const auto wanted = std::span(buffer).first(std::min(remaining, buffer.size()));
    const std::size_t got = recordFile_.readSome(recordBytes(wanted));
    for (std::size_t i = 0; i < got; ++i) decodeRow(buffer[i], table, row++);
    if (got < wanted.size()) throw InOutError(io::kReadBeyondEnd);
  }
  return row - 1;
}

bool RecordStore::save(DrugTable& table, Prompter& prompter, RecordStoreScreen& screen) {
  if (!prompter.confirm(kConfirmSaveQuestion)) return false;

  createTempFile(tempFile_, prompter);

  try {
    recordFile_.reset(kRecordFileName);
    screen.setBusyCaption(kBusyCaption);
  } catch (const InOutError& error) {
    if (!isMissing(error)) throw;  // an existing record file is never emptied
    prompter.showMessage(kFirstSaveMessage);
    recordFile_.rewrite(kRecordFileName);
  }

  std::vector<TDrugRecord> records(static_cast<std::size_t>(table.rowCount() - 1));
  for (std::size_t i = 0; i < records.size(); ++i) encodeRow(table, static_cast<int>(i) + 1, records[i]);
  const auto bytes = recordBytes(std::span<const TDrugRecord>(records));

  // The new table is complete on disk under the temporary name before it
  // takes the record file's name in one step: the record file always holds
  // either the previous table or the new one.
  tempFile_.write(bytes);
  tempFile_.flush();
  replaceFile(kTempFileName, kRecordFileName);
  recordFile_.reset(kRecordFileName);
  recordFile_.seek(recordFile_.recordCount());

  // The temporary file again holds the table as last saved.
  tempFile_.rewrite(kTempFileName);
  tempFile_.write(bytes);

  screen.setBusyCaption(kIdleCaption);
  table.setOptions(kSavedOptions);
  return true;
}

}  // namespace kordela
