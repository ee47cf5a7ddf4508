/*
 * Reads regular files in two ways: block by block through an InputFile, or as one string of
 * limited length. Both rest on readFully, whose result can carry bytes and an error together.
 */
#include "platform/input_file.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/errors.h"

namespace kordela {

InputFile::InputFile(const std::string& path)
    : file_(openRegularFile(path, OpenMode::ReadWithoutWaiting)), size_(file_.size()) {}

std::size_t InputFile::readSome(std::span<char> buffer) {
  if (!file_.isOpen()) throw InOutError(io::kFileNotOpen);
  // The exchange clears the stored error, so it is thrown once and a further call reads again.
  if (const int err = std::exchange(pendingError_, 0)) throwFileError(err, file_.path());
  const Transfer got = file_.readFully(buffer);
  if (got.error != 0) {
    if (got.bytes == 0) throwFileError(got.error, file_.path());
    // The bytes that did arrive are returned first, and the error waits for the next call.
    pendingError_ = got.error;
  }
  return got.bytes;
}

void InputFile::rewind() {
  if (!file_.isOpen()) throw InOutError(io::kFileNotOpen);
  pendingError_ = 0;
  file_.seekTo(0);
}

void InputFile::close() noexcept { file_.close(); }

std::string readWholeFile(const std::string& name) {
  FileDescriptor file;
  try {
    file = InputFile::openRegularFile(name, OpenMode::ReadKeepingWritersOut);
  } catch (const InOutError&) {
    throw FileOpenError(name);
  }
  std::string text;
  char block[64 * 1024];
  while (text.size() < kWholeFileLimit) {
    // Trims the last block to the limit; 1 MiB takes 16 full blocks of 64 KiB.
    const auto wanted = std::span(block).first(std::min(sizeof block, kWholeFileLimit - text.size()));
    const Transfer got = file.readFully(wanted);
    text.append(block, got.bytes);
    if (got.error != 0) throwFileError(got.error, name);
    // A short block without an error means the file has ended.
    if (got.bytes < wanted.size()) break;
  }
  return text;
}

}  // namespace kordela
