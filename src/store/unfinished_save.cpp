/*
 * Recognises an interrupted in-place save from the two file lengths alone, without reading a
 * record.
 */
#include "store/unfinished_save.h"

#include "platform/errors.h"
#include "platform/file_descriptor.h"
#include "store/drug_record.h"

namespace kordela {

bool unfinishedSaveLeft(std::uint64_t recordFileSize, const std::string& tempPath) noexcept {
  try {
    const FileDescriptor temp = FileDescriptor::open(tempPath, OpenMode::ReadWithoutWaiting, LinkInPlace::Refuse);
    if (!temp.isRegularFile()) return false;
    const std::uint64_t tableBytes = temp.size();
    // Were records 100 bytes long, a 300-byte temporary file would call for a record file of 301
    // bytes.
    return tableBytes > 0 && tableBytes % TDrugRecord::kSize == 0 && recordFileSize == unfinishedSaveLength(tableBytes);
  } catch (const Error&) {
    return false;
  }
}

}  // namespace kordela
