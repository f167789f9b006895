// Picks the banner's face once per caption, so a missing Cyrillic letter never falls through to
// another face in the middle of the line.
#include "window/model/banner_font.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QResource>
#include <algorithm>

#include "swarm/banner.h"

namespace tarvosh::window {

namespace {

const QString builtInFile = QStringLiteral(":/tarvosh/fonts/EBGaramond_700Bold.ttf");
const QString garamond = QStringLiteral("EB Garamond");
const QString lastResort = QStringLiteral("DejaVu Serif");

bool coversInBold(const QString& family, const QString& text) {
  const QFont font = boldFace(family);
  const QFontInfo info(font);
  if (info.family() != family || !info.bold()) return false;  // a substitute, or no bold
  // The face itself, not the fallbacks that the font's engine would draw a missing letter with.
  const QRawFont face = QRawFont::fromFont(font);
  const QList<uint> characters = text.toUcs4();
  return std::all_of(characters.begin(), characters.end(), [&](uint c) { return face.supportsCharacter(c); });
}

}  // namespace

bool bannerFontBuiltIn() { return QFile::exists(builtInFile); }

// From the resource's own bytes, stored uncompressed in the executable: registered by file name, Qt would
// read the file into memory once for the list of faces and again for the face that draws.
bool registerBannerFont() {
  if (!bannerFontBuiltIn()) return false;
  const QResource resource(builtInFile);
  return QFontDatabase::addApplicationFontFromData(resource.uncompressedData()) >= 0;
}

QFont boldFace(const QString& family) {
  QFont font(family);
  font.setBold(true);
  font.setStyleName(QStringLiteral("Bold"));
  return font;
}

QString labelFamily(const QString& text) {
  for (const QString& family : {garamond, QStringLiteral("Garamond")}) {
    if (coversInBold(family, text)) return family;
  }
  return lastResort;
}

std::string bannerFaceNotice(const QString& text) {
  const QString family = labelFamily(text);
  const QString used = QFontInfo(boldFace(family)).family();
  std::string line = "tarvosh: the banner is drawn in " + used.toStdString() + " Bold";
  if (family == garamond && bannerFontBuiltIn()) return line + " (built in)";
  if (family != lastResort) return line + " (installed)";
  return line + " (this build has no EB Garamond with Cyrillic: tools/fetch-banner-font)";
}

bool bannerFaceWorthSaying(const QString& text, bool verbose) { return verbose || labelFamily(text) == lastResort; }

void setUpBannerFont(std::ostream& log, bool verbose) {
  registerBannerFont();
  const QString text = QString::fromUtf8(greeting.data(), static_cast<qsizetype>(greeting.size()));
  if (bannerFaceWorthSaying(text, verbose)) log << bannerFaceNotice(text) << '\n';
}

}  // namespace tarvosh::window
