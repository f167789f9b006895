// Fuzzes the picture loader with arbitrary files named as the game names them: bitmaps and icons.
#include <QGuiApplication>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "window/model/play_model.h"

namespace {

// The first byte of an input picks how its other bytes are read, as the game reads each file.
enum class Use : std::uint8_t { swatterPicture, squashedIcon, wallBitmap, count };

struct World {
  std::unique_ptr<QGuiApplication> app;
  std::filesystem::path folder;
  std::unique_ptr<tarvosh::window::PlayModel> model;
  tarvosh::Sprite mosquito = -1;
};

World* world = nullptr;  // built once by LLVMFuzzerInitialize; the fuzzer runs on one thread

void require(bool condition) {
  if (!condition) __builtin_trap();
}

void writeFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  std::ofstream(world->folder / name, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Every load leaves one record of its outcome; a failure has one of the loader's own messages.
void requireOneRecord(bool loaded) {
  const auto loads = world->model->takeLoads();
  require(loads.size() == 1);
  const auto& load = loads.front();
  require(load.failed() != loaded);
  if (!load.failed()) return;
  const auto& m = load.message;
  require(m == "Bitmap image is not valid." || m == "Icon image is not valid." || m.rfind("Cannot open file ", 0) == 0);
}

void loadSwatter() {
  auto& model = *world->model;
  const bool ok = model.loadPicture(tarvosh::named::hlop, "hlopushka.bmp");
  // The swatter's box is fixed whatever its picture.
  require(model.width(tarvosh::named::hlop) == 45 && model.height(tarvosh::named::hlop) == 180);
  requireOneRecord(ok);
}

void loadIcon() {
  auto& model = *world->model;
  const bool ok = model.loadPicture(world->mosquito, "killed.ico");
  // Every icon shows at 32 x 32, and a failed one keeps the holder's 32 x 32 picture.
  require(model.width(world->mosquito) == 32 && model.height(world->mosquito) == 32);
  requireOneRecord(ok);
}

void drawBitmap() {
  auto& model = *world->model;
  const bool ok = model.loadBitmap("pyatno.bmp");
  requireOneRecord(ok);
  if (!ok) return;
  // Partly and wholly off the wall, as baked splats near the edges are.
  for (const auto& [x, y] : {std::pair{-20, -20}, std::pair{300, 220}, std::pair{100, 100}, std::pair{-5000, 9}}) {
    model.drawBitmap(x, y);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  world = new World;
  world->app = std::make_unique<QGuiApplication>(*argc, *argv);
  world->folder = std::filesystem::temp_directory_path() / ("tarvosh-fuzz-pictures-" + std::to_string(getpid()));
  std::filesystem::create_directories(world->folder);
  world->model = std::make_unique<tarvosh::window::PlayModel>(320, 240);
  world->model->setPictureFolder(world->folder);
  world->mosquito = world->model->createSprite();
  world->model->assignPicture(world->mosquito, tarvosh::named::i1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto use = static_cast<Use>(data[0] % static_cast<std::uint8_t>(Use::count));
  const char* name = use == Use::squashedIcon ? "killed.ico" : use == Use::wallBitmap ? "pyatno.bmp" : "hlopushka.bmp";
  writeFile(name, data + 1, size - 1);
  switch (use) {
    case Use::swatterPicture: loadSwatter(); break;
    case Use::squashedIcon: loadIcon(); break;
    case Use::wallBitmap: drawBitmap(); break;
    case Use::count: break;
  }
  world->model->setLeft(tarvosh::named::hlop, static_cast<int>(size % 300));
  world->model->repaint();
  world->model->takeChangedArea();
  return 0;
}
