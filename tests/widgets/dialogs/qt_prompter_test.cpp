/*
 * Checks the prompter's boxes and its file dialog by answering them as a user would. A prompter
 * call blocks until its modal window closes, so a test first queues its answer with whenShown()
 * and then makes the call. The queued function runs in the window's event loop, checks what is
 * shown and closes it; the call's result then tells what the key or click meant. Qt's Polish texts
 * are loaded throughout, which shows the boxes keeping their English buttons while the file dialog
 * speaks Polish.
 */
#include "widgets/dialogs/qt_prompter.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "platform/cp1250.h"
#include "support/qstring_printer.h"
#include "widgets/dialogs/qt_translation.h"

namespace kordela {
namespace {

// Acts on the modal box or dialog that the next call opens, once it is shown.
template <class Box>
void whenShown(std::function<void(Box*)> act) {
  // The timer fires once an event loop runs, which is the one inside the blocking call. act is
  // copied, as the parameter is gone by then.
  QTimer::singleShot(0, [act] {
    // The cast gives null when no modal window is open or it is of another class, and the
    // assertion then leaves without running act.
    auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    act(box);
  });
}

QStringList buttonTexts(const QMessageBox& box) {
  QStringList texts;
  for (QAbstractButton* button : box.buttons()) texts << button->text();
  // The order of a box's buttons differs between platforms, so the texts are compared sorted.
  texts.sort();
  return texts;
}

QWidgetList shownTopLevels() {
  QWidgetList shown;
  // Qt's list also holds hidden windows, which do not count here.
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible()) shown << widget;
  return shown;
}

// The prompter as the program runs it: Qt's Polish texts loaded, the boxes over the window.
class QtPrompterTest : public ::testing::Test {
 protected:
  QtPrompterTest() {
    // ASSERT_TRUE cannot be used in a constructor, so the result is kept for the tests that depend
    // on the texts.
    translated = installQtPolish(qtPolish);
    window.show();
  }
  ~QtPrompterTest() override { QCoreApplication::removeTranslator(&qtPolish); }

  QTranslator qtPolish;
  bool translated = false;
  QWidget window;
  // Declared after the window, so the prompter is built on a live one and destroyed before it.
  QtPrompter prompter{&window};
};

TEST_F(QtPrompterTest, MessageHasNoIconAndOneOkButtonOverTheWindow) {
  ASSERT_TRUE(translated) << "Qt's Polish translation (qt6-translations-l10n) is missing";
  whenShown<QMessageBox>([this](QMessageBox* box) {
    EXPECT_EQ(box->windowTitle(), QGuiApplication::applicationDisplayName());
    EXPECT_EQ(box->text(), QStringLiteral(u"Brak pliku Tavrin.Tbx, utworzę nowy"));
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(buttonTexts(*box), QStringList{"OK"});
    EXPECT_EQ(box->parentWidget(), &window);
    box->button(QMessageBox::Ok)->click();
  });
  prompter.showMessage("Brak pliku Tavrin.Tbx, utworzę nowy"_cp1250);
}

TEST_F(QtPrompterTest, ConfirmationKeepsYesAndNoSaysYesByDefaultAndNoOnEscape) {
  ASSERT_TRUE(translated);
  whenShown<QMessageBox>([this](QMessageBox* box) {
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    // The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(buttonTexts(*box), (QStringList{"&No", "&Yes"}));
    EXPECT_EQ(box->parentWidget(), &window);
    // The key goes to the box and not to a button, so the default button answers it.
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_TRUE(prompter.confirm("zapisać?"_cp1250));

  whenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_FALSE(prompter.confirm("zapisać?"_cp1250));
  // The texts' own keys answer, as they did before any translation.
  whenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_N); });
  EXPECT_FALSE(prompter.confirm("zapisać?"_cp1250));
}

