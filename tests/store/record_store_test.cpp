#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/errors.h"
#include "store/drug_record.h"
#include "store/drug_table.h"
#include "store/record_store.h"
#include "support/failing_sys_calls.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

namespace fs = std::filesystem;
using test::FakePrompter;
using test::readFile;
using test::writeFile;

constexpr std::uintmax_t kSavedSize = 2999 * 1034;  // 3,100,966 bytes
const std::string kNoTemp = "message: Brak pliku Temp.Tbx, utworz\xEA nowy";
const std::string kNoRecordFile = "message: Brak pliku lek\xF3w refundowanych, wczytaj po raz 1-szy, funkcja serwis";
const std::string kFirstSave = "message: Plik lek\xF3w zapisujemy po raz 1-szy";
const std::string kQuestion = "confirm:UWAGA! je\xBF" "eli mam zapisac tabele do pliku, kliknij Ok";

std::string recordOf(std::string_view first, std::string_view second = "") {
  TDrugRecord record = TDrugRecord::empty();
  record.setField(0, first);
  record.setField(1, second);
  return std::string(record.bytes.data(), record.bytes.size());
}

void fillRows(DrugTable& table, int count, std::string_view tag) {
  for (int r = 1; r <= count; ++r) {
    table.setCell(0, r, std::string(tag) + std::to_string(r));
    table.setCell(1, r, "Nazwa " + std::to_string(r));
  }
}

class RecordStoreTest : public ::testing::Test {
 protected:
  RecordStoreTest() : inDir(dir.path()) { table.prepare(); }

  // A fresh run of the program in the same folder: store, table and prompts.
  void restart() {
    store = std::make_unique<RecordStore>();
    table = DrugTable();
    table.prepare();
    user = FakePrompter();
    store->openAtStartup(user, user);
  }

  test::TempDir dir;
  test::ScopedCurrentDir inDir;
  DrugTable table;
  FakePrompter user;
  std::unique_ptr<RecordStore> store = std::make_unique<RecordStore>();
};

TEST_F(RecordStoreTest, FirstStartCreatesBothFilesAfterTwoMessages) {
  store->openAtStartup(user, user);
  EXPECT_EQ(user.log, (std::vector<std::string>{kNoTemp, kNoRecordFile, "hide load button"}));
  EXPECT_EQ(fs::file_size("Temp.Tbx"), 0u);
  EXPECT_EQ(fs::file_size("Tavrin.Tbx"), 0u);

  restart();
  EXPECT_TRUE(user.log.empty());
  store->load(table);
  EXPECT_EQ(table.cell(0, 1), "");
}

TEST_F(RecordStoreTest, AnExistingRecordFileThatCannotBeOpenedIsNeverEmptied) {
  writeFile("Temp.Tbx", "");
  fs::create_directory("Tavrin.Tbx");  // exists, cannot be opened as a record file, also for root
  try {
    store->openAtStartup(user, user);
    FAIL() << "no error";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "File access denied");
  }
  EXPECT_EQ(user.log, (std::vector<std::string>{"hide load button"}));
  EXPECT_TRUE(fs::is_directory("Tavrin.Tbx"));
  EXPECT_FALSE(store->recordFile().isOpen());
}

TEST_F(RecordStoreTest, SaveThenLoadAfterARestartBringsTheTableBack) {
  store->openAtStartup(user, user);
  fillRows(table, 40, "A");
  table.setCell(2, 5, std::string(300, 'x'));
  table.setCell(0, 6, "B123456789abcde");
  table.setCell(13, 2999, "last row");
  user.log.clear();
  EXPECT_TRUE(store->save(table, user, user));
  EXPECT_EQ(user.log, (std::vector<std::string>{kQuestion, "busy", "idle"}));
  EXPECT_EQ(table.options(), kSavedOptions);

  EXPECT_EQ(fs::file_size("Tavrin.Tbx"), kSavedSize);
  EXPECT_EQ(readFile("Tavrin.Tbx"), readFile("Temp.Tbx"));
  EXPECT_EQ(store->recordFile().position(), 2999);
  EXPECT_EQ(store->tempFile().position(), 2999);

  restart();
  store->load(table);
  EXPECT_EQ(table.cell(0, 40), "A40");
  EXPECT_EQ(table.cell(1, 40), "Nazwa 40");
  EXPECT_EQ(table.cell(2, 5), std::string(255, 'x'));
  EXPECT_EQ(table.cell(0, 6), "B123456789");
  EXPECT_EQ(table.cell(13, 2999), "last row");
  EXPECT_EQ(table.cell(0, 41), "");
}

TEST_F(RecordStoreTest, OnlyTheFirstLoadOfARunReadsTheFile) {
  writeFile("Temp.Tbx", "");
  writeFile("Tavrin.Tbx", recordOf("A1") + recordOf("A2"));
  store->openAtStartup(user, user);
  store->load(table);
  EXPECT_EQ(table.cell(0, 2), "A2");

  table.setCell(0, 1, "changed");
  store->load(table);  // the file is at its end
  EXPECT_EQ(table.cell(0, 1), "changed");

  EXPECT_TRUE(store->save(table, user, user));
  table.setCell(0, 1, "after save");
  store->load(table);
  EXPECT_EQ(table.cell(0, 1), "after save");
}

