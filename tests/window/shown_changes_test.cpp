// Random plays on small walls: after every call each changed pixel lies in the rectangles the host
// takes, and the wall is what repainting every changed sprite's whole box would leave.
#include <gtest/gtest.h>

#include <QRegion>
#include <cstring>
#include <ostream>
#include <random>
#include <string>

#include "swarm/banner.h"
#include "swarm/pointer_handlers.h"
#include "swarm/seeding.h"
#include "swarm/swatting.h"
#include "swarm/tick.h"
#include "wall_checks.h"

namespace tarvosh::window::testing {
namespace {

// Plays every operation on two models. The tested one is read; the reference is also told to
// repaint the whole box of each component change, before and after, exactly where a change marks
// it, so whatever the tested model leaves out of its repaints, the reference paints.
class WholeBoxTwin final : public Port {
 public:
  // Holds both models by reference and owns neither, so they must outlive it. They have to start
  // in the same state, since each write is passed on to both.
  WholeBoxTwin(PlayModel& tested, PlayModel& reference) : tested_(tested), reference_(reference) {}

// Reads are answered by the tested model alone, so the handlers take one course and send the same
// writes to both models even if the two should differ.
#define TWIN_READ(result, name, parameters, arguments) \
  result name parameters const override { return tested_.name arguments; }
  TARVOSH_PORT_READS(TWIN_READ)
#undef TWIN_READ

  void setLeft(Sprite s, int v) override { moved(s, [&](PlayModel& m) { m.setLeft(s, v); }); }
  void setTop(Sprite s, int v) override { moved(s, [&](PlayModel& m) { m.setTop(s, v); }); }
  // The old value is read before the write. Showing or hiding leaves the box in place, so one
  // repaint is enough, and setting the value it already has marks nothing.
  void setVisible(Sprite s, bool v) override {
    const bool was = reference_.visible(s);
    both([&](PlayModel& m) { m.setVisible(s, v); });
    if (was != v) reference_.invalidate(boxOf(s));
  }
  // The comma expression yields true, as there is no failure to report, so repictured goes on to
  // mark the boxes.
  void assignPicture(Sprite s, Sprite holder) override {
    repictured(s, [&](PlayModel& m) { return (m.assignPicture(s, holder), true); });
  }
  // Here the result does count: a load that fails marks nothing in the reference.
  bool loadPicture(Sprite s, std::string_view file) override {
    return repictured(s, [&](PlayModel& m) { return m.loadPicture(s, file); });
  }
  // A new size can change the label's box, so it goes through repictured, which marks the old box
  // and the new one.
  void setFontSize(int points) override {
    repictured(named::StaticText1, [&](PlayModel& m) { return (m.setFontSize(points), true); });
  }
  void setFontColor(Rgb c) override {
    repictured(named::StaticText1, [&](PlayModel& m) { return (m.setFontColor(c), true); });
  }
  void setCaption(std::string_view text) override {
    repictured(named::StaticText1, [&](PlayModel& m) { return (m.setCaption(text), true); });
  }
  // Both models must create one, to keep their sprites in step: the handle returned here is later
  // used on the reference too.
  Sprite createSprite() override {
    reference_.createSprite();
    return tested_.createSprite();
  }
  bool loadBitmap(std::string_view file) override {
    reference_.loadBitmap(file);
    return tested_.loadBitmap(file);
  }
  // Passed on as one batch; the port's own version would split it into single operations and
  // bypass the model's drawing of batches.
  void drawStrokes(std::span<const Stroke> strokes) override {
    both([&](PlayModel& m) { m.drawStrokes(strokes); });
  }

// For writes that touch no component's box or picture, so the reference needs no extra repaint.
#define TWIN_WRITE(name, parameters, arguments) \
  void name parameters override { both([&](PlayModel& m) { m.name arguments; }); }
  TWIN_WRITE(setPenColor, (Rgb c), (c))
  TWIN_WRITE(setPenWidth, (int w), (w))
  TWIN_WRITE(setPenStyle, (PenStyle style), (style))
  TWIN_WRITE(moveTo, (int x, int y), (x, y))
  TWIN_WRITE(lineTo, (int x, int y), (x, y))
  TWIN_WRITE(setPixel, (int x, int y, Rgb c), (x, y, c))
  TWIN_WRITE(drawBitmap, (int x, int y), (x, y))
  TWIN_WRITE(setTimerInterval, (Timer t, int ms), (t, ms))
  TWIN_WRITE(setTimerEnabled, (Timer t, bool on), (t, on))
  TWIN_WRITE(hidePointer, (), ())
#undef TWIN_WRITE

