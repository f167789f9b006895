// Whether there is a display the game can play on, asked before Qt opens one: Qt aborts without one.
#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace tarvosh::shell {

// What is wrong with the X display the game would open, or nothing when it can play there (or
// when Qt is to use another platform, which then reports for itself).
std::optional<std::string> displayProblem();

// Says on `err`, in one line, what is wrong and what the game needs; true when nothing is.
bool displayUsable(std::ostream& err);

}  // namespace tarvosh::shell
