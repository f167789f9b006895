// The grid's look-ups: every component whose drawn rectangle meets the area, once, bottom to top.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "window/model/layer_grid.h"

namespace tarvosh::window {
namespace {

std::vector<int> layersOf(LayerGrid& grid, const QRect& area) {
  std::vector<int> found;
  for (const LayerGrid::Layer& l : grid.layersMeeting(area)) found.push_back(l.layer);
  return found;
}

struct LookUp {
  const char* name;
  QRect area;
  std::vector<int> layers;
};

void PrintTo(const LookUp& c, std::ostream* out) { *out << c.name; }

class LayerGridLookUp : public ::testing::TestWithParam<LookUp> {
 protected:
  // Cells are 128 pixels: layer 3 spans four cells, layer 5 two, the others one each.
  void SetUp() override {
    grid.reset(QSize(400, 300));
    grid.add(1, QRect(10, 10, 20, 20));
    grid.add(3, QRect(100, 100, 60, 60));
    grid.add(4, QRect(0, 0, 0, 0));  // drawn nowhere
    grid.add(5, QRect(120, 20, 30, 10));
    grid.add(7, QRect(140, 140, 10, 10));
    grid.add(9, QRect(395, 295, 5, 5));  // in the last cell, which the wall cuts
  }
  LayerGrid grid;
};

TEST_P(LayerGridLookUp, FindsEachMeetingLayerOnceInOrderWithWhereItIsDrawn) {
  EXPECT_EQ(layersOf(grid, GetParam().area), GetParam().layers);
  for (const LayerGrid::Layer& l : grid.layersMeeting(GetParam().area)) {
    if (l.layer == 3) {
      EXPECT_EQ(l.drawn, QRect(100, 100, 60, 60));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, LayerGridLookUp,
    ::testing::Values(LookUp{"oneCellOneLayer", QRect(0, 0, 15, 15), {1}},
                      LookUp{"besideEveryLayer", QRect(40, 40, 20, 20), {}},
                      LookUp{"touchingIsNotMeeting", QRect(30, 10, 5, 5), {}},
                      LookUp{"acrossFourCellsFoundOnce", QRect(120, 120, 20, 20), {3}},
                      LookUp{"overThreeLayersBottomToTop", QRect(110, 25, 40, 120), {3, 5, 7}},
                      LookUp{"theWholeWall", QRect(0, 0, 400, 300), {1, 3, 5, 7, 9}},
                      LookUp{"theLastCellCutByTheWall", QRect(390, 290, 10, 10), {9}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayerGrid, AResetForgetsTheLayersBeforeIt) {
  LayerGrid grid;
  grid.reset(QSize(400, 300));
  grid.add(2, QRect(0, 0, 300, 200));
  EXPECT_EQ(layersOf(grid, QRect(200, 150, 10, 10)), std::vector<int>{2});
  grid.reset(QSize(400, 300));
  grid.add(6, QRect(190, 140, 5, 5));
  EXPECT_EQ(layersOf(grid, QRect(0, 0, 400, 300)), std::vector<int>{6});
  grid.add(8, QRect(0, 0, 5, 5));  // added after a look-up
  EXPECT_EQ(layersOf(grid, QRect(0, 0, 400, 300)), (std::vector<int>{6, 8}));
  grid.reset(QSize(100, 100));  // a smaller wall: fewer cells
  grid.add(1, QRect(90, 90, 10, 10));
  EXPECT_EQ(layersOf(grid, QRect(0, 0, 100, 100)), std::vector<int>{1});
}

}  // namespace
}  // namespace tarvosh::window
