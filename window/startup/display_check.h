// Whether there is a display the game can play on, asked before Qt opens one: Qt aborts without one.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>
#include <ostream>
#include <string>

namespace tarvosh::shell {

// What is wrong with the X display the game would open, or nothing when it can play there (or
// when Qt is to use another platform, which then reports for itself). Empty values: none given.
std::optional<std::string> displayProblem(const QByteArray& platform, const QByteArray& display);

// What is wrong with the screen the game is to cover, once Qt has opened the display: too few
// colours, or a logical size that is empty or beyond any screen (a scale factor of 0 or less).
// `index` and `name` say which screen it is, as --screen would.
std::optional<std::string> screenProblem(int index, const QString& name, int depth, const QRect& geometry);

// The platform and display Qt will use: its -platform and -display options in the arguments, else
// QT_QPA_PLATFORM and DISPLAY.
QByteArray qtPlatform(const QStringList& arguments);
QByteArray qtDisplay(const QStringList& arguments);

// Says on `err`, in one line, what is wrong and what the game needs; true when nothing is.
bool displayUsable(const QStringList& arguments, std::ostream& err);

}  // namespace tarvosh::shell
