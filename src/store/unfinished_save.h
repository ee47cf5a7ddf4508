#pragma once

#include <cstdint>
#include <string>

namespace kordela {

// How a load knows an in-place save that never finished.
//
// A save that writes "Tavrin.Tbx" where it lies (a symbolic link, a second
// hard link, a folder this user may not rename in, a system that renames
// nothing over an open file) has the whole new table
// on the disk in "Temp.Tbx" first. Then, before it writes the first record
// into "Tavrin.Tbx", it gives the file a length of one byte past the whole
// new table, a length that no completed save leaves (a completed save leaves
// whole records only); only its last step cuts the file to the table's
// length. A save killed, or failed on a full disk, anywhere in between thus
// leaves "Tavrin.Tbx" exactly one byte longer than "Temp.Tbx", and
// "Temp.Tbx" whole records. Both must agree: a record file that merely ends
// in a stray byte, beside a "Temp.Tbx" of any other length, is loaded as it
// is. The mark needs no file of its own, so it also works where the user may
// not create files, and the record files keep their bare format.

// The length "Tavrin.Tbx" has while an in-place save writes `tableBytes`
// into it.
constexpr std::uint64_t unfinishedSaveLength(std::uint64_t tableBytes) noexcept { return tableBytes + 1; }

// Whether a record file of `recordFileSize` bytes and "Temp.Tbx" at
// `tempPath` are what an unfinished in-place save leaves: "Temp.Tbx" a
// regular file (not reached through a symbolic link) of one or more whole
// records, and the record file one byte longer. Reading "Temp.Tbx" never
// fails here; a file that cannot be read is no such sign.
bool unfinishedSaveLeft(std::uint64_t recordFileSize, const std::string& tempPath) noexcept;

}  // namespace kordela
