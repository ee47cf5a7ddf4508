// Another program that starts in the current folder and saves a table:
//   saver TAG
// Rows 1 to 2999 of its table hold "<TAG><row>" and "Nazwa <row>". It writes
// "started" once its start-up is over, before the save; its exit code is how
// the run ended (RunEnd). Its writes move 1 KiB each, so that a save lasts
// long enough for a kill to land in it, and it does not flush.
#include <cstdio>

#include "program_run.h"
#include "record_fixtures.h"

int main(int argc, char** argv) {
  if (argc != 2) return 100;
  kordela::DrugTable table;
  table.prepare();
  kordela::test::fillRows(table, 2999, argv[1]);
  return kordela::test::startAndSave(table, {.bytesPerWrite = 1024, .flushesSkipped = true}, [] {
    std::printf("started\n");
    std::fflush(stdout);
  });
}
