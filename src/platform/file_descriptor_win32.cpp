/*
 * Carries out FileDescriptor's system-dependent calls with Windows ones. Each mode becomes a set
 * of CreateFile arguments, and the handle is kept as an integer, INVALID_HANDLE_VALUE being the
 * same -1 as kNoFile. Size and identity come from one query on the open handle. Reads and writes
 * are split into pieces that fit a DWORD and report errors in a Transfer, while the other fallible
 * calls throw with GetLastError's number.
 */
#include <windows.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/errors.h"
#include "platform/file_descriptor.h"
#include "platform/sys_calls.h"
#include "platform/windows_file.h"
#include "platform/windows_text.h"

namespace kordela {
namespace {

// Every file is opened sharing reading, writing and deletion, so that two
// programs read and write it together, and a file this program holds open
// may still be renamed or removed by others; a file read while others may
// not write shares reading only.
struct Opening {
  DWORD access;
  DWORD share;
  DWORD disposition;
  DWORD flags = FILE_ATTRIBUTE_NORMAL;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Sharing works in both directions: with FILE_SHARE_READ alone, the open fails if another handle
// already has write access, and later opens for writing fail while this one lives.
Opening openingFor(OpenMode mode) {
  switch (mode) {
    case OpenMode::Read:
    case OpenMode::ReadWithoutWaiting:
      return {GENERIC_READ, kShareAll, OPEN_EXISTING};
    case OpenMode::ReadKeepingWritersOut:
      return {GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING};
    case OpenMode::ReadWrite:
      return {GENERIC_READ | GENERIC_WRITE, kShareAll, OPEN_EXISTING};
    case OpenMode::CreateEmpty:
      // OPEN_ALWAYS creates a missing file but leaves an existing one's content alone.
      // CREATE_ALWAYS would empty it during the open, before the check for a link could refuse it.
      return {GENERIC_READ | GENERIC_WRITE, kShareAll, OPEN_ALWAYS};
    case OpenMode::Folder:
      // CreateFile gives a handle to a folder only with FILE_FLAG_BACKUP_SEMANTICS.
      return {GENERIC_READ, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS};
  }
  return {GENERIC_READ, kShareAll, OPEN_EXISTING};
}

HANDLE handleOf(NativeFile file) { return reinterpret_cast<HANDLE>(file); }

// The most one ReadFile or WriteFile moves.
constexpr std::size_t kLargestTransfer = std::numeric_limits<DWORD>::max() / 2;

}  // namespace

BY_HANDLE_FILE_INFORMATION informationOf(const FileDescriptor& file) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!::GetFileInformationByHandle(handleOf(file.get()), &information))
    throwFileError(static_cast<int>(::GetLastError()), file.path());
  return information;
}

FileIdentity identityFromInformation(const BY_HANDLE_FILE_INFORMATION& information) noexcept {
  // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
  // With high 1 and low 5 the result is 4294967296 + 5 = 4294967301.
  const auto wide = [](DWORD high, DWORD low) { return static_cast<std::uint64_t>(high) << 32 | low; };
  return {information.dwVolumeSerialNumber, wide(information.nFileIndexHigh, information.nFileIndexLow),
          wide(information.nFileSizeHigh, information.nFileSizeLow),
          static_cast<std::int64_t>(
              wide(information.ftLastWriteTime.dwHighDateTime, information.ftLastWriteTime.dwLowDateTime))};
}

// A folder opened as a file is refused by the system with "access denied".
// A refused link is opened as the link itself, seen to be one and closed
// again, before anything is emptied.
FileDescriptor FileDescriptor::open(const std::string& path, OpenMode mode, LinkInPlace link) {
  const Opening opening = openingFor(mode);
  const DWORD linkFlags = link == LinkInPlace::Refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0;
  const HANDLE handle = sysCalls().createFile(toWide(path).c_str(), opening.access, opening.share, nullptr,
                                              opening.disposition, opening.flags | linkFlags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throwFileError(static_cast<int>(::GetLastError()), path);
  // The handle has an owner from here on, so it is closed if the link check or the truncation
  // below throws.
  FileDescriptor file(reinterpret_cast<NativeFile>(handle), path);
  if (linkFlags != 0 && (informationOf(file).dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
    throw InOutError(io::kAccessDenied);
  // Must stay after the link check; it does the emptying that OPEN_ALWAYS left undone, and the
  // file position ends at 0.
  if (mode == OpenMode::CreateEmpty) file.truncate(0);
  return file;
}

void FileDescriptor::close() noexcept {
  if (file_ != kNoFile) ::CloseHandle(handleOf(file_));
  file_ = kNoFile;
}

Transfer FileDescriptor::readFully(std::span<char> buffer) const {
  Transfer done;
  while (done.bytes < buffer.size()) {
    DWORD got = 0;
    // ReadFile takes its count as a DWORD, so larger buffers need several rounds. If each is
    // filled, 5000000000 bytes are read as 2147483647, 2147483647 and 705032706.
    const auto wanted = static_cast<DWORD>(std::min(buffer.size() - done.bytes, kLargestTransfer));
    if (!sysCalls().readFile(handleOf(file_), buffer.data() + done.bytes, wanted, &got, nullptr)) {
      done.error = static_cast<int>(::GetLastError());
      break;
    }
    // A successful read of 0 bytes is the end of the file, reported with error 0.
    if (got == 0) break;
    done.bytes += got;
  }
  return done;
}

Transfer FileDescriptor::writeFully(std::span<const char> bytes) const {
  Transfer done;
  while (done.bytes < bytes.size()) {
    DWORD wrote = 0;
    const auto wanted = static_cast<DWORD>(std::min(bytes.size() - done.bytes, kLargestTransfer));
    if (!sysCalls().writeFile(handleOf(file_), bytes.data() + done.bytes, wanted, &wrote, nullptr)) {
      done.error = static_cast<int>(::GetLastError());
      break;
    }
    if (wrote == 0) {
      // A write that succeeds but moves nothing leaves no error number to fetch, so a full disk is
      // reported; without this the loop would repeat endlessly.
      done.error = ERROR_DISK_FULL;
      break;
    }
    done.bytes += wrote;
  }
  return done;
}

std::uint64_t FileDescriptor::size() const { return identity().size; }

FileIdentity FileDescriptor::identity() const { return identityFromInformation(informationOf(*this)); }

bool FileDescriptor::isRegularFile() const {
  // The handle's type rules out pipes, consoles and other devices first, and the file information
  // is then asked for disk handles only. Folders are of disk type too, hence the attribute test.
  return ::GetFileType(handleOf(file_)) == FILE_TYPE_DISK &&
         (informationOf(*this).dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void FileDescriptor::seekTo(std::uint64_t offset) const {
  LARGE_INTEGER at;
  at.QuadPart = static_cast<LONGLONG>(offset);
  if (!::SetFilePointerEx(handleOf(file_), at, nullptr, FILE_BEGIN))
    throwFileError(static_cast<int>(::GetLastError()), path_);
}

void FileDescriptor::truncate(std::uint64_t length) const {
  // SetEndOfFile cuts or extends the file at the current position, so the seek must come first. As
  // a side effect the position is left at `length`, unlike with POSIX ftruncate, which does not
  // move it.
  seekTo(length);
  if (!sysCalls().setEndOfFile(handleOf(file_))) throwFileError(static_cast<int>(::GetLastError()), path_);
}

void FileDescriptor::sync() const {
  if (!sysCalls().flushFileBuffers(handleOf(file_))) throwFileError(static_cast<int>(::GetLastError()), path_);
}

}  // namespace kordela
