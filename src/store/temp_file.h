#pragma once

namespace kordela {

class RecordFile;

// "Temp.Tbx" is the program's own scratch file: it is never opened through a
// symbolic link, which could lead the table into a file elsewhere (and widen
// that file's rights, or make "Tavrin.Tbx" the link after a rename).

// Opens the existing "Temp.Tbx" in the current directory; a link in its
// place is refused with "File access denied".
void openTempFile(RecordFile& file);
// Creates "Temp.Tbx" empty as a file of the current directory itself: a link
// in its place is removed first, and where the folder does not allow that the
// failure ("File access denied") is thrown before anything is written.
void rewriteTempFile(RecordFile& file);

}  // namespace kordela
