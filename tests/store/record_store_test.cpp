/*
 * Runs whole start-ups, saves and loads of a RecordStore in a temporary current folder and checks
 * the bytes of "Temp.Tbx" and "Tavrin.Tbx", the table's cells and the prompter's log. A save puts
 * the table into the temporary file as well as the record file, so that one of the two still holds
 * a whole table after a failure; a load takes rows from the record file only when it has something
 * new. Other programs are played by a second store or by OtherProgramsLock, and failing system
 * calls by FailingSysCalls, with which SaveFaultTest goes through the faults one by one.
 */
#include "store/record_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "other_programs_lock.h"
#include "platform/cp1250.h"
#include "platform/errors.h"
#include "record_fixtures.h"
#include "record_store_fixture.h"
#include "save_faults.h"
#include "store/drug_record.h"
#include "store/drug_table.h"
#include "support/error_text.h"
#include "support/failing_sys_calls.h"
#include "support/fake_prompter.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

namespace fs = std::filesystem;
using test::FakePrompter;
using test::fillRows;
using test::kSavedSize;
using test::readFile;
using test::recordOf;
using test::savedBytes;
using test::writeFile;

const std::string kNoTemp = "message: Brak pliku Temp.Tbx, utworzę nowy"_cp1250;
const std::string kNoRecordFile =
    "message: Brak pliku leków refundowanych, wczytaj po raz 1-szy, funkcja serwis"_cp1250;
const std::string kFolderBusy = "message: Plik Tavrin.Tbx zapisuje teraz inny program - spróbuj za chwilę"_cp1250;

using test::RecordStoreTest;

TEST_F(RecordStoreTest, FirstStartCreatesBothFilesAfterTwoMessages) {
  store->openAtStartup(user, user);
  // The missing temporary file is reported first, then the record file; only the latter hides the
  // load button.
  EXPECT_EQ(user.log, (std::vector<std::string>{kNoTemp, kNoRecordFile, "hide load button"}));
  EXPECT_EQ(fs::file_size("Temp.Tbx"), 0u);
  EXPECT_EQ(fs::file_size("Tavrin.Tbx"), 0u);

  restart();
  EXPECT_TRUE(user.log.empty());
  store->load(table, user);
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
  // The button goes even though the start-up ends in an error, and no message claims that the file
  // is missing.
  EXPECT_EQ(user.log, (std::vector<std::string>{"hide load button"}));
  EXPECT_TRUE(fs::is_directory("Tavrin.Tbx"));
  EXPECT_FALSE(store->recordFile().isOpen());
}

TEST_F(RecordStoreTest, SaveThenLoadAfterARestartBringsTheTableBack) {
  store->openAtStartup(user, user);
  fillRows(table, 40, "A");
  // This value and the next exceed their fields: 300 bytes are cut to 255 and 15 to 10, as the
  // reads after the restart show.
  table.setCell(2, 5, std::string(300, 'x'));
  table.setCell(0, 6, "B123456789abcde");
  table.setCell(13, 2999, "last row");
  user.log.clear();
  EXPECT_TRUE(store->save(table, user));
  EXPECT_EQ(user.log, (std::vector<std::string>{"save: writing"}));

  EXPECT_EQ(fs::file_size("Tavrin.Tbx"), kSavedSize);
  EXPECT_EQ(readFile("Tavrin.Tbx"), readFile("Temp.Tbx"));
  // Both handles stand behind the last of the 2,999 records, one for each row from 1 to 2999; row
  // 0, the header, is not saved.
  EXPECT_EQ(store->recordFile().position(), 2999);
  EXPECT_EQ(store->tempFile().position(), 2999);

  restart();
  store->load(table, user);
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
  store->load(table, user);
  EXPECT_EQ(table.cell(0, 2), "A2");

  table.setCell(0, 1, "changed");
  store->load(table, user);  // the file is at its end
  EXPECT_EQ(table.cell(0, 1), "changed");

  // The save leaves the store's own handle at the end, so the load after it finds nothing new and
  // keeps "after save".
  EXPECT_TRUE(store->save(table, user));
  table.setCell(0, 1, "after save");
  store->load(table, user);
  EXPECT_EQ(table.cell(0, 1), "after save");
}

