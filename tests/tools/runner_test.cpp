// The runner as a user meets it: its command line, its messages and exit codes, its trace and snapshots.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/replay/run.h"

namespace tarvosh::replay {
namespace {

namespace fs = std::filesystem;

class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id too: other builds of the project may run the same test at the same time.
    dir_ = fs::temp_directory_path() /
           ("replay-test-" + std::to_string(getpid()) + "-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string file(const std::string& name) const { return (dir_ / name).string(); }

  std::string write(const std::string& name, const std::string& text) const {
    std::ofstream(file(name), std::ios::binary) << text;
    return file(name);
  }

  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  int run(const std::string& scenarioText, const std::string& trace = "") {
    out_.str({});
    err_.str({});
    return runScenarioFile({write("s.scenario", scenarioText), trace}, out_, err_);
  }

  fs::path dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST(RunnerArguments, AcceptsAScenarioAndAnOptionalTrace) {
  struct Case {
    std::vector<const char*> argv;
    bool accepted;
    const char* scenario;
    const char* trace;
  };
  const Case cases[] = {
      {{"r", "a.scenario"}, true, "a.scenario", ""},
      {{"r", "a.scenario", "--trace", "t.json"}, true, "a.scenario", "t.json"},
      {{"r", "--trace", "t.json", "a.scenario"}, true, "a.scenario", "t.json"},
      {{"r"}, false, "", ""},
      {{"r", "--trace", "t.json"}, false, "", ""},
      {{"r", "a.scenario", "--trace"}, false, "", ""},
      {{"r", "a.scenario", "b.scenario"}, false, "", ""},
      {{"r", "a.scenario", "--snap", "x"}, false, "", ""},
      {{"r", "a.scenario", "--trace", "t", "--trace", "u"}, false, "", ""},
      {{"r", "a.scenario", "--trace", ""}, false, "", ""},
      {{"r", ""}, false, "", ""},
  };
  for (const auto& c : cases) {
    const auto parsed = argumentsOf(static_cast<int>(c.argv.size()), c.argv.data());
    ASSERT_EQ(parsed.has_value(), c.accepted) << c.argv.size() << " words";
    if (!parsed) continue;
    EXPECT_EQ(parsed->scenario, c.scenario);
    EXPECT_EQ(parsed->trace, c.trace);
  }
}

TEST_F(Runner, AMalformedLineExitsWithTwoAndNamesFileAndLine) {
  EXPECT_EQ(run("count 3\ntick 2\nmove 10\n"), exitBadScenario);
  EXPECT_EQ(err_.str(), file("s.scenario") + ":3: move takes two whole numbers: move X Y\n");
}

// What cannot be read or written stops the run with its message; nothing half-written is left.
TEST_F(Runner, FilesThatFailStopTheRunAndSayWhy) {
  struct Case {
    const char* name;
    std::string scenario;  // the path itself when it starts with '/', else the scenario's text
    std::string trace;
    int exit;
    std::string message;      // a part of what err says
    std::string neverWritten;  // a snapshot after the failure, which must not exist
  };
  const std::string later = file("later.png");
  const std::string fifo = file("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const Case cases[] = {
      {"missing scenario", file("absent.scenario"), "", exitFileFailed, "cannot read the scenario", ""},
      {"folder as scenario", dir_.string(), "", exitBadScenario, "cannot read the scenario", ""},
      {"trace in a missing folder", "count 1\n", file("no-such-folder/t.json"), exitFileFailed,
       "cannot write the trace", ""},
      // Not a plain file: refused before the first event, as a snapshot is (a full disk: full_disk.sh).
      {"trace on a device", "count 20\nseed 1\ntick 300\nsnapshot " + later + "\n", "/dev/full", exitFileFailed,
       "cannot write the trace /dev/full: not a plain file", later},
      // Opening a pipe with no reader would wait for one for ever.
      {"trace on a named pipe", "count 1\nsnapshot " + later + "\n", fifo, exitFileFailed,
       "cannot write the trace " + fifo + ": not a plain file", later},
      {"snapshot in a missing folder", "count 1\nsnapshot " + file("no-such-folder/w.png") + "\n", "",
       exitFileFailed, "cannot write the snapshot", ""},
      {"snapshot onto a device", "count 1\nsnapshot /dev/full\nsnapshot " + later + "\n", "", exitFileFailed,
       "cannot write the snapshot /dev/full", later},
      {"snapshot onto a kernel file", "count 1\nsnapshot /proc/version\n", "", exitFileFailed,
       "cannot write the snapshot /proc/version", ""},
  };
  for (const Case& c : cases) {
    out_.str({});
    err_.str({});
    const std::string path = c.scenario.starts_with('/') ? c.scenario : write("s.scenario", c.scenario);
    EXPECT_EQ(runScenarioFile({path, c.trace}, out_, err_), c.exit) << c.name;
    EXPECT_NE(err_.str().find(c.message), std::string::npos) << c.name << ": " << err_.str();
    if (!c.neverWritten.empty()) {
      EXPECT_FALSE(fs::exists(c.neverWritten)) << c.name;
    }
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full")) << "a snapshot replaced the device";
}

// A line is never held whole past the longest allowed, nor echoed whole or raw into a terminal.
TEST_F(Runner, RunawayLinesAreRefusedAndShownCutAndEscaped) {
  EXPECT_EQ(run("tick 1\n" + std::string(5000, 'x') + "\n"), exitBadScenario);
  EXPECT_EQ(err_.str(), file("s.scenario") + ":2: the line is longer than 4096 bytes\n");
  EXPECT_EQ(run("frob\x1b[2J\x9b" + std::string(4000, 'y') + "\n"), exitBadScenario);
  EXPECT_NE(err_.str().find("unknown command 'frob\\x1b[2J\\x9b" + std::string(31, 'y') + "...'"), std::string::npos)
      << err_.str();
  EXPECT_LT(err_.str().size(), 300u);
}

// Named pipes in place of every picture file: each load fails at once and the scenario plays to its end.
TEST_F(Runner, PictureFilesThatArePipesFailAndPlayGoesOn) {
  const fs::path pictures = dir_ / "pictures";
  fs::create_directories(pictures);
  for (const char* name : {"hlopushka.bmp", "hlopushka2.bmp", "killed.ico", "pyatno.bmp"}) {
    ASSERT_EQ(mkfifo((pictures / name).c_str(), 0600), 0) << name;
  }
  // As the golden stuck scenario: the swat squashes, the swing plays and the splat is baked.
  const auto trace = file("t.json");
  ASSERT_EQ(run("screen 1024 768\ncount 1\nseed 58\nfiles " + pictures.string() +
                    "\nmove 940 640\npress left\nrelease left\ntick 70\n",
                trace),
            exitPlayed)
      << err_.str();
  const std::string traced = read(trace);
  for (const char* failed : {R"("file":"killed.ico","ok":false)", R"("file":"hlopushka2.bmp","ok":false)",
                             R"("file":"hlopushka.bmp","ok":false)", R"({"bitmap":"pyatno.bmp","ok":false})"}) {
    EXPECT_NE(traced.find(failed), std::string::npos) << failed;
  }
  EXPECT_NE(err_.str().find("killed.ico: Cannot open file killed.ico."), std::string::npos) << err_.str();
}

// Takes no byte, as /dev/full.
struct FullDevice : std::streambuf {
  int overflow(int) override { return traits_type::eof(); }
};

// The seed and the messages are output as the trace is: lost, they fail the run.
TEST_F(Runner, OutputThatCannotBeWrittenFailsTheRun) {
  struct Case {
    const char* name;
    const char* scenario;
    bool outputFails;  // else the messages' stream
    int exit;
  };
  const Case cases[] = {
      {"the drawn seed", "count 1\ntick 1\n", true, exitFileFailed},
      {"a malformed line's message", "count 1\nmove 1\n", false, exitFileFailed},
      {"nothing to say", "count 1\nseed 5\ntick 1\n", true, exitPlayed},
  };
  for (const Case& c : cases) {
    FullDevice full;
    std::ostringstream written;
    std::ostream out(c.outputFails ? static_cast<std::streambuf*>(&full) : written.rdbuf());
    std::ostream err(c.outputFails ? written.rdbuf() : static_cast<std::streambuf*>(&full));
    EXPECT_EQ(runScenarioFile({write("s.scenario", c.scenario), ""}, out, err), c.exit) << c.name;
  }
}

TEST_F(Runner, ADrawnSeedIsPrintedAndAGivenOneIsNot) {
  EXPECT_EQ(run("count 1\ntick 1\n"), exitPlayed);
  EXPECT_EQ(out_.str().rfind("seed ", 0), 0u) << out_.str();
  EXPECT_EQ(run("count 1\nseed 5\ntick 1\n"), exitPlayed);
  EXPECT_EQ(out_.str(), "");
}

TEST_F(Runner, TraceStartsWithTheHeaderAndMarksEachEvent) {
  const auto trace = file("t.json");
  ASSERT_EQ(run("screen 640 480\ncount 2\nseed 9\nfiles " TARVOSH_PICTURE_DIR "\n"
                "tick 1\nmove 100 400\npress right\nrelease right\nbutton1\ntick 1\n",
                trace),
            exitPlayed)
      << err_.str();
  std::istringstream lines(read(trace));
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, R"({"screen":[640,480],"count":2,"seed":9})");
  std::vector<std::string> events;
  std::string afterMove;
  while (std::getline(lines, line)) {
    if (line.rfind(R"({"ev")", 0) == 0) events.push_back(line);
    if (!events.empty() && events.back().find(R"("move")") != std::string::npos && line[2] != 'e') {
      afterMove += line + "\n";
    }
  }
  // The pointer lands on the bare window, so FormMouseMove puts the swatter's (25, 25) under it.
  EXPECT_EQ(events, (std::vector<std::string>{
                        R"({"ev":"tick"})",
                        R"({"ev":"move","x":100,"y":400,"to":"window"})",
                        R"({"ev":"press","button":"right","to":"hlop"})",
                        R"({"ev":"release","button":"right"})",
                        R"({"ev":"button1"})",
                        R"({"ev":"tick"})",
                        R"({"ev":"timer2"})",
                    }));
  EXPECT_EQ(afterMove, "{\"left\":\"hlop\",\"v\":75}\n{\"top\":\"hlop\",\"v\":375}\n");
}

// As the window opens one box: a file that fails swing after swing is told once, while the trace shows every load.
TEST_F(Runner, AFileThatKeepsFailingIsToldOnce) {
  const auto trace = file("t.json");
  ASSERT_EQ(run("screen 640 480\ncount 0\nseed 1\nfiles " + dir_.string() +
                    "\nmove 100 100\npress left\nrelease left\ntick 5\npress right\ntick 5\n",
                trace),
            exitPlayed);
  EXPECT_EQ(err_.str(),
            "tarvosh-replay: hlopushka2.bmp: Cannot open file hlopushka2.bmp.\n"
            "tarvosh-replay: hlopushka.bmp: Cannot open file hlopushka.bmp.\n");
  const std::string lines = read(trace);
  std::size_t failedLoads = 0;
  for (auto at = lines.find(R"("ok":false)"); at != std::string::npos; at = lines.find(R"("ok":false)", at + 1)) {
    ++failedLoads;
  }
  EXPECT_EQ(failedLoads, 4u) << lines;
}

TEST_F(Runner, SnapshotShowsTheWallAfterTheRepaint) {
  // Mosquito 1 of 1 sits at (900, 600); the swatter, moved to put (25, 25) under (940, 640), catches its
  // bottom-right corner while the pointer itself is off the mosquito, so the press swats and splashes.
  const auto png = file("wall.png");
  ASSERT_EQ(run("screen 1200 800\ncount 1\nseed 3\nfiles " TARVOSH_PICTURE_DIR "\n"
                "snapshot " + file("before.png") + "\nmove 940 640\npress left\nrelease left\nsnapshot " + png +
                "\n"),
            exitPlayed)
      << err_.str();
  const QImage before(QString::fromStdString(file("before.png")));
  const QImage after(QString::fromStdString(png));
  ASSERT_EQ(after.size(), QSize(1200, 800));
  auto reds = [](const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        count += qRed(p) > 150 && qGreen(p) == 0 && qBlue(p) == 0 ? 1 : 0;
      }
    }
    return count;
  };
  EXPECT_GT(reds(after), reds(before) + 300);
}

// The trace's label size is the box of the text on the wall: its lit pixels and one clear pixel around.
TEST_F(Runner, TracesTheLabelAtTheSizeOfTheTextItDraws) {
  const auto trace = file("t.json");
  const auto png = file("resting.png");
  ASSERT_EQ(run("screen 640 480\ncount 0\nseed 1\nbutton1\ntick 20\nsnapshot " + png + "\n", trace), exitPlayed)
      << err_.str();
  // The number after `key` in `line`.
  const auto after = [](const std::string& line, const std::string& key) {
    return std::stoi(line.substr(line.find(key) + key.size()));
  };
  std::istringstream lines(read(trace));
  QRect box;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(R"({"caption":)", 0) == 0) {
      box.setSize(QSize(after(line, R"("width":)"), after(line, R"("height":)")));
    } else if (line.rfind(R"({"left":"StaticText1",)", 0) == 0) {
      box.moveLeft(after(line, R"("v":)"));
    } else if (line.rfind(R"({"top":"StaticText1",)", 0) == 0) {
      box.moveTop(after(line, R"("v":)"));
    }
  }
  ASSERT_FALSE(box.isEmpty()) << "no caption traced";
  ASSERT_GT(box.left(), 0) << "resting on screen";

  // Above the swatter, whose box starts at y 168, the label alone is on the wall.
  const QImage wall(QString::fromStdString(png));
  ASSERT_FALSE(wall.isNull());
  QRect lit;
  for (int y = 0; y < 168; ++y) {
    for (int x = 0; x < wall.width(); ++x) {
      if (wall.pixel(x, y) != 0xffffffffu) lit |= QRect(x, y, 1, 1);
    }
  }
  EXPECT_EQ(lit, box.adjusted(1, 1, -1, -1));
}

}  // namespace
}  // namespace tarvosh::replay
