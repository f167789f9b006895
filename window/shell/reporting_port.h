// The port the handlers play on: the play window itself, with every picture load told to the failure reports.
#pragma once

#include "swarm/port.h"
#include "window/model/failure_reports.h"
#include "window/model/play_model.h"

namespace tarvosh::shell {

// The window model reports failed loads only; whether a load worked is seen here, on the way.
class ReportingPort final : public Port {
 public:
  ReportingPort(window::PlayModel& model, window::FailureReports& reports) : model_(model), reports_(reports) {}

  int left(Sprite s) const override { return model_.left(s); }
  int top(Sprite s) const override { return model_.top(s); }
  int width(Sprite s) const override { return model_.width(s); }
  int height(Sprite s) const override { return model_.height(s); }
  void setLeft(Sprite s, int v) override { model_.setLeft(s, v); }
  void setTop(Sprite s, int v) override { model_.setTop(s, v); }
  void setVisible(Sprite s, bool v) override { model_.setVisible(s, v); }
  void assignPicture(Sprite s, Sprite holder) override { model_.assignPicture(s, holder); }
  bool loadPicture(Sprite s, std::string_view file) override { return noted(file, model_.loadPicture(s, file)); }
  Sprite createSprite() override { return model_.createSprite(); }

  void setPenColor(Rgb c) override { model_.setPenColor(c); }
  void setPenWidth(int w) override { model_.setPenWidth(w); }
  void setPenStyle(PenStyle s) override { model_.setPenStyle(s); }
  void moveTo(int x, int y) override { model_.moveTo(x, y); }
  void lineTo(int x, int y) override { model_.lineTo(x, y); }
  void setPixel(int x, int y, Rgb c) override { model_.setPixel(x, y, c); }
  bool loadBitmap(std::string_view file) override { return noted(file, model_.loadBitmap(file)); }
  void drawBitmap(int x, int y) override { model_.drawBitmap(x, y); }

  int screenWidth() const override { return model_.screenWidth(); }
  int screenHeight() const override { return model_.screenHeight(); }
  void setTimerInterval(Timer t, int ms) override { model_.setTimerInterval(t, ms); }
  void setTimerEnabled(Timer t, bool on) override { model_.setTimerEnabled(t, on); }
  void hidePointer() override { model_.hidePointer(); }
  void setFontSize(int points) override { model_.setFontSize(points); }
  void setFontColor(Rgb c) override { model_.setFontColor(c); }
  void setCaption(std::string_view text) override { model_.setCaption(text); }

 private:
  // Passes the load's result on to the reports, failures in the order the model gave them.
  bool noted(std::string_view file, bool worked);

  window::PlayModel& model_;
  window::FailureReports& reports_;
};

}  // namespace tarvosh::shell
