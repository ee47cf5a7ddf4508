// The help file goes to the desktop only where xdg-mime names an application
// for its type; these tests give the desktop a scratch set of folders.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QUrl>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "app/help_window.h"
#include "app/xdg_viewer.h"
#include "support/temp_dir.h"

namespace kordela::test {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;

// Sets environment variables for as long as it lives.
class ScopedEnvironment {
 public:
  // Puts back each remembered value; a variable that was not set before is removed again rather
  // than left empty.
  ~ScopedEnvironment() {
    for (const auto& [name, value] : previous_) {
      if (value)
        qputenv(name.c_str(), *value);
      else
        qunsetenv(name.c_str());
    }
  }
  void set(const char* name, const QByteArray& value) {
    remember(name);
    qputenv(name, value);
  }
  void unset(const char* name) {
    remember(name);
    qunsetenv(name);
  }

 private:
  void remember(const char* name) {
    // Only the first change of a name is remembered. If PATH goes from "a" to "b" and then to "c",
    // "a" stays on record; a second entry would restore the test's own "b".
    if (!previous_.count(name))
      previous_[name] = qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
  }
  std::map<std::string, std::optional<QByteArray>> previous_;
};

// Gives each test a desktop with no applications registered and a start folder holding the help
// file. A test may then register a viewer, opens the help through openHelpRecorded, and checks
// which of the two happened: a hand-over or the guide.
class DesktopViewerTest : public ::testing::Test {
 protected:
  DesktopViewerTest() {
    for (const char* name : {"data", "config", "system-data", "system-config"}) fs::create_directories(desktop / name);
    environment.set("XDG_DATA_HOME", QByteArray::fromStdString(desktop.file("data")));
    environment.set("XDG_CONFIG_HOME", QByteArray::fromStdString(desktop.file("config")));
    // The system folders are replaced as well as the user's, so that applications and defaults
    // installed on the machine cannot change the outcome.
    environment.set("XDG_DATA_DIRS", QByteArray::fromStdString(desktop.file("system-data")));
    environment.set("XDG_CONFIG_DIRS", QByteArray::fromStdString(desktop.file("system-config")));
    // xdg-mime picks desktop-specific tools by these variables; without them it takes its generic
    // path.
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
      environment.unset(name);
    // The sv suffix keeps the bytes after the embedded zero, where a plain C string would end.
    writeFile(startDir / "TavrinPomoc.hlp", "?_\x03\0 help pages"sv);
  }

  std::string helpFile() const { return startDir.file("TavrinPomoc.hlp"); }

  // Registers a test application as the default for the type that
  // xdg-mime gives the help file.
  void registerViewer() {
    // The type is asked of xdg-mime instead of written here, so the registration matches whatever
    // this machine answers. A failed ASSERT leaves only this function, and the calling test goes
    // on.
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {"query", "filetype", QString::fromStdString(helpFile())});
    ASSERT_TRUE(query.waitForFinished(5000));
    const std::string type = query.readAllStandardOutput().trimmed().toStdString();
    ASSERT_FALSE(type.empty());
    fs::create_directories(desktop / "data" / "applications");
    writeFile(desktop / "data" / "applications" / "kordela-test-viewer.desktop",
              "[Desktop Entry]\nType=Application\nName=Test viewer\nExec=true %f\nMimeType=" + type + ";\n");
    // The entry must repeat the desktop file's name from above, since that is how the default is
    // looked up.
    writeFile(desktop / "config" / "mimeapps.list",
              "[Default Applications]\n" + type + "=kordela-test-viewer.desktop\n");
  }

  // Opens the help as the program does, with the hand-over to the desktop written down.
  void openHelpRecorded() {
    // The inner function stands in for the real opener, so no application starts; its true reports
    // the URL as taken.
    openHelp(&owner, startDir.path().string(), [this](const QUrl& document) {
      return openIfViewerRegistered(document, [this](const QUrl& url) {
        handedOver.push_back(url);
        return true;
      });
    });
  }

  bool guideShown() const {
    const auto windows = owner.findChildren<HelpWindow*>();
    return windows.size() == 1 && windows.front()->isVisible();
  }

  // Members are destroyed in reverse order: the owner with its help window first, then the
  // environment is restored, and only then do the folders go.
  TempDir desktop;
  TempDir startDir;
  ScopedEnvironment environment;
  QWidget owner;
  std::vector<QUrl> handedOver;
};

TEST_F(DesktopViewerTest, ARegisteredViewerGetsTheFile) {
  registerViewer();
  openHelpRecorded();
  EXPECT_EQ(handedOver, std::vector<QUrl>{QUrl::fromLocalFile(QString::fromStdString(helpFile()))});
  EXPECT_FALSE(guideShown());
}

TEST_F(DesktopViewerTest, WithoutARegisteredViewerTheGuideAppears) {
  openHelpRecorded();
  EXPECT_TRUE(handedOver.empty());
  EXPECT_TRUE(guideShown());
}

TEST_F(DesktopViewerTest, WithoutXdgMimeTheGuideAppears) {
  registerViewer();
  // Must come after registerViewer, which runs xdg-mime itself and needs the real PATH.
  environment.set("PATH", QByteArray::fromStdString(desktop.file("system-data")));  // no programs there
  openHelpRecorded();
  EXPECT_TRUE(handedOver.empty());
  EXPECT_TRUE(guideShown());
}

}  // namespace
}  // namespace kordela::test