// An offer is declined by Enter and by Escape alike; only Yes takes it.
TEST_F(QtPrompterTest, OfferSaysNoByDefaultAndYesOnlyWhenClicked) {
  // The answer is queued before offer() is called, since offer() returns only after the box has
  // been answered.
  const auto answeredBy = [this](std::function<void(QMessageBox*)> act) {
    whenShown<QMessageBox>(act);
    return prompter.offer("Powiększyć tabelę?"_cp1250);
  };
  EXPECT_FALSE(answeredBy([](QMessageBox* box) {
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm"));
    EXPECT_EQ(box->text(), QStringLiteral(u"Powiększyć tabelę?"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
    EXPECT_EQ(box->button(QMessageBox::No)->text(), QStringLiteral("&No"));
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    QTest::keyClick(box, Qt::Key_Return);
  }));
  EXPECT_FALSE(answeredBy([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }));
  // This shows that offer() can return true at all, which gives the two refusals above their
  // meaning.
  EXPECT_TRUE(answeredBy([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); }));
}

// A recommendation is the same box, taken by Enter; Escape declines it.
TEST_F(QtPrompterTest, RecommendationSaysYesByDefaultAndNoOnEscape) {
  const auto answeredBy = [this](std::function<void(QMessageBox*)> act) {
    whenShown<QMessageBox>(act);
    return prompter.recommend("Podzielić?"_cp1250);
  };
  EXPECT_TRUE(answeredBy([](QMessageBox* box) {
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm"));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
    QTest::keyClick(box, Qt::Key_Return);
  }));
  EXPECT_FALSE(answeredBy([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }));
  // No is clicked as well, since Escape alone would not show what the button itself answers.
  EXPECT_FALSE(answeredBy([](QMessageBox* box) { box->button(QMessageBox::No)->click(); }));
}

// Enter takes Yes; Escape and the box's own closing answer Cancel.
TEST_F(QtPrompterTest, ThreeButtonBoxSaysYesByDefaultAndCancelOnEscape) {
  using Answer = Prompter::Answer;
  // The result has three values, so refusing can be told from calling the whole thing off.
  const auto answeredBy = [this](std::function<void(QMessageBox*)> act) {
    whenShown<QMessageBox>(act);
    return prompter.recommendOrCancel("Zapisać?"_cp1250);
  };
  EXPECT_EQ(answeredBy([this](QMessageBox* box) {
              EXPECT_EQ(box->windowTitle(), QStringLiteral("Confirm"));
              EXPECT_EQ(box->text(), QStringLiteral(u"Zapisać?"));
              EXPECT_EQ(box->icon(), QMessageBox::Question);
              EXPECT_EQ(buttonTexts(*box), (QStringList{"&Cancel", "&No", "&Yes"}));
              EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
              EXPECT_EQ(box->parentWidget(), &window);
              QTest::keyClick(box, Qt::Key_Return);
            }),
            Answer::Yes);
  EXPECT_EQ(answeredBy([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }), Answer::Cancel);
  // Closing the box without choosing a button must count as Cancel, never as No.
  EXPECT_EQ(answeredBy([](QMessageBox* box) { box->close(); }), Answer::Cancel);
  EXPECT_EQ(answeredBy([](QMessageBox* box) { box->button(QMessageBox::No)->click(); }), Answer::No);
}

TEST_F(QtPrompterTest, FileDialogIsMadeOnFirstUseSpeaksPolishAndOffersTheFileAgain) {
  ASSERT_TRUE(translated);
  // The dialog does not exist before the first chooseFileToOpen().
  EXPECT_EQ(prompter.openDialog(), nullptr);
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // This file is never created, so the dialog must accept a name that does not exist. The space
  // and the ó test the name's encoding as well.
  const QString missing = folder.filePath(QStringLiteral(u"lista leków.txt"));
  // Relative paths depend on the current directory, so choosing a file must leave it alone.
  const QString currentBefore = QDir::currentPath();

  whenShown<QFileDialog>([&](QFileDialog* dialog) {
    EXPECT_EQ(dialog->parentWidget(), &window);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral(u"Otwórz"));
    // lookInLabel and fileNameEdit are names inside Qt's own file dialog; a native system dialog
    // would not have them.
    auto* look = dialog->findChild<QLabel*>(QStringLiteral("lookInLabel"));
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->text(), QStringLiteral("Szukaj w:"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(missing);  // typed by the user
    QTest::keyClick(name, Qt::Key_Return);
  });
  // The result holds bytes in the file system's encoding, so the expected name is encoded the same
  // way.
  EXPECT_EQ(prompter.chooseFileToOpen(), QFile::encodeName(missing).toStdString());
  EXPECT_EQ(QDir::currentPath(), currentBefore);
  QFileDialog* dialog = prompter.openDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->objectName(), QStringLiteral("OpenDialog1"));

  whenShown<QFileDialog>([&](QFileDialog* shown) {
    // The second call shows the same object again, with the file chosen last still selected.
    EXPECT_EQ(shown, dialog);
    EXPECT_EQ(shown->selectedFiles(), QStringList{missing});
    shown->reject();
  });
  // Rejecting gives no name, even though a file was already selected.
  EXPECT_EQ(prompter.chooseFileToOpen(), std::nullopt);
}

TEST_F(QtPrompterTest, NoWindowOfTheDialogStaysAfterANameIsCompletedAndTaken) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Two names with the same start leave the completer a choice to show after "lista" is typed.
  for (const char* name : {"lista-a.txt", "lista-b.txt"}) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  // Checked after the call: had the completion list never opened, finding no window left over
  // would prove little.
  bool popupWasShown = false;
  whenShown<QFileDialog>([&](QFileDialog* dialog) {
    dialog->setDirectory(folder.path());
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(name->completer(), nullptr);
    // The folder's names arrive from a worker thread; type once they are there.
    auto* names = qobject_cast<QFileSystemModel*>(name->completer()->model());
    ASSERT_NE(names, nullptr);
    // qWaitFor() keeps events running while it waits, and the model needs them to receive the
    // names.
    ASSERT_TRUE(QTest::qWaitFor([&] { return names->rowCount(names->index(folder.path())) == 2; }, 5000));
    QTest::keyClicks(name, QStringLiteral("lista"));
    popupWasShown = QTest::qWaitFor([&] { return name->completer()->popup()->isVisible(); }, 5000);
    // Sent to the popup itself, so that it closes the list and not the dialog.
    QTest::keyClick(name->completer()->popup(), Qt::Key_Escape);
    // Together with the "lista" already typed this makes "lista-a.txt".
    QTest::keyClicks(name, QStringLiteral("-a.txt"));
    QTest::keyClick(name, Qt::Key_Return);
  });
  EXPECT_EQ(prompter.chooseFileToOpen(), QFile::encodeName(folder.filePath("lista-a.txt")).toStdString());
  EXPECT_TRUE(popupWasShown);
  // A dialog or completion list left on the screen would appear here beside the fixture's window.
  EXPECT_EQ(shownTopLevels(), QWidgetList{&window});
}

}  // namespace
}  // namespace kordela
