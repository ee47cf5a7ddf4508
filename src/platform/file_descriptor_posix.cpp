/*
 * Carries out FileDescriptor's system-dependent calls with POSIX ones. Opening turns the mode into
 * open flags, wraps the new descriptor at once, then checks for a folder and takes a lock if the
 * mode asks for one. Questions about size, identity and kind all go through one fstat helper, so
 * each answer is fresh and concerns the open file, even if its name has since moved. Reads and
 * writes report errors in a Transfer, while the other fallible calls throw.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/errors.h"
#include "platform/file_descriptor.h"
#include "platform/posix_status.h"
#include "platform/sys_calls.h"

namespace kordela {
namespace {

int flagsOf(OpenMode mode) {
  switch (mode) {
    case OpenMode::Read:
      return O_RDONLY;
    case OpenMode::ReadWithoutWaiting:
    case OpenMode::ReadKeepingWritersOut:
      // O_NONBLOCK lets a read-only open of a FIFO return at once instead of waiting until some
      // program opens it for writing.
      return O_RDONLY | O_NONBLOCK;
    case OpenMode::ReadWrite:
      return O_RDWR;
    case OpenMode::CreateEmpty:
      return O_RDWR | O_CREAT | O_TRUNC;
    case OpenMode::Folder:
      return O_RDONLY | O_DIRECTORY;
  }
  return O_RDONLY;
}

int fdOf(NativeFile file) { return static_cast<int>(file); }

}  // namespace

struct stat statusOf(const FileDescriptor& file) {
  struct stat info {};
  if (sysCalls().fstat(fdOf(file.get()), &info) != 0) throwFileError(errno, file.path());
  return info;
}

FileDescriptor FileDescriptor::open(const std::string& path, OpenMode mode, LinkInPlace link) {
  const int noFollow = link == LinkInPlace::Refuse ? O_NOFOLLOW : 0;
  int fd;
  do {
    fd = sysCalls().open(path.c_str(), flagsOf(mode) | noFollow | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  // ELOOP has no runtime meaning in the shared mapping, so it is turned into "File access denied"
  // here, before the general throw.
  if (fd < 0 && noFollow != 0 && errno == ELOOP) throw InOutError(io::kAccessDenied);  // a link in the name's place
  if (fd < 0) throwFileError(errno, path);
  // From here the object owns the descriptor, so a throw from either check below closes it.
  FileDescriptor file(fd, path);
  // A read-only open of a folder succeeds on POSIX, so the refusal has to be made here from the
  // file's status.
  if (mode != OpenMode::Folder && S_ISDIR(statusOf(file).st_mode)) throw InOutError(io::kAccessDenied);
  // Other programs are kept from writing while the file is read: a shared
  // lock, which cooperating writers respect.
  if (mode == OpenMode::ReadKeepingWritersOut && sysCalls().flock(fd, LOCK_SH | LOCK_NB) != 0)
    throwFileError(errno, path);
  return file;
}

void FileDescriptor::close() noexcept {
  if (file_ != kNoFile) ::close(fdOf(file_));
  // Makes a second close, or the destructor after an explicit close, do nothing.
  file_ = kNoFile;
}

Transfer FileDescriptor::readFully(std::span<char> buffer) const {
  Transfer done;
  while (done.bytes < buffer.size()) {
    const ssize_t n = sysCalls().read(fdOf(file_), buffer.data() + done.bytes, buffer.size() - done.bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      done.error = errno;
      break;
    }
    // The end of the file leaves error at 0, so callers recognise it by bytes being less than the
    // buffer's size.
    if (n == 0) break;
    done.bytes += static_cast<std::size_t>(n);
  }
  return done;
}

Transfer FileDescriptor::writeFully(std::span<const char> bytes) const {
  Transfer done;
  while (done.bytes < bytes.size()) {
    const ssize_t n = sysCalls().write(fdOf(file_), bytes.data() + done.bytes, bytes.size() - done.bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of 0 bytes sets no errno; ENOSPC is put in its place, which also ends a loop that
      // would otherwise make no progress.
      done.error = n < 0 ? errno : ENOSPC;
      break;
    }
    done.bytes += static_cast<std::size_t>(n);
  }
  return done;
}

std::uint64_t FileDescriptor::size() const { return static_cast<std::uint64_t>(statusOf(*this).st_size); }

FileIdentity FileDescriptor::identity() const { return identityFromStatus(statusOf(*this)); }

bool FileDescriptor::isRegularFile() const { return S_ISREG(statusOf(*this).st_mode); }

void FileDescriptor::seekTo(std::uint64_t offset) const {
  if (::lseek(fdOf(file_), static_cast<off_t>(offset), SEEK_SET) < 0) throwFileError(errno, path_);
}

void FileDescriptor::truncate(std::uint64_t length) const {
  int result;
  do {
    result = sysCalls().ftruncate(fdOf(file_), static_cast<off_t>(length));
  } while (result != 0 && errno == EINTR);
  if (result != 0) throwFileError(errno, path_);
}

void FileDescriptor::sync() const {
  if (sysCalls().fsync(fdOf(file_)) != 0) throwFileError(errno, path_);
}

}  // namespace kordela
