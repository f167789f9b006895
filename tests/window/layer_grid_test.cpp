// The layer grid finds exactly the layers whose drawn rectangle meets an area, bottom to top.
#include <gtest/gtest.h>

#include <QRect>
#include <ostream>
#include <span>
#include <vector>

#include "window/model/layer_grid.h"

namespace tarvosh::window::testing {
namespace {

const QSize wall(1000, 700);  // the last cells are cut by the wall's edges

// Every layer from 0 up, drawn where the case says; an empty one is hidden.
std::vector<int> meetingByHand(const std::vector<QRect>& drawn, const QRect& area) {
  std::vector<int> layers;
  for (std::size_t i = 0; i < drawn.size(); ++i)
    if (!drawn[i].isEmpty() && drawn[i].intersects(area)) layers.push_back(static_cast<int>(i));
  return layers;
}

std::vector<int> meeting(LayerGrid& grid, const QRect& area) {
  const std::span<const int> found = grid.layersMeeting(area);
  return std::vector<int>(found.begin(), found.end());
}

void addAll(LayerGrid& grid, const std::vector<QRect>& drawn) {
  grid.reset(wall, drawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) grid.add(static_cast<int>(i), drawn[i]);
}

struct GridCase {
  const char* name;
  std::vector<QRect> drawn;
  QRect area;
};

void PrintTo(const GridCase& c, std::ostream* out) { *out << c.name; }

class LayersMeeting : public ::testing::TestWithParam<GridCase> {};

TEST_P(LayersMeeting, AreThoseWhoseRectangleMeetsTheAreaInOrder) {
  LayerGrid grid;
  addAll(grid, GetParam().drawn);
  EXPECT_EQ(meeting(grid, GetParam().area), meetingByHand(GetParam().drawn, GetParam().area));
}

const GridCase gridCases[] = {
    {"noLayers", {}, QRect(0, 0, 1000, 700)},
    {"sameCellButApart", {QRect(0, 0, 10, 10), QRect(50, 50, 10, 10)}, QRect(20, 20, 20, 20)},
    {"touchingByOnePixel", {QRect(0, 0, 10, 10), QRect(9, 9, 3, 3)}, QRect(9, 9, 1, 1)},
    {"acrossFourCells", {QRect(120, 120, 20, 20), QRect(0, 0, 5, 5)}, QRect(100, 100, 50, 50)},
    {"inTheCutLastCell", {QRect(990, 690, 10, 10), QRect(896, 640, 104, 60)}, QRect(995, 695, 5, 5)},
    {"hiddenOnesAreEmpty", {QRect(), QRect(10, 10, 40, 40), QRect()}, QRect(0, 0, 100, 100)},
    {"wholeWallArea", {QRect(0, 0, 1000, 700), QRect(500, 300, 32, 32), QRect(968, 0, 32, 32)}, QRect(0, 0, 1000, 700)},
    {"emptyArea", {QRect(0, 0, 1000, 700)}, QRect()},
};

INSTANTIATE_TEST_SUITE_P(Cases, LayersMeeting, ::testing::ValuesIn(gridCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A swarm's worth of layers spans several words a cell: those past the first word are found too,
// in order, and a reset forgets every layer of the last build.
TEST(LayerGrid, FindsLayersOfEveryWordAndForgetsThemOnReset) {
  std::vector<QRect> drawn;
  for (int i = 0; i < 150; ++i) drawn.emplace_back((i * 37) % 960, (i * 53) % 660, 32 + i % 9, 32 + i % 5);
  LayerGrid grid;
  addAll(grid, drawn);
  for (int y = 0; y < 700; y += 45)
    for (int x = 0; x < 1000; x += 61) {
      const QRect area(x, y, 50, 40);
      ASSERT_EQ(meeting(grid, area), meetingByHand(drawn, area)) << x << "," << y;
    }
  const std::vector<QRect> fewer(drawn.begin(), drawn.begin() + 3);
  addAll(grid, fewer);
  EXPECT_EQ(meeting(grid, QRect(0, 0, 1000, 700)), meetingByHand(fewer, QRect(0, 0, 1000, 700)));
}

}  // namespace
}  // namespace tarvosh::window::testing
