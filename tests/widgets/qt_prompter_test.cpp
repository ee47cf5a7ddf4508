/*
 * Opens the prompter's real modal boxes and file dialog and answers them from inside. Each call
 * blocks until its box closes, so the answer has to be arranged with whenShown before the prompter
 * is called.
 */
#include "widgets/qt_prompter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "qstring_printer.h"

namespace kordela {
namespace {

// Acts on the modal box or dialog that the next call opens, once it is shown.
template <class Box>
void whenShown(std::function<void(Box*)> act) {
  // The timer fires in the event loop that the modal box itself runs. The action is copied into
  // the lambda because the parameter is gone by then, and it must close the box or the prompter's
  // call does not return.
  QTimer::singleShot(0, [act] {
    auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    act(box);
  });
}

class QtPrompterTest : public ::testing::Test {
 protected:
  // Declared before the prompter, which holds its address, and so destroyed after it.
  QWidget window;
  QtPrompter prompter{&window};
};

TEST_F(QtPrompterTest, MessageHasNoIconAndOneButton) {
  whenShown<QMessageBox>([](QMessageBox* box) {
    EXPECT_EQ(box->windowTitle(), QGuiApplication::applicationDisplayName());
    EXPECT_EQ(box->text(), QStringLiteral(u"Brak pliku Tavrin.Tbx, utworzę nowy"));
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->buttons().size(), 1);
    EXPECT_NE(box->button(QMessageBox::Ok), nullptr);
    box->button(QMessageBox::Ok)->click();
  });
  // The prompter takes Windows-1250 bytes: 0xEA has to arrive in the box as ę.
  prompter.showMessage("Brak pliku Tavrin.Tbx, utworz\xEA nowy");
}

TEST_F(QtPrompterTest, ConfirmationSaysYesByDefaultAndNoOnEscape) {
  whenShown<QMessageBox>([](QMessageBox* box) {
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    // Return presses the default button, so the true result shows that this is Yes.
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_TRUE(prompter.confirm("zapisa\xE6?"));

  whenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_FALSE(prompter.confirm("zapisa\xE6?"));
}

// An offer is declined by Enter and by Escape alike; only Yes takes it.
TEST_F(QtPrompterTest, OfferSaysNoByDefaultAndYesOnlyWhenClicked) {
  // Arranges the answer first, then makes the blocking call and hands back its result.
  const auto answeredBy = [this](std::function<void(QMessageBox*)> act) {
    whenShown<QMessageBox>(act);
    return prompter.offer("Powi\xEAkszy\xE6 tabel\xEA?");
  };
  EXPECT_FALSE(answeredBy([](QMessageBox* box) {
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm"));
    EXPECT_EQ(box->text(), QStringLiteral(u"Powiększyć tabelę?"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("Yes"));
    EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("No"));
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    QTest::keyClick(box, Qt::Key_Return);
  }));
  EXPECT_FALSE(answeredBy([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }));
  EXPECT_TRUE(answeredBy([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }));
}

TEST_F(QtPrompterTest, FileDialogTakesAMissingFileAndOffersItAgain) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString missing = folder.filePath(QStringLiteral(u"lista leków.txt"));
  const QString currentBefore = QDir::currentPath();

  whenShown<QFileDialog>([&](QFileDialog* dialog) {
    // The name of the input field inside Qt's own file dialog; a native dialog would have no such
    // child.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(missing);  // typed by the user
    QTest::keyClick(name, Qt::Key_Return);
  });
  // The file does not exist, yet its name is accepted and comes back as bytes in the file system's
  // encoding.
  EXPECT_EQ(prompter.chooseFileToOpen(), QFile::encodeName(missing).toStdString());
  EXPECT_EQ(QDir::currentPath(), currentBefore);

  whenShown<QFileDialog>([&](QFileDialog* dialog) {
    // The second dialog starts with the file chosen before; rejecting it gives no value rather
    // than that name.
    EXPECT_EQ(dialog->selectedFiles(), QStringList{missing});
    dialog->reject();
  });
  EXPECT_EQ(prompter.chooseFileToOpen(), std::nullopt);
}

}  // namespace
}  // namespace kordela
