// When a dialog is marked modal through gtk_shell1: where mutter would otherwise place it from the top
// left, and not where Qt already marks it through xdg-dialog, nor where no compositor would read it.
#include <gtest/gtest.h>

#include "window/shell/modal_hint.h"

namespace {

using tarvosh::shell::DialogGlobals;

TEST(GtkModalHint, OnlyWhereGtkShellIsOfferedAndQtDoesNotSayItItself) {
  const struct {
    const char* desktop;
    DialogGlobals offered;
    QVersionNumber qt;
    bool wanted;
  } cases[] = {
      {"mutter 43, Qt 6.4", {true, false}, {6, 4, 2}, true},
      {"mutter 43, Qt 6.8", {true, false}, {6, 8, 2}, true},  // Qt has no xdg-dialog to send there
      {"mutter 48, Qt 6.4", {true, true}, {6, 4, 2}, true},
      {"mutter 48, Qt 6.7", {true, true}, {6, 7, 3}, true},
      {"mutter 48, Qt 6.8", {true, true}, {6, 8, 0}, false},
      {"mutter 48, Qt 6.9", {true, true}, {6, 9, 1}, false},
      {"kwin 6, Qt 6.4", {false, true}, {6, 4, 2}, false},
      {"weston or sway", {false, false}, {6, 4, 2}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.desktop);
    EXPECT_EQ(tarvosh::shell::gtkModalHintWanted(c.offered, c.qt), c.wanted);
  }
}

}  // namespace
