#include "store/records_read.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/errors.h"
#include "platform/record_file.h"
#include "store/drug_record.h"

namespace kordela {
namespace {

constexpr std::size_t kRecordsPerRead = 256;

}  // namespace

SameRecordsCheck::SameRecordsCheck(const std::string& tempPath, std::uint64_t recordFileSize) noexcept
    : size_(recordFileSize) {
  try {
    temp_ = FileDescriptor::open(tempPath, OpenMode::ReadWithoutWaiting, LinkInPlace::Refuse);
    same_ = temp_.isRegularFile() && temp_.size() == size_;
  } catch (const Error&) {
    same_ = false;
  }
}

void SameRecordsCheck::compare(std::span<const char> bytes) noexcept {
  if (!same_) return;
  try {
    block_.resize(bytes.size());
  } catch (const std::bad_alloc&) {
    same_ = false;
    return;
  }
  const Transfer got = temp_.readFully(block_);
  same_ = got.bytes == bytes.size() && std::memcmp(block_.data(), bytes.data(), bytes.size()) == 0;
  if (same_)
    compared_ += bytes.size();
  else
    temp_.close();
}

RecordsRead readRecords(RecordFile& file, int medicineRows, const std::string& tempPath) {
  RecordsRead read;
  try {
    // Whether the table must grow to show them all, known before anything
    // is read; only then does it matter whether a save made the files.
    std::optional<SameRecordsCheck> check;
    if (file.recordCount() - file.position() > medicineRows && file.position() == 0)
      check.emplace(tempPath, file.identity().size);
    std::vector<TDrugRecord> buffer(kRecordsPerRead);
    while (!file.eof()) {
      const auto remaining = static_cast<std::size_t>(file.recordCount() - file.position());
      const auto wanted = std::span(buffer).first(std::min(remaining, buffer.size()));
      const std::size_t got = file.readSome(recordBytes(wanted));
      const auto arrived = std::span<const TDrugRecord>(buffer).first(got);
      if (check) check->compare(recordBytes(arrived));
      for (const TDrugRecord& record : arrived) read.rows.push_back(decodedRow(record));
      // Fewer records than asked for: the next read reports the failure that
      // cut this one short, or finds the file's end.
      if (got == 0) throw InOutError(io::kReadBeyondEnd);
    }
    read.sameAsTempFile = check && check->same();
  } catch (...) {
    read.failure = std::current_exception();
  }
  return read;
}

}  // namespace kordela
