// The banner's face: the built-in EB Garamond Bold, and the installed faces it falls back to.
#pragma once

#include <QFont>
#include <QString>
#include <ostream>
#include <string>

namespace tarvosh::window {

// Whether this build carries EB Garamond Bold; a build without it draws the banner in an installed face.
bool bannerFontBuiltIn();

// Adds the built-in face to the application's fonts; false when there is none or Qt refuses it. Once per
// process, after the QGuiApplication is made.
bool registerBannerFont();

// Bold in `family`, matched by the style name too: the built-in face is "Bold" where an installed
// EB Garamond of the same family name calls its bold "12 Bold" and lacks Cyrillic.
QFont boldFace(const QString& family);

// The first of "EB Garamond", "Garamond" whose bold face has every character of `text`, else
// "DejaVu Serif".
QString labelFamily(const QString& text);

// One line that says which face `text` is drawn in, and whence it comes.
std::string bannerFaceNotice(const QString& text);

// Whether the notice is worth a line at start: only when `text` falls back to the last resort, which
// lacks the banner's look, unless `verbose` asks for it always.
bool bannerFaceWorthSaying(const QString& text, bool verbose);

// What a host does at start: registers the built-in face and, where it is worth saying (always when
// `verbose`), says on `log` which one the greeting gets.
void setUpBannerFont(std::ostream& log, bool verbose = false);

}  // namespace tarvosh::window
