// The keys of the play window: each acts on one of the three buttons, or moves the focus among them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "window/play/play_insight.h"
#include "window/shell/form1.h"

namespace {

using tarvosh::shell::TForm1;

const tarvosh::window::PlayModel& modelOf(const TForm1& form) { return insightInto(form.game()).model; }

// `none` means no press in `pressed` and no focus to check in `focusAfter`. It must not stand in
// `focused`, since buttonOf() gives null for it and the test calls setFocus() on the result.
enum class Button { BitBtn1, Button1, Button2, none };

struct KeyCase {
  std::string name;
  Button focused;  // where the focus is before the key
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  Button pressed;  // the button the key presses, if any
  // Read only when the window stays open, so the rows that press BitBtn1 leave it `none`.
  Button focusAfter;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name instead
// of its raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

QPushButton* buttonOf(const TForm1& form, Button b) {
  switch (b) {
    case Button::BitBtn1: return form.buttons().BitBtn1;
    case Button::Button1: return form.buttons().Button1;
    case Button::Button2: return form.buttons().Button2;
    case Button::none: return nullptr;
  }
  return nullptr;
}

// Waits until the window is active, because QApplication::focusWidget() answers null while the
// application has no active window, and the tests compare it with the buttons. The check is an
// EXPECT since an ASSERT can't be used in a function that returns a value.
std::unique_ptr<TForm1> shownForm() {
  auto form = std::make_unique<TForm1>(tarvosh::LaunchOptions{.count = 0});
  form->showCoveringScreen();
  EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
  return form;
}

// Qt has no named constant for this letter; its key code is the code point of the capital, here
// 0x041F.
const auto pe = static_cast<Qt::Key>(u'П');

class Keys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(Keys, ActOnTheButtons) {
  const KeyCase& c = GetParam();
  auto form = shownForm();
  // The focus is set by hand so that a row doesn't depend on which button has it when the window
  // opens.
  buttonOf(*form, c.focused)->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), buttonOf(*form, c.focused));
  // The spies are attached before the key is sent, so each counts from zero and sees a click made
  // while the key is still being handled.
  QSignalSpy bitBtn1(form->buttons().BitBtn1, &QPushButton::clicked);
  QSignalSpy button1(form->buttons().Button1, &QPushButton::clicked);
  QSignalSpy button2(form->buttons().Button2, &QPushButton::clicked);

  if (c.key == pe) {
    // QTest knows no text for keys beyond ASCII; the letter comes as typed, in lower case.
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), c.key, QStringLiteral("п"), c.modifiers);
  } else {
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
  }

  // The caption's mnemonic presses its button visibly, so the click comes a moment later.
  QSignalSpy* pressed = c.pressed == Button::BitBtn1 ? &bitBtn1 : c.pressed == Button::Button1 ? &button1 : &button2;
  // The wait ends at the first click and gives up after a second. Without it Alt+П could be judged
  // while its count is still 0.
  if (c.pressed != Button::none) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return pressed->count() > 0; }, 1000));
  }
  // All three counts are compared exactly, so a key that presses twice or presses a second button
  // fails too: Return on Button1 must give 0, 1, 0.
  EXPECT_EQ(bitBtn1.count(), c.pressed == Button::BitBtn1 ? 1 : 0);
  EXPECT_EQ(button1.count(), c.pressed == Button::Button1 ? 1 : 0);
  EXPECT_EQ(button2.count(), c.pressed == Button::Button2 ? 1 : 0);
  if (c.pressed == Button::BitBtn1) {
    EXPECT_FALSE(form->isVisible()) << "BitBtn1 closes the window";
  } else {
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), buttonOf(*form, c.focusAfter));
  }
}

constexpr auto plain = Qt::NoModifier;

