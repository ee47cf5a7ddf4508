#include <malloc.h>

#include "platform/free_memory.h"

namespace kordela {

// The C runtime's heap hands its unused pages back to Windows.
void returnFreedMemory() noexcept { ::_heapmin(); }

}  // namespace kordela
