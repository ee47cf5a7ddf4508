/*
 * Opens or empties the scratch file under its fixed name, refusing a link in both cases.
 */
#include "store/temp_file.h"

#include "platform/file_names.h"
#include "platform/record_file.h"
#include "store/record_store.h"

namespace kordela {

void openTempFile(RecordFile& file) {
  file.reset(RecordStore::kTempFileName, OpenMode::ReadWrite, LinkInPlace::Refuse);
}

void rewriteTempFile(RecordFile& file) {
  if (isSymbolicLink(RecordStore::kTempFileName)) {
    file.close();
    removeName(RecordStore::kTempFileName);
  }
  // Refuse still covers a link that appears after the check above.
  file.rewrite(RecordStore::kTempFileName, LinkInPlace::Refuse);
}

}  // namespace kordela