TEST_F(RecordStoreTest, LoadReadsWholeRecordsOnlyAndPastTheTable) {
  std::string bytes;
  for (int i = 1; i <= 3001; ++i) bytes += recordOf(std::to_string(i).insert(0, "R"));
  writeFile("Temp.Tbx", "");
  // The last 7 bytes are less than a record and are left out, so row 3002 keeps its cell, while
  // rows 3000 and 3001 arrive though the prepared table ends at row 2999.
  writeFile("Tavrin.Tbx", bytes + "partial");
  store->openAtStartup(user, user);
  table.setCell(0, 3002, "kept");
  store->load(table, user);
  EXPECT_EQ(table.cell(0, 2999), "R2999");
  EXPECT_EQ(table.cell(0, 3001), "R3001");
  EXPECT_EQ(table.cell(0, 3002), "kept");
}

TEST_F(RecordStoreTest, LoadWithoutAnOpenRecordFileFailsWith103) {
  try {
    // No openAtStartup came before, so no record file is open, and the load reports that instead
    // of silently reading nothing.
    store->load(table, user);
    FAIL() << "no error";
  } catch (const InOutError& e) {
    EXPECT_STREQ(e.what(), "I/O error 103");
  }
}

TEST_F(RecordStoreTest, SaveWithoutARecordFileSaysItIsTheFirstSave) {
  store->openAtStartup(user, user);
  store->recordFile().close();  // Windows removes a file only once nobody holds it open
  fs::remove("Tavrin.Tbx");
  user.log.clear();
  EXPECT_TRUE(store->save(table, user));
  EXPECT_EQ(user.log, (std::vector<std::string>{"save: first save"}));
  EXPECT_EQ(fs::file_size("Tavrin.Tbx"), kSavedSize);
}

TEST_F(RecordStoreTest, SaveWritesIntoTheCurrentDirectoryOfTheMoment) {
  store->openAtStartup(user, user);
  fs::create_directory("elsewhere");
  fillRows(table, 2, "A");
  {
    // The names are looked up anew at the save, so the table goes to the folder that is current
    // then, not to the one where the start-up opened its files.
    test::ScopedCurrentDir moved(dir / "elsewhere");
    EXPECT_TRUE(store->save(table, user));
  }
  EXPECT_EQ(fs::file_size(dir / "elsewhere" / "Tavrin.Tbx"), kSavedSize);
  EXPECT_EQ(fs::file_size("Tavrin.Tbx"), 0u);
}

TEST_F(RecordStoreTest, ALoadKeepsTheRecordsThatArrivedBeforeAReadError) {
  std::string bytes;
  for (int i = 1; i <= 10; ++i) bytes += recordOf("R" + std::to_string(i));
  writeFile("Temp.Tbx", "");
  writeFile("Tavrin.Tbx", bytes);
  store->openAtStartup(user, user);
  table.setCell(0, 6, "kept");
  {
    // 5 x 1,034 + 500 = 5,670 bytes arrive: five whole records and part of the sixth, so row 6
    // must keep its cell.
    test::FailingSysCalls failing({.bytesBeforeReadError = 5 * 1034 + 500});
    EXPECT_EQ(test::errorText([&] { store->load(table, user); }), test::kDeviceErrorText);
  }
  EXPECT_EQ(table.cell(0, 1), "R1");
  EXPECT_EQ(table.cell(0, 5), "R5");
  EXPECT_EQ(table.cell(0, 6), "kept") << "the record cut by the failure is not written";
}

