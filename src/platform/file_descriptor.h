#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace kordela {

// How much of a read or write got through, and the system's error number
// that stopped it (0 when it moved everything it was asked to, or a read
// reached the end).
struct Transfer {
  std::size_t bytes = 0;
  int error = 0;
};

// What tells one version of a file from the next: which file it is (its
// volume or device and its number there), its size and the time of its last
// change.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t file = 0;
  std::uint64_t size = 0;
  std::int64_t changed = 0;  // in the system's finest steps

  bool operator==(const FileIdentity&) const = default;
  bool isSameFileAs(const FileIdentity& other) const noexcept { return volume == other.volume && file == other.file; }
};

// How a file is opened. Every file is shared with other programs, which may
// read, write and rename it meanwhile.
enum class OpenMode {
  Read,                   // an existing file, for reading
  ReadWithoutWaiting,     // the same, without waiting for a writer where the name is a FIFO
  ReadKeepingWritersOut,  // ReadWithoutWaiting while others may not write; refused while another writes
  ReadWrite,              // an existing file
  CreateEmpty,            // for reading and writing, created or emptied
  Folder,                 // a folder itself
};

// What an opening does where the name is a symbolic link (on Windows also a
// junction or another reparse point): follow it to its file, or refuse with
// "File access denied", so that a program's own scratch file is never one
// that a link leads to elsewhere.
enum class LinkInPlace { Follow, Refuse };

// The system's handle of an open file (a descriptor or a HANDLE).
using NativeFile = std::intptr_t;
inline constexpr NativeFile kNoFile = -1;

// An open file that is closed when the object goes. The calls that can fail
// on a full or faulty disk go through SysCalls; interrupted calls are retried.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  FileDescriptor(FileDescriptor&& other) noexcept;
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;

  // Opens `path` (not inherited by programs this one starts). A folder is
  // refused with "File access denied" unless `mode` asks for one. Failures
  // throw InOutError; `path` is kept for the texts of later failures.
  static FileDescriptor open(const std::string& path, OpenMode mode, LinkInPlace link = LinkInPlace::Follow);
  // Takes over a file the system opened otherwise (platform internals only).
  static FileDescriptor adopt(NativeFile file, std::string path) noexcept { return {file, std::move(path)}; }

  bool isOpen() const noexcept { return file_ != kNoFile; }
  NativeFile get() const noexcept { return file_; }
  const std::string& path() const noexcept { return path_; }
  void close() noexcept;
  // Records that the open file now has the name `path` (after a rename).
  void renamed(std::string path) { path_ = std::move(path); }

  // Reads until `buffer` is full, the file ends or a read fails.
  Transfer readFully(std::span<char> buffer) const;
  // Writes all of `bytes` unless a write fails; a write that moves nothing
  // counts as a full disk.
  Transfer writeFully(std::span<const char> bytes) const;

  // The following throw InOutError on failure.
  std::uint64_t size() const;
  FileIdentity identity() const;
  // A regular file: no folder, FIFO, device or socket.
  bool isRegularFile() const;
  void seekTo(std::uint64_t offset) const;
  void truncate(std::uint64_t length) const;
  void sync() const;

 private:
  FileDescriptor(NativeFile file, std::string path) noexcept : file_(file), path_(std::move(path)) {}
  NativeFile file_ = kNoFile;
  std::string path_;
};

// Throws the InOutError for a system error number from an operation on `path`.
[[noreturn]] void throwFileError(int err, const std::string& path);

}  // namespace kordela
