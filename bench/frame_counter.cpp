// Frames shown against ticks: the play window with 100 mosquitoes for 10 s, each flush looked at as it goes to the screen.
#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "window/model/banner_font.h"
#include "window/play/play_insight.h"
#include "window/shell/form1.h"

namespace {

using Clock = std::chrono::steady_clock;
using tarvosh::shell::TForm1;
using tarvosh::shell::WallSink;

struct Count {
  const TForm1* form = nullptr;
  Clock::time_point from;
  Clock::time_point until;
  int flushes = 0;
  int frames = 0;  // flushes that show a state of the swarm not shown before
  std::size_t lastState = 0;
};

// Where the mosquitoes are: every tick moves the flying ones, so a new state means a new tick's frame.
std::size_t swarmState(const TForm1& form) {
  const auto [model, swarm] = tarvosh::window::insightInto(form.game());
  std::size_t state = 0;
  for (int n = 1; n <= swarm.liveCount(); ++n) {
    const tarvosh::Sprite s = swarm.sprite[static_cast<std::size_t>(n)];
    state = state * 1000003u ^ std::hash<long>{}(long{model.left(s)} * 65536 + model.top(s));
  }
  return state;
}

class CountingSink final : public WallSink {
 public:
  CountingSink(std::unique_ptr<WallSink> inner, Count& count) : inner_(std::move(inner)), count_(count) {}
  tarvosh::window::WallMemory* memory() override { return inner_->memory(); }
  QRegion show(const std::vector<QRect>& rects, const QImage& wall) override {
    const auto now = Clock::now();
    if (count_.form && now >= count_.from && now < count_.until) {
      ++count_.flushes;
      const std::size_t state = swarmState(*count_.form);
      if (state != count_.lastState) ++count_.frames;
      count_.lastState = state;
    }
    return inner_->show(rects, wall);
  }
  std::string_view name() const override { return inner_->name(); }

 private:
  std::unique_ptr<WallSink> inner_;
  Count& count_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  const std::string pictures = argc > 2 ? argv[2] : "";
  tarvosh::window::setUpBannerFont(std::cerr);
  Count count;
  TForm1 form(tarvosh::LaunchOptions{.count = 100, .pictures = pictures}, nullptr, [&](QWidget& w, QSize wall) {
    return std::make_unique<CountingSink>(tarvosh::shell::makeWallSink(w, wall), count);
  });
  form.showCoveringScreen();
  const auto measured = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  count.form = &form;
  count.from = Clock::now() + std::chrono::seconds(1);  // after the first paint and the first ticks
  count.until = count.from + measured;
  // Precise: a coarse timer this long may fire half a second early.
  QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(count.until - Clock::now()) +
                         std::chrono::milliseconds(50),
                     Qt::PreciseTimer, &app, &QApplication::quit);
  QApplication::exec();
  const double ticks = std::chrono::duration<double>(measured) / std::chrono::duration<double>(15625e-6);
  std::printf("%s: %d frames shown (%d flushes) in %.1f s, against %.0f ticks\n", std::string(form.wallPath()).c_str(),
              count.frames, count.flushes, seconds, ticks);
  return 0;
}