// The focus order is a ring: BitBtn1, Button1, Button2 and round again. Tab, Right and Down go
// forward, Backtab, Left and Up go back, so Up from BitBtn1 lands on Button2. The lambda makes
// `name` part of the test's name, so each must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, Keys,
    ::testing::Values(
        KeyCase{"EscOnBitBtn1", Button::BitBtn1, Qt::Key_Escape, plain, Button::BitBtn1, Button::none},
        KeyCase{"EscOnButton1", Button::Button1, Qt::Key_Escape, plain, Button::BitBtn1, Button::none},
        KeyCase{"EscOnButton2", Button::Button2, Qt::Key_Escape, plain, Button::BitBtn1, Button::none},
        KeyCase{"ReturnOnBitBtn1", Button::BitBtn1, Qt::Key_Return, plain, Button::BitBtn1, Button::none},
        KeyCase{"ReturnOnButton1", Button::Button1, Qt::Key_Return, plain, Button::Button1, Button::Button1},
        KeyCase{"KeypadEnterOnButton2", Button::Button2, Qt::Key_Enter, Qt::KeypadModifier, Button::Button2,
                Button::Button2},
        KeyCase{"SpaceOnButton1", Button::Button1, Qt::Key_Space, plain, Button::Button1, Button::Button1},
        KeyCase{"SpaceOnBitBtn1", Button::BitBtn1, Qt::Key_Space, plain, Button::BitBtn1, Button::none},
        KeyCase{"PeOnButton2", Button::Button2, pe, plain, Button::BitBtn1, Button::none},
        KeyCase{"AltPeOnButton1", Button::Button1, pe, Qt::AltModifier, Button::BitBtn1, Button::none},
        KeyCase{"OtherLetter", Button::Button1, Qt::Key_A, plain, Button::none, Button::Button1},
        KeyCase{"TabFromBitBtn1", Button::BitBtn1, Qt::Key_Tab, plain, Button::none, Button::Button1},
        KeyCase{"TabFromButton1", Button::Button1, Qt::Key_Tab, plain, Button::none, Button::Button2},
        KeyCase{"TabWrapsFromButton2", Button::Button2, Qt::Key_Tab, plain, Button::none, Button::BitBtn1},
        KeyCase{"BacktabFromBitBtn1", Button::BitBtn1, Qt::Key_Backtab, Qt::ShiftModifier, Button::none,
                Button::Button2},
        KeyCase{"RightFromBitBtn1", Button::BitBtn1, Qt::Key_Right, plain, Button::none, Button::Button1},
        KeyCase{"DownFromButton1", Button::Button1, Qt::Key_Down, plain, Button::none, Button::Button2},
        KeyCase{"LeftFromButton1", Button::Button1, Qt::Key_Left, plain, Button::none, Button::BitBtn1},
        KeyCase{"UpFromBitBtn1", Button::BitBtn1, Qt::Key_Up, plain, Button::none, Button::Button2}),
    [](const auto& info) { return info.param.name; });

// Some compositors give the keys back after a box without making the window active again.
TEST(KeysWithoutActiveWindow, EscAndPeStillEndTheGame) {
  // The text is given beside the key because sendKeyEvent() takes it from the caller; Esc types
  // none.
  const struct {
    const char* name;
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
  } cases[] = {{"Esc", Qt::Key_Escape, QString(), plain},
               {"П", pe, QStringLiteral("п"), plain},
               {"Alt+П", pe, QStringLiteral("п"), Qt::AltModifier}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a window of its own, since the key under test closes it.
    auto form = shownForm();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(form->isActiveWindow());
    QSignalSpy bitBtn1(form->buttons().BitBtn1, &QPushButton::clicked);
    // The key goes straight to Button1: with the other window active, focusWidget() no longer
    // leads to this form.
    QTest::sendKeyEvent(QTest::Click, form->buttons().Button1, c.key, c.text, c.modifiers);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bitBtn1.count() > 0; }, 1000));
    EXPECT_FALSE(form->isVisible());
  }
}

// Two keys that must not end the game share one spy: a plain Esc sent to another window, and
// Shift+Esc sent to the form's own button.
TEST(KeysWithoutActiveWindow, OtherKeysAndOtherWindowsAreLeftAlone) {
  auto form = shownForm();
  QWidget other;
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  QSignalSpy bitBtn1(form->buttons().BitBtn1, &QPushButton::clicked);
  QTest::keyClick(&other, Qt::Key_Escape);                                       // another window's key
  QTest::keyClick(form->buttons().Button1, Qt::Key_Escape, Qt::ShiftModifier);  // not a cancel key
  // Runs the event loop for a moment, so that a click arriving late would be counted before the
  // check for none.
  QTest::qWait(50);
  EXPECT_EQ(bitBtn1.count(), 0);
  EXPECT_TRUE(form->isVisible());
}

TEST(KeysAfterAClick, EscClosesAfterAClickOnButton1MovedTheFocus) {
  auto form = shownForm();
  ASSERT_EQ(QApplication::focusWidget(), form->buttons().BitBtn1) << "BitBtn1 has the focus when the window opens";
  QTest::mouseClick(form->buttons().Button1, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), form->buttons().Button1);
  EXPECT_TRUE(modelOf(*form).timerEnabled(tarvosh::Timer::Timer2)) << "Button1 starts the banner";
  // The window is checked straight after this key with no wait, so Esc has to close it while the
  // key event is being handled, even with Timer2 running.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
