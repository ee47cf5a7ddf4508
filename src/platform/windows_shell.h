#pragma once

#include <string>

namespace kordela {

// Opens `file` with the program the Windows shell has registered for its kind (its "open" verb), started in the
// working folder `folder`. False where no program is registered for its kind, the file is missing or the program
// did not start.
bool openWithShell(const std::wstring& file, const std::wstring& folder);

}  // namespace kordela
