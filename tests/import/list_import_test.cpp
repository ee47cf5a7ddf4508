#include "import/list_import.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"
#include "platform/sys_calls.h"
#include "store/drug_table.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

std::string oldCell(int column, int row) { return "old " + std::to_string(column) + "/" + std::to_string(row); }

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

TEST_F(ListImportTest, ShortListOverLongerDataKeepsTheRowsAfterIt) {
  fillOldRows(table, 500);

  EXPECT_EQ(importList(folder.write("list.txt", "a1\ta2\nb1\nc1\tc2\tc3\n"), table), 3);

  EXPECT_EQ(table.cell(1, 1), "a2");
  EXPECT_EQ(table.cell(2, 1), "");
  EXPECT_EQ(table.cell(0, 2), "b1");
  EXPECT_EQ(table.cell(1, 2), "");
  EXPECT_EQ(table.cell(2, 3), "c3");
  EXPECT_EQ(table.cell(13, 3), "");
  for (int row = 4; row <= 500; ++row)
    for (int column = 0; column < DrugTable::kColumns; ++column)
      ASSERT_EQ(table.cell(column, row), oldCell(column, row)) << "column " << column << ", row " << row;
}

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

struct OpenFailure {
  const char* name;
  std::string (*prepare)(const test::TempDir& folder);
  const char* text;
};

const OpenFailure kOpenFailures[] = {
    {"MissingFile", [](const test::TempDir& f) { return f.file("missing.txt"); }, "File not found"},
    {"MissingFolder", [](const test::TempDir& f) { return f.file("missing/list.txt"); }, "Invalid filename"},
    {"Folder",
     [](const test::TempDir& f) {
       std::filesystem::create_directory(f.file("folder"));
       return f.file("folder");
     },
     "File access denied"},
    {"Unreadable",
     [](const test::TempDir& f) {
       const std::string path = f.write("locked.txt", "a\n");
       ::chmod(path.c_str(), 0);
       return path;
     },
     "File access denied"},
};

void PrintTo(const OpenFailure& failure, std::ostream* out) { *out << failure.name; }

class ListImportOpenFailureTest : public ListImportTest, public testing::WithParamInterface<OpenFailure> {};

TEST_P(ListImportOpenFailureTest, ReportsTheRuntimeTextAndLeavesTheTable) {
  const OpenFailure& failure = GetParam();
  if (std::string(failure.name) == "Unreadable" && ::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  fillOldRows(table, 1);
  const std::string path = failure.prepare(folder);

  try {
    importList(path, table);
    FAIL() << "no error";
  } catch (const InOutError& error) {
    EXPECT_STREQ(error.what(), failure.text);
  }
  EXPECT_EQ(table.cell(0, 1), oldCell(0, 1));
}

INSTANTIATE_TEST_SUITE_P(Files, ListImportOpenFailureTest, testing::ValuesIn(kOpenFailures),
                         [](const testing::TestParamInfo<OpenFailure>& info) { return info.param.name; });

// Reads at most five bytes at a time and fails on the second read.
struct FailingSecondRead {
  static inline int reads = 0;
  static ssize_t read(int fd, void* buffer, size_t count) {
    if (++reads == 2) {
      errno = ENXIO;
      return -1;
    }
    return realSysCalls().read(fd, buffer, count < 5 ? count : 5);
  }
};

std::size_t openDescriptorCount() {
  const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
  return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

TEST_F(ListImportTest, ReadFailureKeepsTheLinesReadAndClosesTheFile) {
  fillOldRows(table, 4);
  const std::string path = folder.write("list.txt", "a\nb\nc\nd\n");
  const std::size_t openBefore = openDescriptorCount();
  SysCalls calls = realSysCalls();
  calls.read = FailingSecondRead::read;
  FailingSecondRead::reads = 0;
  {
    ScopedSysCalls failing(calls);
    try {
      importList(path, table);
      FAIL() << "no error";
    } catch (const InOutError& error) {
      EXPECT_STREQ(error.what(), "I/O error 6");
    }
  }

  EXPECT_EQ(openDescriptorCount(), openBefore);
  EXPECT_EQ(table.cell(0, 1), "a");
  EXPECT_EQ(table.cell(0, 2), "b");
  EXPECT_EQ(table.cell(0, 3), oldCell(0, 3)) << "the line cut by the failure is not written";
  EXPECT_EQ(table.cell(0, 4), oldCell(0, 4));
}

}  // namespace
}  // namespace kordela
