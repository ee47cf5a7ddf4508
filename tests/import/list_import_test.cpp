/*
 * Runs files of tab-separated lines through the import and compares the table before and after.
 * importList does the whole work in one call; ListImport offers it in steps: an optional
 * recogniseEncoding, a read that stages the rows and reports progress, and a commit that writes
 * them into the table. The failure tests put known old text into the table, make the import fail
 * and expect that text again. Their failures come from parameter lists, so a new way to fail is a
 * new entry there and not a new test.
 */
#include "import/list_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "store/drug_table.h"
#include "support/error_text.h"
#include "support/failing_sys_calls.h"
#include "support/open_failures.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

// The text names its own cell, so a value that lands in the wrong place shows where it came from:
// column 1 of row 4 holds "old 1/4".
std::string oldCell(int column, int row) { return "old " + std::to_string(column) + "/" + std::to_string(row); }

// Starts at row 1 and leaves row 0, which is not a row of the list, as prepare() set it.
void fillOldRows(DrugTable& table, int lastRow) {
  for (int row = 1; row <= lastRow; ++row)
    for (int column = 0; column < DrugTable::kColumns; ++column) table.setCell(column, row, oldCell(column, row));
}

class ListImportTest : public testing::Test {
 protected:
  ListImportTest() { table.prepare(); }
  test::TempDir folder;
  DrugTable table;
};

// A line replaces its whole row: fields the line does not have become empty instead of keeping the
// old text. Rows 4 to 500, which the three lines do not reach, must stay.
TEST_F(ListImportTest, ShortListOverLongerDataKeepsTheRowsAfterIt) {
  fillOldRows(table, 500);

  EXPECT_EQ(importList(folder.write("list.txt", "a1\ta2\nb1\nc1\tc2\tc3\n"), table), 3);

  EXPECT_EQ(table.cell(1, 1), "a2");
  EXPECT_EQ(table.cell(2, 1), "");
  EXPECT_EQ(table.cell(0, 2), "b1");
  EXPECT_EQ(table.cell(1, 2), "");
  EXPECT_EQ(table.cell(2, 3), "c3");
  // Column 13 takes the fourteenth field; the line has three, so the clearing must reach this far.
  EXPECT_EQ(table.cell(13, 3), "");
  for (int row = 4; row <= 500; ++row)
    for (int column = 0; column < DrugTable::kColumns; ++column)
      ASSERT_EQ(table.cell(column, row), oldCell(column, row)) << "column " << column << ", row " << row;
}

// Storing rows does not grow the row count: it stays at kRows, while cell() still returns what the
// lines beyond it held.
TEST_F(ListImportTest, LinesPastTheLastTableRowAreStoredBeyondIt) {
  std::string list;
  for (int n = 1; n <= 3100; ++n) list += "line " + std::to_string(n) + "\t" + std::to_string(n) + "\r\n";

  EXPECT_EQ(importList(folder.write("long.txt", list), table), 3100);

  EXPECT_EQ(table.rowCount(), DrugTable::kRows);
  EXPECT_EQ(table.cell(0, 2999), "line 2999");
  EXPECT_EQ(table.cell(0, 3000), "line 3000");
  EXPECT_EQ(table.cell(1, 3100), "3100");
  EXPECT_EQ(table.cell(0, 3101), "");
}

// Everything a failed or stopped import must leave as it was: the row count
// and the bytes of every cell in rows 0 to lastRow.
struct TableSnapshot {
  int rowCount = 0;
  std::vector<std::string> cells;
  bool operator==(const TableSnapshot&) const = default;
};

// Copies the cells into strings of its own, so a later change of the table cannot change the
// snapshot too. Row 0 is included.
TableSnapshot snapshotOf(const DrugTable& table, int lastRow) {
  TableSnapshot snapshot{table.rowCount(), {}};
  for (int row = 0; row <= lastRow; ++row)
    for (int column = 0; column < DrugTable::kColumns; ++column) snapshot.cells.emplace_back(table.cell(column, row));
  return snapshot;
}

