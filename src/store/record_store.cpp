#include "store/record_store.h"

#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/file_names.h"
#include "platform/record_lock.h"
#include "store/drug_record.h"
#include "store/messages.h"
#include "store/prompter.h"
#include "store/temp_file.h"

namespace kordela {
namespace {

constexpr std::size_t kRecordsPerRead = 256;

bool isMissing(const InOutError& error) { return error.code() == io::kFileNotFound; }

}  // namespace

RecordStore::RecordStore(std::chrono::milliseconds lockPatience)
    : recordFile_(TDrugRecord::kSize), tempFile_(TDrugRecord::kSize), lockPatience_(lockPatience) {}

void RecordStore::openAtStartup(Prompter& prompter, RecordStoreScreen& screen) {
  openTempFileAtStartup(prompter);
  openRecordFileAtStartup(prompter, screen);
}

void RecordStore::openTempFileAtStartup(Prompter& prompter) {
  try {
    openTempFile(tempFile_);
  } catch (const Error&) {
    prompter.showMessage(messages::kNoTempFile);
    // Another program's save may be between renaming "Temp.Tbx" away and
    // writing it anew: wait for that save (so far as the patience goes), and
    // empty the file only when it still cannot be opened.
    const auto lock =
        RecordLock::acquire(kRecordFileName, RecordLock::Mode::Exclusive, lockPatience_, RecordLock::Reach::ThisFolder);
    try {
      openTempFile(tempFile_);
    } catch (const Error&) {
      rewriteTempFile(tempFile_);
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

int RecordStore::storedMedicines() {
  int medicines = 0;
  try {
    const FileDescriptor stored = FileDescriptor::open(kRecordFileName, OpenMode::ReadWithoutWaiting);
    if (!stored.isRegularFile()) return 0;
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

}  // namespace kordela
