// Pointer routing: the topmost visible component or the window, the swatter following, the left capture.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>

#include "wall_checks.h"
#include "window/play/play.h"
#include "window/play/play_insight.h"

namespace tarvosh::window::testing {
namespace {

// The pointer positions used in the tests below all fit in 640 by 480; the swatter itself may
// still end up partly outside, at (-15, 435) for one.
PlaySetUp smallScreen() {
  PlaySetUp setUp;
  setUp.screenWidth = 640;
  setUp.screenHeight = 480;
  return setUp;
}

// The swatter at its design place (168, 168), a mosquito on the bare wall at (300, 50), another
// over the swatter's handle at (180, 300).
class Routing : public ::testing::Test {
 protected:
  // The order of creation counts: both mosquitoes come after the swatter and so lie above it, and
  // they are the first two, which makes the next one placed "m3".
  void SetUp() override {
    away = place(300, 50);
    onHandle = place(180, 300);
  }
  // Relies on a new sprite being visible without a setVisible call. The picture gives the box its
  // size, 32 by 32, so a sprite at (300, 50) is hit up to and including (331, 81).
  Sprite place(int x, int y) {
    const Sprite s = m.createSprite();
    m.assignPicture(s, named::i1);
    m.setLeft(s, x);
    m.setTop(s, y);
    return s;
  }
  QPoint swatter() const { return {m.left(named::hlop), m.top(named::hlop)}; }
  Play play{smallScreen()};
  // Must stay declared after play: members are initialised in this order, and the reference is
  // taken from inside it.
  PlayModel& m = insightInto(play).model;
  Sprite away = 0;
  Sprite onHandle = 0;
};

TEST_F(Routing, AMoveOverTheBareWindowPutsTheSwattersPointUnderThePointer) {
  EXPECT_EQ(play.move(400, 400).routed.name(), "window");
  // The swatter's point lies 25 right of and 25 below its corner: 400 - 25 = 375 both ways.
  EXPECT_EQ(swatter(), QPoint(375, 375));
}

TEST_F(Routing, AMoveOverTheSwatterDoesTheSame) {
  const RouteTarget to = play.move(200, 190).routed;  // 32, 22 inside the box
  EXPECT_TRUE(to.isSwatter());
  EXPECT_EQ(swatter(), QPoint(175, 165));
  // The box now starts at (175, 165), so this pointer is 3, 3 inside it. The corner again goes to
  // the pointer less 25, wherever in the box the pointer was.
  EXPECT_TRUE(play.move(178, 168).routed.isSwatter()) << "the point is under the pointer still";
  EXPECT_EQ(swatter(), QPoint(153, 143));
}

TEST_F(Routing, AFastMoveOffTheSwatterOntoTheBareWindowBringsItBack) {
  EXPECT_EQ(play.move(10, 460).routed.name(), "window");
  // The place is not clamped to the window: 10 - 25 gives a left of -15.
  EXPECT_EQ(swatter(), QPoint(-15, 435));
}

TEST_F(Routing, AMoveOntoAMosquitoLeavesTheSwatterBehind) {
  EXPECT_EQ(play.move(310, 60).routed.sprite, away);
  EXPECT_EQ(play.move(331, 81).routed.sprite, away) << "its last pixel";
  // Had either move reached the swatter, its corner would have gone to the pointer less 25, (285,
  // 35) after the first.
  EXPECT_EQ(swatter(), QPoint(168, 168));
  EXPECT_EQ(play.move(332, 81).routed.name(), "window") << "one past its box";
  EXPECT_EQ(swatter(), QPoint(307, 56));
}

TEST_F(Routing, APressOnTheSwattersWhiteCornerSwats) {
  const QImage& picture = m.picture(named::hlop);
  // Checks the premise first. The presses below then show that the box decides a hit, not the
  // picture's pixels.
  ASSERT_EQ(picture.pixel(0, 0), picture.pixel(0, picture.height() - 1)) << "the corner is transparent";
  for (MouseButton b : {MouseButton::left, MouseButton::right, MouseButton::middle}) {
    EXPECT_TRUE(play.press(b, 168, 168).routed.isSwatter());
    // A left press captures the pointer; without this release the next button's press would go to
    // the swatter wherever it landed.
    play.release(b, 168, 168);
  }
  // The box is 45 by 180, from (168, 168) to (212, 347), so x = 213 is the first miss on the
  // right.
  EXPECT_TRUE(play.press(MouseButton::right, 212, 347).routed.isSwatter()) << "the opposite corner";
  EXPECT_EQ(play.press(MouseButton::right, 213, 347).routed.name(), "window");
}

TEST_F(Routing, APressOverAMosquitoOnTheSwatterGoesToTheMosquito) {
  EXPECT_EQ(play.press(MouseButton::right, 190, 310).routed.sprite, onHandle);
  EXPECT_EQ(play.press(MouseButton::right, 190, 300).routed.sprite, onHandle) << "its top edge";
  // One pixel above the mosquito's box, but still inside the swatter's, which reaches down to y =
  // 347.
  EXPECT_TRUE(play.press(MouseButton::right, 190, 299).routed.isSwatter());
}

TEST_F(Routing, AfterALeftPressOnTheSwatterItFollowsAcrossMosquitoesAndOtherPressesSwat) {
  ASSERT_TRUE(play.press(MouseButton::left, 190, 200).routed.isSwatter());
  EXPECT_TRUE(play.move(310, 60).routed.isSwatter()) << "over a mosquito";
  EXPECT_EQ(swatter(), QPoint(285, 35));
  EXPECT_TRUE(play.press(MouseButton::right, 600, 460).routed.isSwatter()) << "anywhere";
  EXPECT_TRUE(play.press(MouseButton::middle, 310, 60).routed.isSwatter());
  play.release(MouseButton::right, 600, 460);
  EXPECT_TRUE(play.move(600, 460).routed.isSwatter()) << "a right release ends nothing";
  play.release(MouseButton::left, 600, 460);
  // A marker: the captured move to (600, 460) left this at 575. If the next move still reached the
  // swatter it would become 285, and the last check would not find 0.
  m.setLeft(named::hlop, 0);
  EXPECT_EQ(play.move(310, 60).routed.sprite, away) << "routed by position after the release";
  EXPECT_EQ(m.left(named::hlop), 0);
}

// show is given the mosquito that SetUp placed and returns the component expected under a press at
// (310, 60).
struct Swallower {
  const char* name;
  std::function<Sprite(PlayModel&, Sprite away)> show;  // shows it at (300, 50), returns it
};

// gtest finds this through argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const Swallower& s, std::ostream* out) { *out << s.name; }

// Routing already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class LeftPressOnASwallower : public Routing, public ::testing::WithParamInterface<Swallower> {};

TEST_P(LeftPressOnASwallower, NothingFollowsUntilTheRelease) {
  const Sprite s = GetParam().show(m, away);
  ASSERT_EQ(play.press(MouseButton::left, 310, 60).routed.sprite, s);
  EXPECT_EQ(play.move(400, 400).routed.sprite, s) << "over the bare window";
  EXPECT_EQ(play.move(190, 200).routed.sprite, s) << "over the swatter";
  EXPECT_EQ(swatter(), QPoint(168, 168));
  EXPECT_EQ(play.press(MouseButton::right, 190, 200).routed.sprite, s) << "no swat";
  play.release(MouseButton::left, 190, 200);
  // The swatter still stands at (168, 168), so the pointer is 22, 32 inside it and position
  // decides again.
  EXPECT_TRUE(play.move(190, 200).routed.isSwatter());
}

INSTANTIATE_TEST_SUITE_P(
    Swallowers, LeftPressOnASwallower,
    ::testing::Values(Swallower{"mosquito", [](PlayModel&, Sprite away) { return away; }},
                      Swallower{"splat",
                                [](PlayModel& m, Sprite) {
                                  // From (290, 40) the press at (310, 60) falls 20, 20 inside the
                                  // splat.
                                  m.setLeft(named::pyatno, 290);
                                  m.setTop(named::pyatno, 40);
                                  m.setVisible(named::pyatno, true);
                                  m.setLeft(firstMosquitoSprite, 500);  // out of its way
                                  return named::pyatno;
                                }},
                      Swallower{"label",
                                [](PlayModel& m, Sprite) {
                                  // The press lands 10, 10 inside the label, so its text and font
                                  // size must make a box that reaches that far.
                                  m.setFontSize(30);
                                  m.setCaption("Папа сидел и пил чай.");
                                  m.setLeft(named::StaticText1, 300);
                                  m.setTop(named::StaticText1, 50);
                                  m.setVisible(named::StaticText1, true);
                                  m.setLeft(firstMosquitoSprite, 500);
                                  return named::StaticText1;
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routing, AfterALeftPressOnTheBareWindowEveryMoveRunsFormMouseMoveAndPressesDoNotSwat) {
  ASSERT_EQ(play.press(MouseButton::left, 500, 400).routed.name(), "window");
  EXPECT_EQ(play.move(310, 60).routed.name(), "window") << "over a mosquito";
  EXPECT_EQ(swatter(), QPoint(285, 35));
  // The swatter now spans (285, 35) to (329, 214), so the pointer is inside it, yet the capture
  // goes before position.
  EXPECT_EQ(play.move(290, 150).routed.name(), "window") << "over the swatter";
  EXPECT_EQ(swatter(), QPoint(265, 125));
  EXPECT_EQ(play.press(MouseButton::right, 270, 130).routed.name(), "window");
  EXPECT_EQ(play.press(MouseButton::middle, 270, 130).routed.name(), "window");
  play.release(MouseButton::left, 270, 130);
  // The same point, 5, 5 inside the swatter, as for the two presses above; what differs is the
  // release.
  EXPECT_TRUE(play.press(MouseButton::right, 270, 130).routed.isSwatter());
}

TEST_F(Routing, RightAndMiddlePressesDoNotCapture) {
  for (MouseButton b : {MouseButton::right, MouseButton::middle}) {
    EXPECT_EQ(play.press(b, 310, 60).routed.sprite, away);
    EXPECT_EQ(play.move(400, 400).routed.name(), "window");
    EXPECT_EQ(swatter(), QPoint(375, 375));
    // Puts the swatter back for the second button. Left at (375, 375), it would lie under (400,
    // 400) and take the move that is expected to reach the window.
    m.setLeft(named::hlop, 168);
    m.setTop(named::hlop, 168);
  }
}

TEST_F(Routing, CancellingTheCaptureRoutesByPositionAgain) {
  ASSERT_EQ(play.press(MouseButton::left, 310, 60).routed.sprite, away);
  // Ends the capture while the left button is still down; no release is sent.
  m.cancelCapture();
  EXPECT_EQ(play.move(400, 400).routed.name(), "window");
  EXPECT_EQ(swatter(), QPoint(375, 375));
}

TEST_F(Routing, HiddenComponentsNeverReceiveEvents) {
  m.setVisible(away, false);
  EXPECT_EQ(play.press(MouseButton::right, 310, 60).routed.name(), "window");
  EXPECT_EQ(play.press(MouseButton::right, 5, 5).routed.name(), "window") << "the holders at (0, 0)";
  m.setLeft(named::pyatno, 400);
  m.setTop(named::pyatno, 300);
  EXPECT_EQ(play.press(MouseButton::right, 410, 310).routed.name(), "window") << "the hidden splat";
  // The right presses have not moved the swatter, so (190, 200) would hit it at (168, 168) if it
  // were visible.
  m.setVisible(named::hlop, false);
  EXPECT_EQ(play.press(MouseButton::right, 190, 200).routed.name(), "window") << "a hidden swatter";
}

TEST_F(Routing, TheNewestMosquitoIsOnTop) {
  // Its box overlaps the older mosquito's from (310, 60) to (331, 81): (320, 70) lies in both,
  // (305, 55) in the older one alone.
  const Sprite newer = place(310, 60);
  EXPECT_EQ(play.press(MouseButton::right, 320, 70).routed.sprite, newer);
  EXPECT_EQ(play.press(MouseButton::right, 305, 55).routed.sprite, away);
  EXPECT_EQ(play.press(MouseButton::right, 320, 70).routed.name(), "m3");
}

// The handlers write through the game's port, so a traced game shows the swatter's moves.
TEST(TracedRouting, TheSwattersMovesAreTracedAsTheHandlersWriteThem) {
  // Declared before the game that is given its address, so that it is destroyed after it.
  std::ostringstream trace;
  PlaySetUp traced = smallScreen();
  traced.seed = 1;
  traced.trace = &trace;
  Play play(traced);
  play.move(400, 400);
  play.move(380, 380);  // over the swatter now at (375, 375)
  EXPECT_EQ(QPoint(insightInto(play).model.left(named::hlop), insightInto(play).model.top(named::hlop)), QPoint(355, 355));
  // The whole trace is compared, so building the game must leave nothing in it, and each move must
  // write left before top.
  EXPECT_EQ(trace.str(), "{\"left\":\"hlop\",\"v\":375}\n{\"top\":\"hlop\",\"v\":375}\n"
                         "{\"left\":\"hlop\",\"v\":355}\n{\"top\":\"hlop\",\"v\":355}\n");
}

}  // namespace
}  // namespace tarvosh::window::testing
