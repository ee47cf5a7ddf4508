#include "platform/record_file.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/errors.h"
#include "platform/sys_calls.h"

namespace kordela {

RecordFile::RecordFile(std::size_t recordSize) : recordSize_(recordSize) {}

void RecordFile::reset(const std::string& name) {
  close();
  file_ = FileDescriptor::open(name, O_RDWR);
}

void RecordFile::rewrite(const std::string& name) {
  close();
  file_ = FileDescriptor::open(name, O_RDWR | O_CREAT | O_TRUNC);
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
  return file_.status().st_size / static_cast<std::int64_t>(recordSize_);
}

std::int64_t RecordFile::position() const {
  requireOpen();
  return position_;
}

bool RecordFile::eof() const { return position() >= recordCount(); }

std::size_t RecordFile::readSome(std::span<char> buffer) {
  requireOpen();
  if (const int err = std::exchange(pendingReadError_, 0)) throwFileError(err, name());
  file_.seekTo(position_ * static_cast<off_t>(recordSize_));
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
  if (readSome(buffer) < buffer.size() / recordSize_) throw InOutError(io::kReadBeyondEnd);
}

void RecordFile::write(std::span<const char> records) {
  requireOpen();
  file_.seekTo(position_ * static_cast<off_t>(recordSize_));
  const Transfer done = file_.writeFully(records);
  position_ += static_cast<std::int64_t>(done.bytes / recordSize_);
  if (done.error != 0) throwFileError(done.error, name());
}

void RecordFile::seek(std::int64_t record) {
  requireOpen();
  position_ = std::min(std::max<std::int64_t>(record, 0), recordCount());
}

void RecordFile::truncate() {
  requireOpen();
  file_.truncate(position_ * static_cast<off_t>(recordSize_));
}

void RecordFile::flush() {
  requireOpen();
  file_.sync();
}

struct stat RecordFile::status() const {
  requireOpen();
  return file_.status();
}

bool RecordFile::takeAccessOf(const struct stat& model) noexcept {
  if (!isOpen()) return false;
  // Only the group can be handed on; the owner stays the saving user. The
  // group goes first, as changing it may clear the set-id bits.
  struct stat own {};
  if (sysCalls().fstat(file_.get(), &own) != 0) return false;
  const bool group =
      own.st_gid == model.st_gid || sysCalls().fchown(file_.get(), static_cast<uid_t>(-1), model.st_gid) == 0;
  const bool mode = sysCalls().fchmod(file_.get(), model.st_mode & 07777) == 0;
  return group && mode;
}

void RecordFile::moveTo(const std::string& name) {
  requireOpen();
  if (sysCalls().rename(file_.path().c_str(), name.c_str()) != 0) throwFileError(errno, name);
  // Built whole, not assigned "." afterwards: on that assignment GCC 12 warns
  // falsely of an overlapping copy (-Wrestrict).
  const std::string parent = std::filesystem::path(name).parent_path().string();
  const std::string folder = parent.empty() ? std::string(".") : parent;
  FileDescriptor::open(folder, O_RDONLY | O_DIRECTORY).sync();
  file_.renamed(name);
}

}  // namespace kordela
