#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/cp1250.h"
#include "platform/file_names.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

// A name is the system's own bytes: the folder's name comes back as made.
TEST(CurrentFolder, NamesAFolderWithPolishLettersInItsOwnBytes) {
  test::TempDir dir;
  const std::string folder = dir.path().string() + "/" + "Łódź"_cp1250;
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  test::ScopedCurrentDir inside(folder);
  EXPECT_EQ(currentFolder(), folder);
  EXPECT_TRUE(whatNameLeadsTo(currentFolder()) == NameLeadsTo::OtherFile);
}

}  // namespace
}  // namespace kordela
