/*
 * Builds the POSIX rows: a file without read rights, a FIFO, a socket and an endless device. Each
 * prepare step returns the path to open, and only the FIFO row carries a release.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "support/open_failures.h"

namespace kordela::test {
namespace {

std::string makeFifo(const TempDir& f) {
  const std::string path = f.file("fifo");
  if (::mkfifo(path.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo: " << std::strerror(errno);
  return path;
}

// Opens the FIFO for writing, which lets a reader held by it go.
void writeToFifo(const std::string& path) {
  // With O_NONBLOCK this open fails at once when no reader is waiting, and then there is nothing
  // to let go.
  const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) ::close(writer);
}

std::string makeSocket(const TempDir& f) {
  const std::string path = f.file("socket");
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The copy stops one byte short of the array, so the zeroed struct supplies the terminator.
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    ADD_FAILURE() << "bind: " << std::strerror(errno);
  ::close(fd);  // the socket file stays
  return path;
}

}  // namespace

std::vector<OpenFailure> systemOpenFailures() {
  return {
      {"Unreadable",
       [](const TempDir& f) {
         // The bytes go in before the mode drops to 0, which takes the owner's rights too.
         const std::string path = f.write("locked.txt", "a\n");
         ::chmod(path.c_str(), 0);
         return path;
       },
       "File access denied"},
      {"FifoWithoutWriter", makeFifo, "File access denied", writeToFifo},
      {"Socket", makeSocket, "File access denied"},
      {"EndlessDevice", [](const TempDir&) { return std::string("/dev/zero"); }, "File access denied"},
  };
}

}  // namespace kordela::test
