// What each call on the game tells its host: the changes to show, a repaint waiting, the timers, the pointer.
#include <gtest/gtest.h>

#include <QRegion>
#include <functional>
#include <string>

#include "wall_checks.h"
#include "window/play/play.h"
#include "window/play/play_insight.h"

namespace tarvosh::window::testing {
namespace {

// The fixed seed gives each test the same game to start from, and the 640 x 480 wall sets the
// bounds that the move test clips to.
PlaySetUp smallScreen() {
  PlaySetUp setUp;
  setUp.screenWidth = 640;
  setUp.screenHeight = 480;
  setUp.seed = 7;
  setUp.pictureFolder = TARVOSH_PICTURE_DIR;
  return setUp;
}

// Unites the rectangles, so that a test can ask what was covered without depending on how a frame
// splits it.
QRegion regionOf(const Frame& frame) {
  QRegion region;
  for (const QRect& r : frame.changed) region += r;
  return region;
}

// After create and a first idle repaint, with 5 mosquitoes; each row is one call.
TEST(PlayFrames, EachCallSaysWhatWaitsAndATicksFrameIsWhole) {
  // The last two flags are independent: a tick hands over its changes with no repaint waiting,
  // while a move only marks and leaves its changes to a later idle. Timer2 has not been started
  // here, so its call ends a tick but changes nothing.
  const struct {
    std::string call;
    std::function<Frame(Play&)> make;
    bool endsTick;
    bool repaintWaits;
    bool changes;
  } table[] = {
      {"tick", [](Play& p) { return p.tick(); }, true, false, true},
      {"timer2", [](Play& p) { return p.timer2(); }, true, false, false},
      {"move", [](Play& p) { return p.move(400, 400); }, false, true, false},
      {"press on the bare wall", [](Play& p) { return p.press(MouseButton::left, 600, 20); }, false, false, false},
      {"expose", [](Play& p) { return p.expose(QRegion(10, 10, 20, 20)); }, false, true, false},
      {"idle with nothing marked", [](Play& p) { return p.idle(); }, false, false, false},
      {"resize", [](Play& p) { return p.resize(320, 240); }, false, true, false},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.call);
    Play play(smallScreen());
    const Frame created = play.create(5);
    EXPECT_TRUE(created.repaintWaits) << "the first paint of the whole wall";
    EXPECT_TRUE(created.pointerHidden);
    EXPECT_EQ(created.timer1, (TimerState{true, 2}));
    // This idle does the first paint of the wall. Without it that paint would still be waiting,
    // and the rows that expect no repaint could not be told from the others.
    ASSERT_FALSE(play.idle().repaintWaits);
    const Frame frame = row.make(play);
    EXPECT_EQ(frame.endsTick, row.endsTick);
    EXPECT_EQ(frame.repaintWaits, row.repaintWaits);
    EXPECT_EQ(!frame.changed.empty(), row.changes);
    if (frame.repaintWaits) {
      const Frame repainted = play.idle();
      EXPECT_FALSE(repainted.repaintWaits);
      EXPECT_FALSE(repainted.changed.empty()) << "what was marked goes to the screen after the repaint";
    }
  }
}

TEST(PlayFrames, AMoveShowsTheSwattersOldAndNewPlacesOnceRepainted) {
  Play play(smallScreen());
  play.create(0);
  // Takes the first paint out of the way. Otherwise the idle after the move would show the whole
  // wall, and the check would hold whatever the move marked.
  play.idle();
  const Frame moved = play.move(400, 400);
  EXPECT_EQ(moved.routed.name(), "window");
  const QRegion shown = regionOf(play.idle());
  // On a clean wall only where the swatter shows is repainted: the rest of its box is white already.
  const QRect ink = keyedInk(insightInto(play).model.picture(named::hlop));
  // The ink is relative to the swatter's box, so it is shifted to both places. At (375, 375) the
  // box of 180 rows would end at row 554, and the clip drops what lies below the wall, which no
  // frame can show.
  const QRegion places = (QRegion(ink.translated(168, 168)) + ink.translated(375, 375)) & QRect(0, 0, 640, 480);
  EXPECT_TRUE((places - shown).isEmpty()) << "the swatter left (168, 168) for (375, 375)";
}

TEST(PlayFrames, Button1StartsTimer2AndATicksFrameCarriesTheTimers) {
  Play play(smallScreen());
  play.create(0);
  const Frame clicked = play.button1();
  EXPECT_TRUE(clicked.timer2.enabled);
  EXPECT_TRUE(clicked.timer1.enabled);
  const Frame banner = play.timer2();
  EXPECT_TRUE(banner.endsTick);
  EXPECT_FALSE(banner.changed.empty()) << "the banner moved";
  // A tick of the running timer leaves its state as button1 set it.
  EXPECT_EQ(banner.timer2, clicked.timer2);
}

}  // namespace
}  // namespace tarvosh::window::testing
