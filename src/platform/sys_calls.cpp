/*
 * Keeps the table of calls in use; scoped replacements nest, each restoring the table it found.
 */
#include "platform/sys_calls.h"

namespace kordela {
namespace {

SysCalls current = realSysCalls();

}  // namespace

const SysCalls& sysCalls() noexcept { return current; }

ScopedSysCalls::ScopedSysCalls(const SysCalls& calls) : previous_(current) { current = calls; }
ScopedSysCalls::~ScopedSysCalls() { current = previous_; }

}  // namespace kordela
