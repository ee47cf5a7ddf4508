/*
 * Supplies the table of real POSIX calls.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

#include "platform/sys_calls.h"

namespace kordela {
namespace {

// The system's open is variadic, so its address does not fit the three-argument pointer in the
// table.
int realOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

constexpr SysCalls kReal{realOpen,    ::read,  ::write,  ::fsync,  ::rename, ::fstat,
                         ::ftruncate, ::flock, ::fchmod, ::fchown, ::access, ::unlink};

}  // namespace

const SysCalls& realSysCalls() noexcept { return kReal; }

}  // namespace kordela