// Another program on the same folder saves: the load brings its table in,
// whether the record file is a plain file (replaced where the system can
// rename over an open file) or has a second hard link (rewritten in place).
TEST_F(RecordStoreTest, ALoadReadsWhatAnotherProgramSaved) {
  for (const bool secondLink : {false, true}) {
    SCOPED_TRACE(secondLink ? "second hard link" : "plain file");
    const test::TempDir folder;
    const test::ScopedCurrentDir inFolder(folder.path());
    writeFile("Temp.Tbx", "");
    writeFile("Tavrin.Tbx", recordOf("A1") + recordOf("A2"));
    if (secondLink) fs::create_hard_link("Tavrin.Tbx", "Tavrin-link.Tbx");

    FakePrompter userA;
    FakePrompter userB;
    RecordStore a;
    RecordStore b;
    DrugTable tableA;
    DrugTable tableB;
    tableA.prepare();
    tableB.prepare();
    a.openAtStartup(userA, userA);
    b.openAtStartup(userB, userB);

    fillRows(tableB, 30, "B");
    ASSERT_TRUE(b.save(tableB, userB));
    // Only 30 rows have text, but the save writes every row from 1 to 2999, so the load counts
    // 2,999 records.
    EXPECT_EQ(a.load(tableA, userA), 2999);
    EXPECT_EQ(tableA.cell(0, 30), "B30");
    EXPECT_EQ(a.load(tableA, userA), 0) << "an unchanged file is not read again";

    // File times advance in steps of a few milliseconds; a pharmacist's next
    // save is never that close.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    fillRows(tableB, 30, "C");
    ASSERT_TRUE(b.save(tableB, userB));
    EXPECT_EQ(a.load(tableA, userA), 2999);
    EXPECT_EQ(tableA.cell(0, 30), "C30");
    if (secondLink) {
      EXPECT_EQ(readFile("Tavrin-link.Tbx"), readFile("Tavrin.Tbx")) << "the link is still the record file";
    }
    EXPECT_TRUE(userA.log.empty());
  }
}

TEST_F(RecordStoreTest, ASaveThatCannotWriteTheRecordFileKeepsTheTempFile) {
  writeFile("Temp.Tbx", recordOf("last saved"));
  fs::create_directory("Tavrin.Tbx");
  user.log.clear();
  // A directory stands in the record file's place. The save must find that out before it empties
  // the temporary file, which here holds the only saved records.
  EXPECT_EQ(test::errorText([&] { store->save(table, user); }), "File access denied");
  EXPECT_EQ(readFile("Temp.Tbx"), recordOf("last saved"));
  EXPECT_TRUE(user.log.empty());
}

TEST_F(RecordStoreTest, WhileAnotherProgramSavesNothingIsTouched) {
  writeFile("Temp.Tbx", "temp");
  writeFile("Tavrin.Tbx", recordOf("A1"));
  RecordStore impatient(std::chrono::milliseconds(50));
  impatient.openAtStartup(user, user);
  fillRows(table, 3, "C");
  user.log.clear();
  {
    const test::OtherProgramsLock saving(dir.path(), test::OtherProgramsLock::Saving);
    EXPECT_FALSE(impatient.save(table, user));
    // No value means that the folder was busy, which differs from 0, a file with nothing new.
    EXPECT_EQ(impatient.load(table, user), std::nullopt);
  }
  EXPECT_EQ(user.log, (std::vector<std::string>{"save: folder busy", kFolderBusy}));
  EXPECT_EQ(readFile("Temp.Tbx"), "temp");
  EXPECT_EQ(readFile("Tavrin.Tbx"), recordOf("A1"));
  EXPECT_EQ(table.cell(0, 1), "C1");

  // Another program's load shares the lock with a load, not with a save.
  user.log.clear();
  {
    const test::OtherProgramsLock loading(dir.path(), test::OtherProgramsLock::Loading);
    // The refused load did not use up the file, so this one still reads its single record.
    EXPECT_EQ(impatient.load(table, user), 1);
    EXPECT_FALSE(impatient.save(table, user));
  }
  EXPECT_EQ(table.cell(0, 1), "A1");
  EXPECT_EQ(user.log, (std::vector<std::string>{"save: folder busy"}));
}

