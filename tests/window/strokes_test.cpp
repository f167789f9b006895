// Blood strokes drawn a batch at a time: the same wall and pen as their single operations in turn.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "swarm/marks.h"
#include "swarm/swatting.h"
#include "swarm/tracing_random.h"
#include "wall_checks.h"

namespace tarvosh::window::testing {
namespace {

struct StrokesCase {
  const char* name;
  PenStyle style;
  std::vector<Stroke> strokes;
};

void PrintTo(const StrokesCase& c, std::ostream* out) { *out << c.name; }

class DrawnStrokes : public ::testing::TestWithParam<StrokesCase> {};

// The model's own drawStrokes against the port's, which makes the single operations one by one;
// then a line of the caller's own, which starts where the strokes left the pen.
TEST_P(DrawnStrokes, LeaveTheWallAndThePenAsTheirSingleOperations) {
  const StrokesCase& c = GetParam();
  PlayModel batched(120, 90), single(120, 90);
  for (PlayModel* m : {&batched, &single}) {
    m->repaint();
    m->setPenStyle(c.style);
  }
  batched.drawStrokes(c.strokes);
  single.Port::drawStrokes(c.strokes);
  EXPECT_EQ(batched.wall(), single.wall());
  EXPECT_EQ(batched.penPosition(), single.penPosition());
  QRegion shown;
  for (const QRect& r : batched.takeChangedRects()) shown += r;
  EXPECT_TRUE((single.takeChangedArea() - shown).isEmpty()) << "every changed pixel is shown";
  for (PlayModel* m : {&batched, &single}) m->lineTo(60, 45);
  EXPECT_EQ(batched.wall(), single.wall()) << "the pen's colour and width carry on";
}

const Rgb dark{161, 0, 0};

const StrokesCase strokesCases[] = {
    {"none", PenStyle::dash, {}},
    {"dotsOnly", PenStyle::dash, {{dark, 0, false, {}, {}, {3, 4}, {100, 80}}}},
    {"dotsOffTheWall", PenStyle::dash, {{dark, 1, false, {}, {}, {-1, 4}, {120, 89}}}},
    {"aDashedLineThenItsDotsOnTop",
     PenStyle::dash,
     {{dark, 1, true, {60, 45}, {0, 0}, {30, 22}, {20, 15}}}},
    {"aLaterLinesWhiteGapsCutEarlierDots",
     PenStyle::dash,
     {{dark, 0, false, {}, {}, {40, 45}, {41, 45}}, {dark, 0, true, {20, 45}, {100, 45}, {0, 0}, {1, 1}}}},
    {"wideLinesAndOneLeavingTheWall",
     PenStyle::dash,
     {{dark, 2, true, {60, 45}, {110, 80}, {5, 5}, {6, 6}}, {Rgb{255, 0, 0}, 2, true, {60, 45}, {-40, 10}, {7, 7}, {8, 8}},
      {dark, 1, true, {60, 45}, {200, 60}, {9, 9}, {10, 10}}}},
    {"dottedPen", PenStyle::dot, {{dark, 1, true, {0, 89}, {119, 0}, {2, 2}, {3, 3}}}},
};

INSTANTIATE_TEST_SUITE_P(Batches, DrawnStrokes, ::testing::ValuesIn(strokesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A splash or a pool drawn from the generator itself, a batch at a time, against the same drawn
// through a source that sees every draw (as a trace does), which makes each operation in turn.
struct SpotCase {
  const char* name;
  void (*draw)(Swarm&, Field&);
};

void PrintTo(const SpotCase& c, std::ostream* out) { *out << c.name; }

class BloodSpot : public ::testing::TestWithParam<SpotCase> {};

TEST_P(BloodSpot, FromTheGeneratorItselfEndsAsDrawByDraw) {
  struct Run {
    PlayModel m{640, 480};
    Generator generator{99};
    Swarm swarm;
  };
  Run direct, seen;
  std::ostringstream trace;
  TracingRandom watching(seen.generator, trace);
  Field directField{direct.m, direct.generator};
  Field seenField{seen.m, watching};
  for (auto [run, field] : {std::pair{&direct, &directField}, std::pair{&seen, &seenField}}) {
    run->swarm.mosquitoCount = 1;
    run->swarm.bloodAmount = 100;
    run->swarm.sprite[1] = run->m.createSprite();
    run->m.setLeft(run->swarm.sprite[1], 300);
    run->m.setTop(run->swarm.sprite[1], 200);
    run->m.repaint();
    GetParam().draw(run->swarm, *field);
  }
  EXPECT_GT(countOtherThan(direct.m.wall(), direct.m.wall().rect(), whiteRgb), 500);
  EXPECT_EQ(direct.m.wall(), seen.m.wall());
  EXPECT_EQ(direct.m.penPosition(), seen.m.penPosition());
  EXPECT_EQ(direct.generator.below(1000000), seen.generator.below(1000000)) << "as many draws made";
}

const SpotCase spotCases[] = {
    {"splashOf600", [](Swarm& s, Field& f) { krov(s, f, 1, 600); }},
    {"splashOf300", [](Swarm& s, Field& f) { krov(s, f, 1, 300); }},
    {"splashOfAFewStrokes", [](Swarm& s, Field& f) { krov(s, f, 1, 13); }},
    {"pool", [](Swarm& s, Field& f) { behaviour::drawPool(s, f, s.sprite[1]); }},
};

INSTANTIATE_TEST_SUITE_P(Spots, BloodSpot, ::testing::ValuesIn(spotCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvosh::window::testing
