#include <malloc.h>

#include "platform/free_memory.h"

namespace kordela {

// glibc's malloc_trim(0) also releases the free pages between blocks in use,
// not only those at the heap's end.
void returnFreedMemory() noexcept { ::malloc_trim(0); }

}  // namespace kordela
