// A whole file (a description file) is read while no other program writes it.
#include <gtest/gtest.h>

#include <string>

#include "platform/input_file.h"
#include "platform/record_file.h"
#include "support/error_text.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

TEST(ReadWholeFileTest, AWholeFileIsNotReadWhileAnotherProgramWritesIt) {
  const test::TempDir dir;
  const std::string path = dir.write("LekTytul.Tbx", "titles");
  EXPECT_EQ(readWholeFile(path), "titles");
  RecordFile writer(1);
  writer.reset(path);
  EXPECT_EQ(test::errorText([&] { readWholeFile(path); }), "Cannot open file " + path);
}

}  // namespace
}  // namespace kordela
