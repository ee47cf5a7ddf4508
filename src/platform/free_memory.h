#pragma once

namespace kordela {

// Hands the memory the program has freed back to the system. The allocator
// keeps freed blocks for later use, and behind a single block still in use it
// cannot shrink at all; so after a huge import that failed, the program would
// otherwise stay as large as it was at its peak.
void returnFreedMemory() noexcept;

}  // namespace kordela