  template <class F>
  void both(F f) {
    f(tested_);
    f(reference_);
  }

 private:
  QRect boxOf(Sprite s) const {
    return QRect(reference_.left(s), reference_.top(s), reference_.width(s), reference_.height(s));
  }
  template <class F>
  void moved(Sprite s, F f) {
    // Must be read before the write, as the old place is lost afterwards.
    const QRect before = boxOf(s);
    both(f);
    // A hidden sprite shows no change, and a write of the same coordinate moves nothing.
    if (!reference_.visible(s) || boxOf(s) == before) return;
    // The old box uncovers what lay beneath the sprite, the new one shows it in its new place.
    reference_.invalidate(before);
    reference_.invalidate(boxOf(s));
  }
  // Unlike moved, this does not stop when the box is unchanged: a new picture or colour can alter
  // the pixels within the same box.
  template <class F>
  bool repictured(Sprite s, F f) {
    const QRect before = boxOf(s);
    f(reference_);
    const bool done = f(tested_);
    if (done && reference_.visible(s)) {
      reference_.invalidate(before);
      reference_.invalidate(boxOf(s));
    }
    return done;
  }

  PlayModel& tested_;
  PlayModel& reference_;
};

// Serves the failure message. b must be at least as large as a; each differing pixel adds 1.
int countDiffering(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

struct PlayCase {
  const char* name;
  QSize screen;
  std::uint8_t count;
  unsigned seed;
  int calls;
};

void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.name; }

// What the host calls, as the game's Play calls it: a repaint before and after each tick.
enum class Call { tick, aimedMove, move, swat, banner, bannerTick, expose, idle, hideOrShow, penLine };

class ShownChanges : public ::testing::TestWithParam<PlayCase> {
 protected:
  void SetUp() override {
    const PlayCase& c = GetParam();
    for (PlayModel* m : {&tested, &reference}) {
      m->setScreenSize(c.screen.width(), c.screen.height());
      m->setPictureFolder(TARVOSH_PICTURE_DIR);
    }
    swarm.mosquitoCount = c.count;
    FormCreate(swarm, field);
    // Ends the start-up like any other call and takes its rectangles away; left in place, they
    // could cover for ones missing from the first random call.
    afterCall();
    take();
  }
  void repaint() { twin.both([](PlayModel& m) { m.repaint(); }); }
  void afterCall() { twin.both([](PlayModel& m) { m.handlerEnded(); }); }
  // The tested model's rectangles, as the host takes them after every call; the reference's too.
  QRegion take() {
    // The reference's rectangles are thrown away, just so that they do not pile up; the tested
    // model's are what the test judges.
    reference.takeChangedRects();
    QRegion shown;
    for (const QRect& r : tested.takeChangedRects()) shown += r;
    return shown;
  }
  // Gives 0 to n - 1, and 0 when n is zero or negative, since the divisor is raised to at least 1.
  int below(int n) { return static_cast<int>(draws() % static_cast<unsigned>(std::max(1, n))); }
  void play(Call call);