// Workstations whose record files link to one shared file (a symbolic link on
// POSIX, a hard link on Windows) wait for each other, though each has its own
// data folder.
TEST_F(RecordStoreTest, DataFoldersLinkedToOneFileShareItsLock) {
  fs::create_directories("shared");
  fs::create_directories("one");
  writeFile("shared/Tavrin.Tbx", recordOf("A1"));
  writeFile("one/Temp.Tbx", "temp");
  test::linkFromAnotherFolder("shared/Tavrin.Tbx", "one/Tavrin.Tbx");
  const test::ScopedCurrentDir inOne(dir / "one");
  RecordStore impatient(std::chrono::milliseconds(50));
  impatient.openAtStartup(user, user);
  user.log.clear();
  {
    // The lock is taken in "shared" while the store works in "one", so the store must find the
    // lock that belongs to the common file.
    const test::OtherProgramsLock savingFromAnotherFolder(dir / "shared", test::OtherProgramsLock::Saving);
    EXPECT_FALSE(impatient.save(table, user));
    EXPECT_EQ(impatient.load(table, user), std::nullopt);
  }
  EXPECT_EQ(user.log, (std::vector<std::string>{"save: folder busy", kFolderBusy}));
  EXPECT_EQ(readFile("Temp.Tbx"), "temp");
  EXPECT_EQ(impatient.load(table, user), 1);
  EXPECT_TRUE(impatient.save(table, user));
}

// Another program's save has renamed "Temp.Tbx" away and is writing it
// anew when this program starts: the start-up waits for that save and opens
// the new file rather than emptying it.
TEST_F(RecordStoreTest, AStartUpDuringAnotherProgramsSaveDoesNotEmptyItsTempFile) {
  writeFile("Tavrin.Tbx", recordOf("A1"));
  // The lock is taken before the thread and the start-up begin; taken inside the thread, it could
  // come too late.
  auto saving = std::make_unique<test::OtherProgramsLock>(dir.path(), test::OtherProgramsLock::Saving);
  std::thread otherProgram([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    writeFile("Temp.Tbx", recordOf("A1"));
    saving.reset();
  });
  store->openAtStartup(user, user);
  otherProgram.join();
  // The message about the missing file still appears, but the one record in the file stays and the
  // store's handle sees it.
  EXPECT_EQ(user.log, (std::vector<std::string>{kNoTemp}));
  EXPECT_EQ(readFile("Temp.Tbx"), recordOf("A1"));
  EXPECT_EQ(store->tempFile().recordCount(), 1);
}

TEST_F(RecordStoreTest, ASaveWaitsForAnotherProgramsSaveToEnd) {
  store->openAtStartup(user, user);
  // The lock is held for about 100 ms, which a store made without a time limit of its own must be
  // ready to wait.
  auto saving = std::make_unique<test::OtherProgramsLock>(dir.path(), test::OtherProgramsLock::Saving);
  std::thread otherProgram([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    saving.reset();
  });
  user.log.clear();
  EXPECT_TRUE(store->save(table, user));
  otherProgram.join();
  EXPECT_EQ(user.log, (std::vector<std::string>{"save: writing"}));
}

using test::NthCall;
using test::SaveEnd;
using test::SaveFault;

