// Another program that holds the lock of a record file for a while:
//   lock_holder PATH exclusive|shared MILLISECONDS
// It writes "locked" once it holds the lock, then holds it that long.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/record_lock.h"

int main(int argc, char** argv) {
  using kordela::RecordLock;
  if (argc != 4) return 2;
  const auto mode = std::string(argv[2]) == "exclusive" ? RecordLock::Mode::Exclusive : RecordLock::Mode::Shared;
  const auto lock = RecordLock::acquire(argv[1], mode, std::chrono::seconds(5));
  if (!lock || !lock->holdsLock()) return 1;
  std::printf("locked\n");
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(argv[3])));
  return 0;
}