  // Declaration order matters from here on: the twin refers to both models, and field to the twin
  // and the generator. The 1 by 1 size lasts until SetUp.
  PlayModel tested{1, 1};
  PlayModel reference{1, 1};
  WholeBoxTwin twin{tested, reference};
  Generator random{GetParam().seed};
  // Chooses the calls and their arguments apart from the game's own generator, so these choices
  // use up none of the game's draws. Both start from the case's seed, which makes a failure
  // repeatable.
  std::mt19937 draws{GetParam().seed};
  Swarm swarm;
  Field field{twin, random};
};

void ShownChanges::play(Call call) {
  const int w = tested.screenWidth(), h = tested.screenHeight();
  switch (call) {
    case Call::tick:
      repaint();
      Timer1Timer(swarm, field);
      repaint();
      break;
    case Call::aimedMove:  // the swatter's point onto a mosquito, often one that is dying
      if (swarm.mosquitoCount > 0) {
        // Mosquitoes are numbered from 1: with a count of 12 this picks 1 to 12.
        const Sprite s = swarm.sprite[1 + below(swarm.mosquitoCount)];
        FormMouseMove(field, tested.left(s) + below(32), tested.top(s) + below(32));
      }
      break;
    case Call::move: FormMouseMove(field, below(w), below(h)); break;
    case Call::swat: hlopMouseDown(swarm, field); break;
    case Call::banner: Button1Click(swarm, field); break;
    case Call::bannerTick:
      // A disabled timer would not fire, so the handler is skipped then.
      if (tested.timerEnabled(Timer::Timer2)) {
        repaint();
        Timer2Timer(swarm, field);
        repaint();
      }
      break;
    case Call::expose: {
      // May be empty, or run past the right or bottom edge of the wall.
      const QRect asked(below(w), below(h), below(w), below(h));
      twin.both([&](PlayModel& m) { m.invalidate(asked); });
      break;
    }
    case Call::idle: repaint(); break;
    case Call::hideOrShow:
      if (swarm.mosquitoCount > 0) {
        const Sprite s = swarm.sprite[1 + below(swarm.mosquitoCount)];
        twin.setVisible(s, !tested.visible(s));
      }
      break;
    case Call::penLine:  // through a mosquito's box, so that it stands over fresh ink
      // Widths 0 to 3, and below, the first three pen styles.
      twin.setPenWidth(below(4));
      twin.setPenStyle(static_cast<PenStyle>(below(3)));
      twin.setPenColor(Rgb{0, 0, static_cast<std::uint8_t>(below(256))});
      twin.moveTo(below(w), below(h));
      if (swarm.mosquitoCount > 0) {
        const Sprite s = swarm.sprite[1 + below(swarm.mosquitoCount)];
        // Offsets run from -4 to 35, so the line can also end just outside a 32 pixel box.
        twin.lineTo(tested.left(s) + below(40) - 4, tested.top(s) + below(40) - 4);
      }
      break;
  }
}

TEST_P(ShownChanges, LieInTheRectanglesTakenAndLeaveTheWallAsWholeBoxesDo) {
  // Swats and aimed moves come often, so that blood lies where mosquitoes fly and fall.
  const Call weighted[] = {Call::tick,  Call::tick,   Call::tick,       Call::tick,    Call::aimedMove,
                           Call::swat,  Call::aimedMove, Call::swat,    Call::move,    Call::banner,
                           Call::bannerTick, Call::expose, Call::idle, Call::hideOrShow, Call::penLine};
  for (int n = 0; n < GetParam().calls; ++n) {
    // A deep copy, so that painting during the call cannot reach the pixels kept for comparison.
    const QImage before = tested.wall().copy();
    // Of the fifteen entries tick has four, aimedMove and swat two each, and the others one.
    const Call call = weighted[below(static_cast<int>(std::size(weighted)))];
    play(call);
    afterCall();
    // Taken after handlerEnded, so that rectangles added at the end of the handler count for this
    // call.
    const QRegion shown = take();
    const QImage& after = tested.wall();
    for (int y = 0; y < after.height(); ++y) {
      // Skips unchanged rows quickly. The byte count takes four bytes a pixel, so the wall must
      // keep a 32-bit format.
      if (std::memcmp(before.constScanLine(y), after.constScanLine(y), static_cast<std::size_t>(after.width()) * 4) == 0)
        continue;
      for (int x = 0; x < after.width(); ++x)
        ASSERT_TRUE(before.pixel(x, y) == after.pixel(x, y) || shown.contains(QPoint(x, y)))
            << "(" << x << ", " << y << ") changed unshown at call " << n << " (" << static_cast<int>(call) << ")";
    }
    // Catches the opposite fault to the check above: a pixel that should have been repainted and
    // was not, which no changed pixel would reveal.
    ASSERT_TRUE(after == reference.wall()) << countDiffering(after, reference.wall()) << " pixels part at call " << n << " (" << static_cast<int>(call) << ")";
  }
  // With a picture missing, both models could agree while drawing less than the test means to
  // cover.
  EXPECT_TRUE(tested.takeLoadErrors().empty());
}

// A hundred boxes of 32 by 32 come to 102400 pixels against 64000 on a 320 by 200 wall, so they
// crowd each other. For the cut tiles, 97 is 12 * 8 + 1 and 61 is 7 * 8 + 5.
const PlayCase playCases[] = {
    {"thirtyOnASmallWall", {240, 180}, 30, 11, 1500},
    {"aHundredCrowded", {320, 200}, 100, 12, 1000},
    {"wallCutsTiles", {97, 61}, 12, 13, 1500},  // neither side a multiple of 8: edge tiles are cut
    {"tallAndNarrow", {83, 260}, 20, 14, 1500},
};

// The case names become part of the test names, so they must be unique and keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Plays, ShownChanges, ::testing::ValuesIn(playCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvosh::window::testing
