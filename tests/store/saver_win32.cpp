// Another program that starts in the current folder and saves a table, once
// for each letter of TAGS, in turn:
//   saver TAGS
// Rows 1 to 2999 of a save's table hold "<tag><row>" and "Nazwa <row>". It
// writes "started" once its first start-up is over, before the first save;
// its exit code is how the last run ended (RunEnd), or the first that failed.
// Its writes move 1 KiB each, so that a save lasts long enough for a kill to
// land in it, and it does not flush.
#include <cstdio>
#include <string>

#include "program_run.h"
#include "record_fixtures.h"

int main(int argc, char** argv) {
  using namespace kordela;
  if (argc != 2) return 100;
  bool first = true;
  for (const char* tag = argv[1]; *tag != '\0'; ++tag) {
    DrugTable table;
    table.prepare();
    test::fillRows(table, 2999, std::string(1, *tag));
    const test::RunEnd end = test::startAndSave(table, {.bytesPerWrite = 1024, .flushesSkipped = true}, [&] {
      if (!first) return;
      first = false;
      std::printf("started\n");
      std::fflush(stdout);
    });
    if (end != test::kSaved) return end;
  }
  return test::kSaved;
}
