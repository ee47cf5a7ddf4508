#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/cp1250.h"
#include "platform/file_names.h"
#include "platform/record_file.h"
#include "platform/windows_text.h"
#include "support/temp_dir.h"

namespace kordela {
namespace {

// The program holds every name in Windows-1250: the current folder's name
// comes in those bytes too, so that the files and locks it names are found
// in a folder with Polish letters (a user's data folder under "Łukasz").
TEST(CurrentFolder, NamesAFolderWithPolishLettersInWindows1250) {
  test::TempDir dir;
  const std::wstring folder = dir.path().wstring() + L"\\\u0141\u00F3d\u017A";  // Łódź
  ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
  const std::filesystem::path folderPath(folder);
  test::ScopedCurrentDir inside(folderPath);
  const std::string current = currentFolder();
  EXPECT_EQ(toWide(current), folder);
  EXPECT_TRUE(current.ends_with("\\" + std::string("Łódź"_cp1250)));

  RecordFile file(4);
  file.rewrite(current + "\\Tavrin.Tbx");
  EXPECT_TRUE(identityOf(current + "\\Tavrin.Tbx").has_value());
}

}  // namespace
}  // namespace kordela