// The faults of a save that writes "Tavrin.Tbx" in place, which every system
// meets alike; saveFaultsOfThisSystem() adds those of the calls only one
// system makes, and of the replacing save where the system has one.
std::vector<SaveFault> saveFaults() {
  // A save in place writes the table twice, 3,100,966 bytes to "Temp.Tbx" and as many to
  // "Tavrin.Tbx", 6,201,932 in all. So room for one byte less than a table fails in the temporary
  // file, room for exactly one table fails at the record file's first byte, and room for exactly
  // two is enough.
  constexpr std::size_t kTwoTables = 2 * kSavedSize;
  const std::string kDeviceError = test::kDeviceErrorText;
  // On "Tavrin.Tbx" the first truncate and the first flush set the mark of an unfinished save; the
  // second truncate cuts the file to its length and the second flush ends the save. If the mark
  // cannot be set, the old table stays. From then on only "Temp.Tbx" is sure to hold a whole
  // table, until at the last flush the record file holds it too.
  std::vector<SaveFault> faults = {
      {"InPlaceTempFileCreatedAtSecondTry", true, {.failingOpen = NthCall{"Temp.Tbx"}}, SaveEnd::Completed},
      {"InPlaceDiskFullAtOnce", true, {.bytesBeforeDiskFull = 0}, SaveEnd::OldTable, "Disk full"},
      {"InPlaceDiskFullInTheLastTempRecord",
       true,
       {.bytesBeforeDiskFull = kSavedSize - 1},
       SaveEnd::OldTable,
       "Disk full"},
      {"InPlaceTempFlushFails", true, {.failingFlush = NthCall{"Temp.Tbx"}}, SaveEnd::OldTable, kDeviceError},
      {"InPlaceDiskFullAtTheRecordFilesStart",
       true,
       {.bytesBeforeDiskFull = kSavedSize},
       SaveEnd::OnlyTempFile,
       "Disk full"},
      {"InPlaceDiskFullMidRecordFile",
       true,
       {.bytesBeforeDiskFull = kSavedSize + 1'500'000},
       SaveEnd::OnlyTempFile,
       "Disk full"},
      {"InPlaceDiskFullInTheRecordFilesLastByte",
       true,
       {.bytesBeforeDiskFull = kTwoTables - 1},
       SaveEnd::OnlyTempFile,
       "Disk full"},
      {"InPlaceMarkFails", true, {.failingTruncate = NthCall{"Tavrin.Tbx"}}, SaveEnd::OldTable, kDeviceError},
      {"InPlaceMarkFlushFails", true, {.failingFlush = NthCall{"Tavrin.Tbx"}}, SaveEnd::OnlyTempFile, kDeviceError},
      {"InPlaceCutFails", true, {.failingTruncate = NthCall{"Tavrin.Tbx", 2}}, SaveEnd::OnlyTempFile, kDeviceError},
      {"InPlaceRecordFileFlushFails",
       true,
       {.failingFlush = NthCall{"Tavrin.Tbx", 2}},
       SaveEnd::NewButFailed,
       kDeviceError},
      {"InPlaceEnoughRoom", true, {.bytesBeforeDiskFull = kTwoTables}, SaveEnd::Completed},
  };
  for (SaveFault& fault : test::saveFaultsOfThisSystem()) faults.push_back(std::move(fault));
  return faults;
}

class SaveFaultTest : public RecordStoreTest, public ::testing::WithParamInterface<SaveFault> {
 protected:
  // The bytes of both tables are made once for the whole suite, as each savedBytes call runs a
  // full start-up and save.
  static void SetUpTestSuite() {
    DrugTable table;
    table.prepare();
    fillRows(table, 2999, "old");
    // One record more than a save writes, so that a record file written in
    // place must also be cut.
    oldFile = savedBytes(table) + recordOf("extra");
    fillRows(table, 2999, "new");
    newTable = savedBytes(table);
  }
  static inline std::string oldFile;
  static inline std::string newTable;
};

