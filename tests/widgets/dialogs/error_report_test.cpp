/*
 * Checks how a failure reaches the user: the text it is shown with, the reporter that receives it
 * and the box that appears by default. The ReportTest cases install a reporter that collects
 * texts, and make failures in button slots and in event handlers. The last test uses the default
 * report and answers its modal box from a timer.
 */
#include "widgets/dialogs/error_report.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp1250.h"
#include "platform/errors.h"
#include "support/qstring_printer.h"
#include "widgets/dialogs/qt_translation.h"

namespace kordela {
namespace {

TEST(ErrorReportText, FullStopOnlyAfterACodeAboveThatOfTheFullStop) {
  struct Case {
    std::string what;
    QString shown;
  };
  // The full stop has code 46. The 5 of "105" is 53 and '/' is 47, so both get one; '-' is 45 and
  // ')' is 41, so neither does. The ć is byte 0xE6, which is above 46 only when compared as
  // unsigned.
  const Case cases[] = {
      {"Cannot open file LekTytul.Tbx", QStringLiteral("Cannot open file LekTytul.Tbx.")},
      {"abc.", QStringLiteral("abc.")},
      {"List index out of bounds (-1)", QStringLiteral("List index out of bounds (-1)")},
      {"I/O error 105", QStringLiteral("I/O error 105.")},
      {"ends in a hyphen -", QStringLiteral("ends in a hyphen -")},
      {"ends in a slash /", QStringLiteral("ends in a slash /.")},
      {"Nie można zapisać"_cp1250, QStringLiteral(u"Nie można zapisać.")},
      {"", QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(errorReportText(c.what), c.shown) << c.what;
}

class ReportTest : public ::testing::Test {
 protected:
  // The new reporter writes into this fixture, so the destructor must put the old one back before
  // the fixture is gone.
  ReportTest() : before(setErrorReporter([this](std::string_view what) { reports.emplace_back(what); })) {}
  ~ReportTest() override { setErrorReporter(before); }

  // Declared before the saved reporter, so the list exists by the time the new reporter is
  // installed.
  std::vector<std::string> reports;
  ErrorReporter before;
};

TEST_F(ReportTest, AFailingHandlerIsReportedOnceAndTheProgramGoesOn) {
  QPushButton failing;
  QObject::connect(&failing, &QPushButton::clicked,
                   [] { runReporting([] { throw Error("Cannot open file LekTytul.Tbx"); }); });
  QPushButton working;
  int worked = 0;
  QObject::connect(&working, &QPushButton::clicked, [&] { runReporting([&] { ++worked; }); });

  QTest::mouseClick(&failing, Qt::LeftButton);
  EXPECT_EQ(reports, std::vector<std::string>{"Cannot open file LekTytul.Tbx"});
  QTest::mouseClick(&working, Qt::LeftButton);
  EXPECT_EQ(worked, 1);
  // A second report shows that the first failure left both the button and the reporter working.
  QTest::mouseClick(&failing, Qt::LeftButton);
  EXPECT_EQ(reports.size(), 2u);
}

// An object whose event handler fails with whatever it is given to throw.
class FailingReceiver : public QObject {
 public:
  explicit FailingReceiver(std::function<void()> fail) : fail_(std::move(fail)) {}
  bool event(QEvent* event) override {
    // Only QEvent::User sets off the failure; other events take their usual way.
    if (event->type() != QEvent::User) return QObject::event(event);
    fail_();
    return true;
  }

 private:
  std::function<void()> fail_;
};

TEST_F(ReportTest, TheApplicationReportsWhatLeavesAnEventHandler) {
  // The reporting under test belongs to the program's Application, so a plain QApplication would
  // not do here.
  ASSERT_NE(dynamic_cast<Application*>(QCoreApplication::instance()), nullptr);
  FailingReceiver error([] { throw Error("I/O error 103"); });
  FailingReceiver anything([] { throw 42; });
  FailingReceiver allocation([] { throw std::bad_alloc(); });
  FailingReceiver none([] {});
  QEvent event(QEvent::User);

  // sendEvent() delivers before it returns, so the reports come in the order of these calls.
  QCoreApplication::sendEvent(&error, &event);
  QCoreApplication::sendEvent(&anything, &event);
  QCoreApplication::sendEvent(&allocation, &event);
  EXPECT_TRUE(QCoreApplication::sendEvent(&none, &event));
  // A thrown int carries no text and gives kUnknownFailure; the receiver that throws nothing adds
  // no report.
  EXPECT_EQ(reports, (std::vector<std::string>{"I/O error 103", std::string(kUnknownFailure), "Out of memory"}));
}

TEST(DefaultErrorReport, BelongsToTheMainWindowAndKeepsItsOkWhateverQtsLanguage) {
  QTranslator qtPolish;
  ASSERT_TRUE(installQtPolish(qtPolish));
  QWidget window;
  window.show();
  setErrorReportOwner(&window);
  QString text;
  QStringList buttons;
  QWidget* parent = nullptr;
  // reportError() does not return while its box is open, so the answer is queued first and runs in
  // the box's event loop. The box is read while open and compared after it has closed.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    for (QAbstractButton* button : box->buttons()) buttons << button->text();
    parent = box->parentWidget();
    box->accept();
  });
  reportError("I/O error 103");
  // The window ends with this test, so no later report may have it as owner.
  setErrorReportOwner(nullptr);
  QCoreApplication::removeTranslator(&qtPolish);
  EXPECT_EQ(text, "I/O error 103.");
  EXPECT_EQ(buttons, QStringList{"OK"});
  EXPECT_EQ(parent, &window);
}

}  // namespace
}  // namespace kordela