TEST_F(RecordStoreTest, LoadReadsWholeRecordsOnlyAndPastTheTable) {
  std::string bytes;
  for (int i = 1; i <= 3001; ++i) bytes += recordOf(std::to_string(i).insert(0, "R"));
  writeFile("Temp.Tbx", "");
  writeFile("Tavrin.Tbx", bytes + "partial");
  store->openAtStartup(user, user);
  table.setCell(0, 3002, "kept");
  store->load(table);
  EXPECT_EQ(table.cell(0, 2999), "R2999");
  EXPECT_EQ(table.cell(0, 3001), "R3001");
  EXPECT_EQ(table.cell(0, 3002), "kept");
}

TEST_F(RecordStoreTest, LoadWithoutAnOpenRecordFileFailsWith103) {
  try {
    store->load(table);
    FAIL() << "no error";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "I/O error 103");
  }
}

TEST_F(RecordStoreTest, AnsweringNoChangesNothing) {
  writeFile("Temp.Tbx", "temp");
  writeFile("Tavrin.Tbx", recordOf("A1"));
  store->openAtStartup(user, user);
  user.answerYes = false;
  user.log.clear();
  fillRows(table, 3, "C");
  EXPECT_FALSE(store->save(table, user, user));
  EXPECT_EQ(user.log, (std::vector<std::string>{kQuestion}));
  EXPECT_EQ(readFile("Temp.Tbx"), "temp");
  EXPECT_EQ(readFile("Tavrin.Tbx"), recordOf("A1"));
  EXPECT_EQ(table.options(), kBrowseOptions);
}

TEST_F(RecordStoreTest, SaveWithoutARecordFileSaysItIsTheFirstSave) {
  store->openAtStartup(user, user);
  fs::remove("Tavrin.Tbx");
  user.log.clear();
  EXPECT_TRUE(store->save(table, user, user));
  EXPECT_EQ(user.log, (std::vector<std::string>{kQuestion, kFirstSave, "idle"}));
  EXPECT_EQ(fs::file_size("Tavrin.Tbx"), kSavedSize);
}

TEST_F(RecordStoreTest, SaveWritesIntoTheCurrentDirectoryOfTheMoment) {
  store->openAtStartup(user, user);
  fs::create_directory("elsewhere");
  fillRows(table, 2, "A");
  {
    test::ScopedCurrentDir moved(dir / "elsewhere");
    EXPECT_TRUE(store->save(table, user, user));
  }
  EXPECT_EQ(fs::file_size(dir / "elsewhere" / "Tavrin.Tbx"), kSavedSize);
  EXPECT_EQ(fs::file_size("Tavrin.Tbx"), 0u);
}

// Every write, flush and rename of a save fails in turn: the record file
// holds the previous table or the new one, never anything in between.
TEST_F(RecordStoreTest, AFailingSaveLeavesTheRecordFileOldOrNew) {
  writeFile("Temp.Tbx", "");
  fillRows(table, 2999, "old");
  {
    FakePrompter quiet;
    store->openAtStartup(quiet, quiet);
    ASSERT_TRUE(store->save(table, quiet, quiet));
  }
  const std::string oldTable = readFile("Tavrin.Tbx");
  fillRows(table, 2999, "new");
  const std::string newTable = [&] {
    test::TempDir other;
    test::ScopedCurrentDir there(other.path());
    RecordStore scratch;
    FakePrompter quiet;
    scratch.openAtStartup(quiet, quiet);
    scratch.save(table, quiet, quiet);
    return readFile("Tavrin.Tbx");
  }();
  ASSERT_NE(oldTable, newTable);

  std::vector<test::FaultPlan> plans;
  for (std::size_t bytes : {std::size_t{0}, std::size_t{1}, std::size_t{1034}, std::size_t{1'500'000},
                            std::size_t{kSavedSize - 1}, std::size_t{kSavedSize}, std::size_t{kSavedSize + 1034}})
    plans.push_back({.bytesBeforeDiskFull = bytes});
  for (int i = 0; i < 2; ++i) plans.push_back({.failingFsync = i});
  plans.push_back({.failingRename = 0});
  for (int i = 0; i < 5; ++i) plans.push_back({.failingOpen = i});

  for (std::size_t i = 0; i < plans.size(); ++i) {
    SCOPED_TRACE("fault plan " + std::to_string(i));
    const test::FaultPlan& plan = plans[i];
    writeFile("Tavrin.Tbx", oldTable);
    FakePrompter quiet;
    RecordStore fresh;
    fresh.openAtStartup(quiet, quiet);
    bool failed = false;
    {
      test::FailingSysCalls failing(plan);
      try {
        fresh.save(table, quiet, quiet);
      } catch (const InOutError&) {
        failed = true;
      }
    }
    const std::string now = readFile("Tavrin.Tbx");
    EXPECT_TRUE(now == oldTable || now == newTable) << "record file of " << now.size() << " bytes";
    if (!failed) {
      EXPECT_EQ(now, newTable);
    }
  }
}

}  // namespace
}  // namespace kordela
