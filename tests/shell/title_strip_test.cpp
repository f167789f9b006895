// The dialogs' own title strip: frameless even after the dialogs' title flags, contents clear of the
// strip, the caption on the title, and the close button closing without taking the dialog's keys.
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>

#include "window/shell/title_strip.h"

namespace {

using tarvosh::shell::addTitleStrip;

// Puts the strip on two real dialogs, an input prompt and a message box, and runs the same checks
// on both. Each test gets its dialog from stripped(), which asks for a system title bar first so
// that the strip has flags to override, then finds the strip by object name and its caption and
// button by type. Tests that measure, click or type show the dialog and wait for its window first,
// as layout and focus are settled only then.
struct DialogKind {
  std::string name;
  std::function<std::unique_ptr<QDialog>()> make;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const DialogKind& kind, std::ostream* os) { *os << kind.name; }

std::unique_ptr<QDialog> countPrompt() {
  auto dialog = std::make_unique<QInputDialog>();
  dialog->setWindowTitle(QStringLiteral("+Mevo+"));
  dialog->setLabelText(QStringLiteral("Сколько крызов будет летать?(1-100)"));
  dialog->setTextValue(QStringLiteral("20"));
  return dialog;
}

std::unique_ptr<QDialog> errorBox() {
  return std::make_unique<QMessageBox>(QMessageBox::Critical, QStringLiteral("Tarvosh"),
                                       QStringLiteral("Bitmap image is not valid."), QMessageBox::Ok);
}

// As the dialogs are set up before the strip: a title and a close button asked for.
std::unique_ptr<QDialog> stripped(const DialogKind& kind) {
  auto dialog = kind.make();
  // This has to come before the strip: setWindowFlags replaces the whole set and would drop the
  // frameless flag if called later.
  dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  addTitleStrip(*dialog);
  return dialog;
}

QWidget* stripOf(QDialog& dialog) { return dialog.findChild<QWidget*>(QStringLiteral("titleStrip")); }

class TitleStripOn : public testing::TestWithParam<DialogKind> {};

TEST_P(TitleStripOn, IsFramelessWithItsContentsBelowTheStripAndInsideTheDialog) {
  auto dialog = stripped(GetParam());
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  EXPECT_TRUE(dialog->windowFlags() & Qt::FramelessWindowHint);
  QWidget* strip = stripOf(*dialog);
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->width(), dialog->width() - 2);  // within the frame's one-pixel lines
  for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Hidden children have no layout to check, and one that lets the mouse through may lie over
    // the strip.
    if (child == strip || !child->isVisible() || child->testAttribute(Qt::WA_TransparentForMouseEvents)) continue;
    SCOPED_TRACE(child->metaObject()->className());
    // QRect's bottom() is the last row inside, so a strip with top 1 and height 20 ends at row 20
    // and contents may start at 21.
    EXPECT_GE(child->geometry().top(), strip->geometry().bottom() + 1);
    EXPECT_TRUE(dialog->rect().contains(child->geometry()));
  }
}

TEST_P(TitleStripOn, ShowsTheTitleAndFollowsIt) {
  auto dialog = stripped(GetParam());
  auto* caption = stripOf(*dialog)->findChild<QLabel*>();
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), dialog->windowTitle());
  dialog->setWindowTitle(QStringLiteral("Application Error"));
  // No events run between the change and this check, so the caption has to follow within
  // setWindowTitle itself.
  EXPECT_EQ(caption->text(), QStringLiteral("Application Error"));
}

TEST_P(TitleStripOn, CloseButtonClosesTheDialogAsItsTitleBarWould) {
  auto dialog = stripped(GetParam());
  dialog->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
  auto* close = stripOf(*dialog)->findChild<QToolButton*>();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->focusPolicy(), Qt::NoFocus);
  // A message box ignores closing unless it has an escape button; its single OK button serves as
  // one.
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, TitleStripOn,
                         testing::Values(DialogKind{"CountPrompt", countPrompt}, DialogKind{"ErrorBox", errorBox}),
                         [](const auto& info) { return info.param.name; });

TEST(TitleStrip, LeavesEnterToThePromptsOkButton) {
  auto dialog = stripped(DialogKind{"CountPrompt", countPrompt});
  dialog->show();
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
  // focusWidget() is null unless a window of the application is active, hence the wait above.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

}  // namespace
