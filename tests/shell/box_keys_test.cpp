// The box's keys reach it from the window it blocks, where a compositor leaves the keyboard there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "window/shell/box_keys.h"

namespace {

using tarvosh::shell::addAnswerKeys;

struct KeyCase {
  const char* name;
  Qt::Key key;
  bool answerKeys;  // the box's keys added
  bool closes;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyOnTheBlockedWindow : public testing::TestWithParam<KeyCase> {};

// The key comes from the window system to the play window, as the compositor sends it.
TEST_P(KeyOnTheBlockedWindow, ClosesTheBoxOnlyWithItsKeysAdded) {
  QWidget form;
  form.resize(200, 100);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  auto* box = new QMessageBox(QMessageBox::Critical, "Tarvosh", "Bitmap image is not valid.", QMessageBox::Ok, &form);
  box->setAttribute(Qt::WA_DeleteOnClose);
  if (GetParam().answerKeys) addAnswerKeys(*box);
  QSignalSpy finished(box, &QMessageBox::finished);
  box->open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
  QTest::keyClick(form.windowHandle(), GetParam().key);
  QApplication::processEvents();
  EXPECT_EQ(finished.count(), GetParam().closes ? 1 : 0);
  if (GetParam().closes && finished.count() == 1) {
    EXPECT_EQ(finished.at(0).at(0).toInt(), QMessageBox::Ok);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyOnTheBlockedWindow,
    testing::Values(KeyCase{"Return", Qt::Key_Return, true, true}, KeyCase{"Enter", Qt::Key_Enter, true, true},
                    KeyCase{"Escape", Qt::Key_Escape, true, true}, KeyCase{"OtherKey", Qt::Key_A, true, false},
                    KeyCase{"ReturnWithoutTheKeys", Qt::Key_Return, false, false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

}  // namespace
