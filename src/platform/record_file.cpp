#include "platform/record_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "platform/errors.h"
#include "platform/sys_calls.h"

namespace kordela {
namespace {

[[noreturn]] void throwErrno(int err, const std::string& path) {
  throw inOutErrorFromErrno(err, path);
}

int openOrThrow(const std::string& name, int flags) {
  const int fd = sysCalls().open(name.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) throwErrno(errno, name);
  return fd;
}

}  // namespace

RecordFile::RecordFile(std::size_t recordSize) : recordSize_(recordSize) {}

RecordFile::~RecordFile() { close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : recordSize_(other.recordSize_),
      fd_(std::exchange(other.fd_, -1)),
      position_(other.position_),
      name_(std::move(other.name_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    close();
    recordSize_ = other.recordSize_;
    fd_ = std::exchange(other.fd_, -1);
    position_ = other.position_;
    name_ = std::move(other.name_);
  }
  return *this;
}

void RecordFile::reset(const std::string& name) {
  close();
  fd_ = openOrThrow(name, O_RDWR);
  struct stat info {};
  if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
    close();
    throw InOutError(io::kAccessDenied);
  }
  name_ = name;
}

void RecordFile::rewrite(const std::string& name) {
  close();
  fd_ = openOrThrow(name, O_RDWR | O_CREAT | O_TRUNC);
  name_ = name;
}

void RecordFile::close() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  position_ = 0;
}

std::int64_t RecordFile::recordCount() const {
  if (!isOpen()) throw InOutError(io::kFileNotOpen);
  struct stat info {};
  if (::fstat(fd_, &info) != 0) throwErrno(errno, name_);
  return info.st_size / static_cast<std::int64_t>(recordSize_);
}

std::int64_t RecordFile::position() const {
  if (!isOpen()) throw InOutError(io::kFileNotOpen);
  return position_;
}

bool RecordFile::eof() const { return position() >= recordCount(); }

std::size_t RecordFile::readSome(std::span<char> buffer) {
  if (!isOpen()) throw InOutError(io::kFileNotOpen);
  const std::size_t wanted = buffer.size() / recordSize_ * recordSize_;
  if (::lseek(fd_, position_ * static_cast<off_t>(recordSize_), SEEK_SET) < 0) throwErrno(errno, name_);
  std::size_t got = 0;
  while (got < wanted) {
    const ssize_t n = sysCalls().read(fd_, buffer.data() + got, wanted - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      throwErrno(errno, name_);
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  const std::size_t records = got / recordSize_;
  position_ += static_cast<std::int64_t>(records);
  return records;
}

void RecordFile::read(std::span<char> buffer) {
  if (readSome(buffer) < buffer.size() / recordSize_) throw InOutError(io::kReadBeyondEnd);
}

void RecordFile::write(std::span<const char> records) {
  if (!isOpen()) throw InOutError(io::kFileNotOpen);
  if (::lseek(fd_, position_ * static_cast<off_t>(recordSize_), SEEK_SET) < 0) throwErrno(errno, name_);
  std::size_t done = 0;
  int failure = 0;
  while (done < records.size()) {
    const ssize_t n = sysCalls().write(fd_, records.data() + done, records.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      failure = errno;
      break;
    }
    if (n == 0) {
      failure = ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  position_ += static_cast<std::int64_t>(done / recordSize_);
  if (failure != 0) throwErrno(failure, name_);
}

void RecordFile::seek(std::int64_t record) {
  if (!isOpen()) throw InOutError(io::kFileNotOpen);
  position_ = std::min(std::max<std::int64_t>(record, 0), recordCount());
}

void RecordFile::flush() {
  if (!isOpen()) throw InOutError(io::kFileNotOpen);
  if (sysCalls().fsync(fd_) != 0) throwErrno(errno, name_);
}

void replaceFile(const std::string& from, const std::string& to) {
  if (sysCalls().rename(from.c_str(), to.c_str()) != 0) throwErrno(errno, to);
  std::string folder = std::filesystem::path(to).parent_path().string();
  if (folder.empty()) folder = ".";
  const int dir = openOrThrow(folder, O_RDONLY | O_DIRECTORY);
  const int synced = sysCalls().fsync(dir);
  const int err = errno;
  ::close(dir);
  if (synced != 0) throwErrno(err, folder);
}

}  // namespace kordela
