#include "platform/sys_calls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

namespace kordela {
namespace {

int realOpen(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

const SysCalls kReal{realOpen,    ::read,  ::write,  ::fsync,  ::rename, ::fstat,
                     ::ftruncate, ::flock, ::fchmod, ::fchown, ::access};
SysCalls current = kReal;

}  // namespace

const SysCalls& sysCalls() noexcept { return current; }
const SysCalls& realSysCalls() noexcept { return kReal; }

ScopedSysCalls::ScopedSysCalls(const SysCalls& calls) : previous_(current) { current = calls; }
ScopedSysCalls::~ScopedSysCalls() { current = previous_; }

}  // namespace kordela