// Whatever call fails (as if the program were killed there), the record file
// never loses both tables; a load in the same run then changes no cell, the
// next start shows the whole old or the whole new table (Enter on every
// question), and a later save completes.
TEST_P(SaveFaultTest, TheRecordFileIsNeverLost) {
  const SaveFault& fault = GetParam();
  writeFile("Tavrin.Tbx", oldFile);
  writeFile("Temp.Tbx", oldFile);
  if (fault.inPlace) test::makeSavesWriteInPlace();
  store->openAtStartup(user, user);
  fillRows(table, 2999, "new");
  user.log.clear();
  std::string error = "no error";
  bool completed = false;
  {
    test::FailingSysCalls failing(fault.plan);
    error = test::errorText([&] { completed = store->save(table, user); });
  }
  const std::string recordFile = readFile("Tavrin.Tbx");
  const std::string tempFile = readFile("Temp.Tbx");

  // Written in place, the record file may be torn, but only once "Temp.Tbx" holds the whole new
  // table. Replaced by renaming, it must be one whole table at each moment.
  if (fault.inPlace) {
    EXPECT_TRUE(recordFile == oldFile || tempFile == newTable) << "the record file was touched too early";
  } else {
    EXPECT_TRUE(recordFile == oldFile || recordFile == newTable) << "record file of " << recordFile.size() << " bytes";
  }
  // A save whose record file is new counts as completed even if "Temp.Tbx" lacks the table; that
  // error goes to the log and is not thrown.
  const bool ended = fault.end == SaveEnd::Completed || fault.end == SaveEnd::NewWithoutTemp;
  EXPECT_EQ(completed, ended);
  EXPECT_EQ(error, ended ? "no error" : fault.error);
  switch (fault.end) {
    case SaveEnd::Untouched:
      EXPECT_EQ(recordFile, oldFile);
      EXPECT_EQ(tempFile, oldFile);
      break;
    case SaveEnd::OldTable:
      // The temporary file is not checked here, since it may hold the old table, nothing, or some
      // or all of the new one.
      EXPECT_EQ(recordFile, oldFile);
      break;
    case SaveEnd::OnlyTempFile:
      EXPECT_NE(recordFile, newTable);
      EXPECT_EQ(tempFile, newTable);
      break;
    case SaveEnd::NewButFailed:
      // All bytes are written, yet the save fails, as when the last flush of the record file
      // reports an error.
      EXPECT_EQ(recordFile, newTable);
      break;
    case SaveEnd::NewWithoutTemp:
      EXPECT_EQ(recordFile, newTable);
      EXPECT_EQ(user.log.back(), "save: not in Temp.Tbx: " + fault.error);
      break;
    case SaveEnd::Completed:
      EXPECT_EQ(recordFile, newTable);
      EXPECT_EQ(tempFile, newTable);
      break;
  }

  // The same run: the table in memory stays as it is.
  if (!completed) {
    // This load may fail or read nothing; its error is dropped because only the untouched cells
    // matter.
    test::errorText([&] { store->load(table, user); });
    EXPECT_EQ(table.rowCount(), 3000);
    EXPECT_EQ(table.cell(0, 1), "new1");
    EXPECT_EQ(table.cell(0, 2999), "new2999");
  }

  // The next start.
  {
    RecordStore next;
    DrugTable loaded;
    loaded.prepare();
    test::FakePrompter nextUser;
    next.openAtStartup(nextUser, nextUser);
    next.load(loaded, nextUser);
    // Saving the loaded table turns it back into file bytes, so one comparison covers every field
    // of every saved row.
    const std::string shown = savedBytes(loaded);
    EXPECT_TRUE(shown == oldFile || shown == newTable) << "a mixed table of " << shown.size() << " bytes";
  }

  // This is the store whose save met the fault, so a failure must leave it able to save again.
  EXPECT_TRUE(store->save(table, user));
  EXPECT_EQ(readFile("Tavrin.Tbx"), newTable);
}

// The fault names become part of the test names, so each must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Faults, SaveFaultTest, ::testing::ValuesIn(saveFaults()),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
}  // namespace kordela
