/*
 * Maps record numbers to byte offsets over one FileDescriptor. The position is kept here in
 * records, and reads and writes first seek to position times record size, so they do not rely on
 * where the descriptor was left. Both ways of opening go through close(), which resets the
 * position and drops a read error still held for the next read.
 */
#include "platform/record_file.h"

#include <algorithm>
#include <utility>

#include "platform/errors.h"

namespace kordela {

RecordFile::RecordFile(std::size_t recordSize) : recordSize_(recordSize) {}

void RecordFile::reset(const std::string& name, OpenMode mode, LinkInPlace link) {
  close();
  file_ = FileDescriptor::open(name, mode, link);
}

void RecordFile::rewrite(const std::string& name, LinkInPlace link) {
  close();
  file_ = FileDescriptor::open(name, OpenMode::CreateEmpty, link);
}

void RecordFile::close() noexcept {
  file_.close();
  position_ = 0;
  pendingReadError_ = 0;
}

void RecordFile::requireOpen() const {
  if (!isOpen()) throw InOutError(io::kFileNotOpen);
}

std::int64_t RecordFile::recordCount() const {
  requireOpen();
  return static_cast<std::int64_t>(file_.size() / recordSize_);
}

std::int64_t RecordFile::position() const {
  requireOpen();
  return position_;
}

// At or past the end, because resize() can leave the position beyond the last record.
bool RecordFile::eof() const { return position() >= recordCount(); }

std::size_t RecordFile::readSome(std::span<char> buffer) {
  requireOpen();
  // The held error is cleared as it is thrown, so a further call tries the disk again from the
  // same position.
  if (const int err = std::exchange(pendingReadError_, 0)) throwFileError(err, name());
  file_.seekTo(static_cast<std::uint64_t>(position_) * recordSize_);
  // Rounded down to whole records: with 100-byte records a 250-byte buffer asks for 200 bytes, and
  // if 130 arrive, one record counts and the next read starts at byte 100.
  const Transfer got = file_.readFully(buffer.first(buffer.size() / recordSize_ * recordSize_));
  const std::size_t records = got.bytes / recordSize_;
  if (got.error != 0) {
    if (records == 0) throwFileError(got.error, name());
    pendingReadError_ = got.error;
  }
  position_ += static_cast<std::int64_t>(records);
  return records;
}

void RecordFile::read(std::span<char> buffer) {
  // When this throws, the position has already moved past the records that did arrive.
  if (readSome(buffer) < buffer.size() / recordSize_) throw InOutError(io::kReadBeyondEnd);
}

void RecordFile::write(std::span<const char> records) {
  requireOpen();
  file_.seekTo(static_cast<std::uint64_t>(position_) * recordSize_);
  const Transfer done = file_.writeFully(records);
  // Advanced before the error is thrown, so the position then stands after the last record written
  // whole.
  position_ += static_cast<std::int64_t>(done.bytes / recordSize_);
  if (done.error != 0) throwFileError(done.error, name());
}

void RecordFile::seek(std::int64_t record) {
  requireOpen();
  position_ = std::min(std::max<std::int64_t>(record, 0), recordCount());
}

void RecordFile::truncate() {
  requireOpen();
  file_.truncate(static_cast<std::uint64_t>(position_) * recordSize_);
}

void RecordFile::resize(std::uint64_t bytes) {
  requireOpen();
  file_.truncate(bytes);
}

void RecordFile::flush() {
  requireOpen();
  file_.sync();
}

FileIdentity RecordFile::identity() const {
  requireOpen();
  return file_.identity();
}

}  // namespace kordela
