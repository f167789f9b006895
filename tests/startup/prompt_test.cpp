// The count prompt, and the Application Error box of a count that is not a number.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <functional>

#include "window/startup/application_error.h"
#include "window/startup/count_prompt.h"

namespace {

using namespace tarvosh::shell;

// Runs the prompt and lets the user act on it once it is up.
QString answerWith(const std::function<void(QInputDialog&)>& user) {
  QInputDialog prompt;
  setUpCountPrompt(prompt);
  // Queued before askCount blocks, so it runs inside the prompt's own event loop. The prompt as
  // context drops the call should the prompt be gone first.
  QTimer::singleShot(0, &prompt, [&] { user(prompt); });
  return askCount(prompt);
}

// QInputDialog does not hand out its edit field, so it is looked up among the children; null if
// there is none.
QLineEdit* editOf(QInputDialog& prompt) { return prompt.findChild<QLineEdit*>(); }

TEST(CountPrompt, AsksWithItsCaptionPromptAndTheDefaultAllSelected) {
  QInputDialog prompt;
  setUpCountPrompt(prompt);
  prompt.show();
  EXPECT_EQ(prompt.windowTitle(), "+Mevo+");
  EXPECT_EQ(prompt.labelText(), QStringLiteral("Сколько крызов будет летать?(1-100)"));
  EXPECT_EQ(prompt.okButtonText(), "OK");
  EXPECT_EQ(prompt.cancelButtonText(), "Cancel");
  QLineEdit* edit = editOf(prompt);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text(), "20");
  // With the whole default selected, the first key typed replaces it, which the "35" row below
  // relies on.
  EXPECT_EQ(edit->selectedText(), "20");
  EXPECT_EQ(edit->maxLength(), 255);
  EXPECT_EQ(prompt.minimumSize(), prompt.maximumSize()) << "a fixed-size dialog";
}

TEST(CountPrompt, AnswersTheTypedTextOnOkAndTheDefaultOtherwise) {
  // Only accepting the dialog returns what was typed. Esc and closing give "20" even after other
  // text was entered, and 300 typed digits are cut to the field's limit of 255.
  const struct {
    const char* name;
    std::function<void(QInputDialog&)> user;
    QString answer;
  } table[] = {
      {"Enter", [](QInputDialog& p) { QTest::keyClick(editOf(p), Qt::Key_Return); }, "20"},
      {"typed over the selection, then Enter",
       [](QInputDialog& p) {
         QTest::keyClicks(editOf(p), "35");
         QTest::keyClick(editOf(p), Qt::Key_Return);
       },
       "35"},
      {"typed, then Esc",
       [](QInputDialog& p) {
         QTest::keyClicks(editOf(p), "abc");
         QTest::keyClick(editOf(p), Qt::Key_Escape);
       },
       "20"},
      {"typed, then closed",
       [](QInputDialog& p) {
         QTest::keyClicks(editOf(p), "7");
         p.close();
       },
       "20"},
      {"too long", [](QInputDialog& p) { QTest::keyClicks(editOf(p), QString(300, QLatin1Char('1'))); p.accept(); },
       QString(255, QLatin1Char('1'))},
  };
  for (const auto& row : table) EXPECT_EQ(answerWith(row.user), row.answer) << row.name;
}

TEST(ApplicationError, ACountThatIsNotANumberRaisesTheErrorWithItsText) {
  // Text, nothing, a trailing space and non-Latin letters: the last shows that the message carries
  // the answer through UTF-8 unharmed.
  const QString answers[] = {QStringLiteral("abc"), QString(), QStringLiteral("20 "), QStringLiteral("крыз")};
  for (const QString& answer : answers) {
    try {
      mosquitoCountFromAnswer(answer);
      // Records the failure without leaving the test, so the remaining answers are still tried.
      ADD_FAILURE() << "no error for '" << answer.toStdString() << "'";
    } catch (const CountConversionError& error) {
      EXPECT_EQ(QString::fromUtf8(error.what()), "'" + answer + "' is not a valid integer value");
    }
  }
  // The answer passes through both conversion steps: 300 keeps its low byte, 44, and $FFFFFFFF is
  // -1, whose low byte 255 is cut to 100.
  EXPECT_EQ(mosquitoCountFromAnswer(QStringLiteral("300")), 44);
  EXPECT_EQ(mosquitoCountFromAnswer(QStringLiteral(" $FFFFFFFF")), 100);
}

TEST(ApplicationError, TheBoxNamesTheErrorTheModuleAndTheCodeAddress) {
  try {
    mosquitoCountFromAnswer(QStringLiteral("abc"));
    FAIL() << "no error";
  } catch (const CountConversionError& error) {
    const QString text = applicationErrorText(error, QStringLiteral("tarvosh"));
    // The address must be exactly eight upper-case hexadecimal digits, and the box adds a full
    // stop that the error's own text lacks.
    const QRegularExpression form(QStringLiteral(
        "^Exception CountConversionError in module tarvosh at [0-9A-F]{8}\\.\n'abc' is not a valid integer value\\.$"));
    EXPECT_TRUE(form.match(text).hasMatch()) << text.toStdString();
    // Eight zeros would also match the pattern, so the offset is checked separately.
    EXPECT_NE(error.codeOffset(), 0u);
  }
}

}  // namespace