TEST_F(ListImportTest, ReadingLeavesTheTableUntilTheCommitAndReportsTheBytesRead) {
  fillOldRows(table, 2);
  std::string list;
  for (int n = 1; n <= 20'000; ++n) list += "line " + std::to_string(n) + "\tvalue\n";
  const std::string path = folder.write("list.txt", list);
  // Row 20,001 is one past the last line, so a row written too far would show as well.
  const TableSnapshot before = snapshotOf(table, 20'001);

  ListImport import(path);
  std::vector<std::uint64_t> reported;
  EXPECT_TRUE(import.read([&](std::uint64_t bytesRead, std::uint64_t fileSize) {
    EXPECT_EQ(fileSize, list.size());
    reported.push_back(bytesRead);
    return true;
  }));
  // Must stand before the commit: by now the file is read to its end, and the rows may exist only
  // in the import object.
  EXPECT_EQ(snapshotOf(table, 20'001), before);
  // An assertion that ends the test, because back() below needs at least one element. The list has
  // to stay longer than one block for this to hold.
  ASSERT_GT(reported.size(), 1u) << "one report per block";
  EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
  EXPECT_EQ(reported.back(), list.size());

  import.commit(table);
  EXPECT_EQ(import.lineCount(), 20'000);
  EXPECT_EQ(table.rowCount(), DrugTable::kRows);
  EXPECT_EQ(table.cell(0, 1), "line 1");
  EXPECT_EQ(table.cell(1, 20'000), "value");
  EXPECT_EQ(table.cell(0, 20'001), "");
}

// A UTF-8 list read twice, once to tell its encoding and once to convert it:
// the progress runs over both readings to the end, and only the commit
// changes the table.
TEST_F(ListImportTest, AUtf8ListIsRecognisedThenReadConverted) {
  std::string list;
  // The letter in "miękkie" has a Windows-1250 byte of its own. The Greek mu does not and is
  // replaced by the micro sign, which makes one replacement a line.
  for (int n = 1; n <= 5'000; ++n) list += "Lek " + std::to_string(n) + "\tmi\xC4\x99kkie\t300 \xCE\xBCg\r\n";
  list += "\xE2\x89\xA5 18 lat\n";  // "≥ 18 lat"
  const std::string path = folder.write("utf8.txt", list);
  const TableSnapshot before = snapshotOf(table, 5'002);

  ListImport import(path);
  std::vector<std::uint64_t> done;
  std::uint64_t lastTotal = 0;
  // Both passes report to this one callback, so the sorted check below fails if the second pass
  // starts counting from zero again.
  const auto progress = [&](std::uint64_t bytes, std::uint64_t total) {
    done.push_back(bytes);
    lastTotal = total;
    return true;
  };
  EXPECT_EQ(import.recogniseEncoding(progress), ListEncoding::Utf8);
  ASSERT_TRUE(import.read(progress, ListEncoding::Utf8));
  EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));
  // Each pass reads the whole file, so the total is twice its size.
  EXPECT_EQ(done.back(), 2 * list.size());
  EXPECT_EQ(lastTotal, 2 * list.size());
  EXPECT_EQ(snapshotOf(table, 5'002), before);

  import.commit(table);
  EXPECT_EQ(import.lineCount(), 5'001);
  // 5,000 lines with one mu each and one line with "≥" give 5,001. The count is of characters
  // replaced, not of bytes written: "≥" turns into two bytes and counts once.
  EXPECT_EQ(import.replacedCharacters(), 5'001);  // every "μ" becomes "µ", and "≥" becomes ">="
  EXPECT_EQ(table.cell(1, 5'000), "miękkie"_cp1250);
  EXPECT_EQ(table.cell(2, 5'000), "300 µg"_cp1250);
  EXPECT_EQ(table.cell(0, 5'001), ">= 18 lat");
}

// Recognising an encoding does not commit the import to converting it: read() without an encoding
// stores the bytes unchanged, the byte order mark included.
TEST_F(ListImportTest, AListReadAsItStandsAfterTheRecognitionKeepsItsBytes) {
  const std::string list = "\xEF\xBB\xBFmi\xC4\x99kkie\n";
  ListImport import(folder.write("utf8.txt", list));
  ASSERT_EQ(import.recogniseEncoding(), ListEncoding::Utf8);
  ASSERT_TRUE(import.read());  // the conversion declined: the bytes as they are
  import.commit(table);
  // The expected cell is the file without its final line end.
  EXPECT_EQ(table.cell(0, 1), list.substr(0, list.size() - 1));
  EXPECT_EQ(import.replacedCharacters(), 0);
}

// One way to make an import fail. The function checks the error itself; the test that calls it
// checks the table and the open files afterwards.
struct ImportFailure {
  const char* name;
  // Runs the import of `path` into `table` in the way that fails.
  void (*run)(const std::string& path, DrugTable& table);
};

// GoogleTest finds this by its name and argument types; without it, a failing case would be
// printed as raw bytes.
void PrintTo(const ImportFailure& failure, std::ostream* out) { *out << failure.name; }

// The entries count on the list their test writes, seven lines of one letter and 14 bytes in all.
// Another list there would move the points at which they fail.
const ImportFailure kImportFailures[] = {
    {"ReadErrorAfterTwoLines",
     [](const std::string& path, DrugTable& table) {
       // Five bytes a read, and the third fails: "a\nb\nc" read, two whole lines and part of a third.
       test::FailingSysCalls failing({.bytesBeforeReadError = 10, .bytesPerRead = 5});
       // Caught by hand because the text of the error is checked as well as its type.
       try {
         importList(path, table);
         ADD_FAILURE() << "no error";
       } catch (const InOutError& error) {
         EXPECT_STREQ(error.what(), test::kDeviceErrorText);
       }
     }},
    {"CutShortWhileRead",
     [](const std::string& path, DrugTable& table) {
       // The file has 14 bytes but ends after 5. That must be an error and not a short list of
       // three rows.
       test::FailingSysCalls cutting({.bytesBeforeEnd = 5});  // "a\nb\nc" read, the rest gone
       EXPECT_EQ(test::errorText([&] { importList(path, table); }), "Read beyond end of file");
     }},
    {"OutOfMemoryAfterTwoLines",
     [](const std::string& path, DrugTable& table) {
       // Leaves room for exactly two rows of one letter, so staging the row for "c" runs out of
       // memory.
       ScopedStagingLimit limit(2 * PackedRow::allocationSize({"a"}));
       EXPECT_THROW(importList(path, table), std::bad_alloc);
     }},
    {"StoppedByTheProgress",
     [](const std::string& path, DrugTable& table) {
       // Uses the separate steps, since the case needs a callback that stops the read and a commit
       // after it.
       ListImport import(path);
       // The first report makes this 1, and 1 > 1 is false, which stops the read. A further report
       // would be let through and would show as a count of 2.
       int reports = 0;
       // The stop comes after the first block, with every line already split.
       EXPECT_FALSE(import.read([&](std::uint64_t, std::uint64_t) { return ++reports > 1; }));
       EXPECT_EQ(reports, 1);
       // The lines already split are dropped by the stop, so the commit that follows has nothing
       // to write.
       EXPECT_EQ(import.lineCount(), 0);
       import.commit(table);  // holds nothing after the stop
     }},
};

// WithParamInterface adds just the parameter. TestWithParam would bring in testing::Test a second
// time beside the fixture's own.
class ListImportFailureTest : public ListImportTest, public testing::WithParamInterface<ImportFailure> {};

TEST_P(ListImportFailureTest, LeavesTheTableByteEqualAndClosesTheFile) {
  table.growRowCount(4'000);  // as a longer list or record file may have grown it
  fillOldRows(table, 4);
  table.setCell(3, 6, std::string(70'000, 'x'));  // a row of long text among the short ones
  const std::string path = folder.write("list.txt", "a\nb\nc\nd\ne\nf\ng\n");
  // Covers rows 1 to 7, which the list would have written, and a few rows after them.
  const TableSnapshot before = snapshotOf(table, 10);
  // Counted after the list is written, so a difference below can come only from the import.
  const std::size_t openBefore = test::openFileCount();

  GetParam().run(path, table);

  EXPECT_EQ(test::openFileCount(), openBefore);
  EXPECT_EQ(snapshotOf(table, 10), before);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Failures, ListImportFailureTest, testing::ValuesIn(kImportFailures),
                         [](const testing::TestParamInfo<ImportFailure>& info) { return info.param.name; });

// After "Out of memory" the rows staged so far go back to the system, also
// where the window took memory meanwhile (here: a block after every block of
// the list), which keeps the heap from shrinking by itself.
TEST_F(ListImportTest, TheStagedRowsMemoryGoesBackToTheSystemAfterRunningOut) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator holds freed memory itself";
#elif defined(_WIN32)
  GTEST_SKIP() << "Wine, where the Windows build's tests run, keeps freed heap pages whatever the program asks";
#endif
  // The lines must need more than 24 MiB once staged; otherwise the read would finish without the
  // expected exception.
  std::string list;
  for (int n = 1; n <= 400'000; ++n) list += "Lek " + std::to_string(n) + "\tParacetamolum\t500 mg\t20 tabl.\n";
  const std::string path = folder.write("long.txt", list);
  constexpr std::size_t kStaged = 24 << 20;
  // Declared outside the inner block, so these small pieces are still held when the memory is
  // measured again.
  std::vector<std::unique_ptr<char[]>> windowsMemory;
  const std::size_t before = test::residentBytes();
  {
    // The inner block ends the life of the import, and then of the limit, before the second
    // measurement.
    ScopedStagingLimit limit(kStaged);
    ListImport import(path);
    EXPECT_THROW(import.read([&](std::uint64_t, std::uint64_t) {
      windowsMemory.push_back(std::make_unique<char[]>(64));
      return true;
    }),
                 std::bad_alloc);
  }
  // Allows an eighth of the staged 24 MiB, that is 3 MiB, for whatever else has grown meanwhile.
  EXPECT_LT(test::residentBytes(), before + kStaged / 8) << "resident before: " << before;
}

using test::OpenFailure;

// A function and not a constant array, because the cases of the running system are added to the
// common ones.
std::vector<OpenFailure> openFailures() {
  // A file that does not exist and a folder that does not exist give different texts, so both are
  // listed.
  std::vector<OpenFailure> failures = {
      {"MissingFile", [](const test::TempDir& f) { return f.file("missing.txt"); }, "File not found"},
      {"MissingFolder", [](const test::TempDir& f) { return f.file("missing/list.txt"); }, "Invalid filename"},
      {"Folder",
       [](const test::TempDir& f) {
         std::filesystem::create_directory(f.file("folder"));
         return f.file("folder");
       },
       "File access denied"},
  };
  for (const OpenFailure& failure : test::systemOpenFailures()) failures.push_back(failure);
  return failures;
}

class ListImportOpenFailureTest : public ListImportTest, public testing::WithParamInterface<OpenFailure> {};

TEST_P(ListImportOpenFailureTest, ReportsTheRuntimeTextAtOnceAndLeavesTheTable) {
  const OpenFailure& failure = GetParam();
  // Root is not held back by file permissions, so the open would succeed. The case is found by its
  // name, and a renamed case would no longer be skipped.
  if (std::string(failure.name) == "Unreadable" && test::runningAsRoot()) GTEST_SKIP() << "root reads any file";
  fillOldRows(table, 1);
  const std::string path = failure.prepare(folder);

  // The failure and the path go along because some files, such as a FIFO without a writer, can
  // make an open wait; the error has to come without that.
  EXPECT_EQ(test::errorTextWithoutWaiting([&] { importList(path, table); }, failure, path), failure.text);
  EXPECT_EQ(table.cell(0, 1), oldCell(0, 1));
}

INSTANTIATE_TEST_SUITE_P(Files, ListImportOpenFailureTest, testing::ValuesIn(openFailures()),
                         [](const testing::TestParamInfo<OpenFailure>& info) { return info.param.name; });

}  // namespace
}  // namespace kordela
