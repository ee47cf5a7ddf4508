#pragma once

#include <optional>
#include <string>

#include "platform/file_descriptor.h"

namespace kordela {

// What a file name leads to, following symbolic links.
enum class NameLeadsTo {
  Nothing,       // no file has that name
  DanglingLink,  // a symbolic link to a file that does not exist
  RegularFile,
  OtherFile,  // a folder, FIFO, device or socket
};

// Failures other than a missing name throw InOutError.
NameLeadsTo whatNameLeadsTo(const std::string& path);
// Whether the name leads to a file, following symbolic links.
bool fileExists(const std::string& path);
// The identity of the file the name leads to; nothing when there is none.
std::optional<FileIdentity> identityOf(const std::string& path);

// Whether the name itself is a symbolic link (on Windows also a junction or
// another reparse point), wherever it leads.
bool isSymbolicLink(const std::string& path);
// Removes the name from its folder (a link itself, not what it leads to).
// Failures throw InOutError ("File access denied" where the folder does not
// let this user remove it).
void removeName(const std::string& path);

// The full path of the current directory, in the program's own bytes (on
// Windows its Windows-1250 text, as every name the program holds), or empty
// text when it cannot be had.
std::string currentFolder();

// The folder that holds `path`: "." for a bare name.
std::string folderOf(const std::string& path);

// True when this user may create, remove and rename files in `folder`.
bool folderAllowsRenaming(const std::string& folder);

// Whether renaming another file of the folder over `path` changes nothing
// other programs and users see: the folder allows it, and the name is not a
// symbolic link, the file has no other names and belongs to this user; true
// where no file has the name. Never on Windows, which refuses to rename over
// a file that any program holds open.
bool replacingKeepsWhatOthersSee(const std::string& path);

}  // namespace kordela
