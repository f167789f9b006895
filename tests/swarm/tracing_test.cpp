// The trace: one JSON line per port call and per draw, in call order, and the same for the same seed.
#include <functional>
#include <sstream>

#include "swarm/seeding.h"
#include "swarm/tick.h"
#include "swarm/tracing_port.h"
#include "swarm/tracing_random.h"
#include "tests/support/fake_port.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

namespace tarvosh {
namespace {

// An empty line means that the call must leave no trace at all, as with the reads of position and
// size.
struct CallCase {
  const char* what;
  std::function<void(Port&)> call;
  std::string line;
};

// Every case gets its own fake port and stream, so the expected text is the complete output of one
// call. That is also why the create case gives m1. The caption's width counts characters, not
// bytes: 21 * 12 = 252, although a Cyrillic letter takes two bytes in UTF-8.
TEST(TracingPort, WritesOneLinePerCallInTheTraceFormat) {
  // Mosquito sprites are numbered in a row from m1, so adding 6 to the first gives m7.
  const Sprite m7 = firstMosquitoSprite + 6;
  const std::vector<CallCase> cases{
      {"create", [](Port& p) { p.createSprite(); }, R"({"create":"m1"})"},
      {"left", [&](Port& p) { p.setLeft(m7, 120); }, R"({"left":"m7","v":120})"},
      {"top", [&](Port& p) { p.setTop(m7, -80); }, R"({"top":"m7","v":-80})"},
      {"visible", [](Port& p) { p.setVisible(named::pyatno, true); }, R"({"visible":"pyatno","v":true})"},
      {"hidden", [](Port& p) { p.setVisible(named::StaticText1, false); }, R"({"visible":"StaticText1","v":false})"},
      {"picture", [&](Port& p) { p.assignPicture(m7, named::i3); }, R"({"picture":"m7","from":"i3"})"},
      {"load", [](Port& p) { p.loadPicture(named::hlop, "hlopushka2.bmp"); },
       R"({"load":"hlop","file":"hlopushka2.bmp","ok":true})"},
      {"failed load", [](Port& p) { p.loadPicture(named::hlop, "missing.bmp"); },
       R"({"load":"hlop","file":"missing.bmp","ok":false})"},
      {"bitmap", [](Port& p) { p.loadBitmap("pyatno.bmp"); }, R"({"bitmap":"pyatno.bmp","ok":true})"},
      {"draw", [](Port& p) { p.drawBitmap(40, 60); }, R"({"draw":[40,60]})"},
      {"pen colour", [](Port& p) { p.setPenColor(Rgb{255, 10, 0xab}); }, R"({"pen":"color","v":"#ff0aab"})"},
      {"pen width", [](Port& p) { p.setPenWidth(3); }, R"({"pen":"width","v":3})"},
      {"pen solid", [](Port& p) { p.setPenStyle(PenStyle::solid); }, R"({"pen":"style","v":"solid"})"},
      {"pen dash", [](Port& p) { p.setPenStyle(PenStyle::dash); }, R"({"pen":"style","v":"dash"})"},
      {"pen dot", [](Port& p) { p.setPenStyle(PenStyle::dot); }, R"({"pen":"style","v":"dot"})"},
      {"moveto", [](Port& p) { p.moveTo(10, 20); }, R"({"moveto":[10,20]})"},
      {"lineto", [](Port& p) { p.lineTo(-12, 18); }, R"({"lineto":[-12,18]})"},
      {"pixel", [](Port& p) { p.setPixel(5, 6, pureRed); }, R"({"pixel":[5,6],"v":"#ff0000"})"},
      {"cursor", [](Port& p) { p.hidePointer(); }, R"({"cursor":-1})"},
      {"interval", [](Port& p) { p.setTimerInterval(Timer::Timer2, 1); }, R"({"timer":"Timer2","interval":1})"},
      {"enabled", [](Port& p) { p.setTimerEnabled(Timer::Timer2, true); }, R"({"timer":"Timer2","enabled":true})"},
      {"Timer1", [](Port& p) { p.setTimerEnabled(Timer::Timer1, false); }, R"({"timer":"Timer1","enabled":false})"},
      {"font size", [](Port& p) { p.setFontSize(30); }, R"({"font":"size","v":30})"},
      {"font colour", [](Port& p) { p.setFontColor(olive); }, R"({"font":"color","v":"#808000"})"},
      // The fake label is 12 pixels per character and 46 high: 21 characters.
      {"caption", [](Port& p) { p.setCaption("Папа сидел и пил чай."); },
       R"({"caption":"Папа сидел и пил чай.","width":252,"height":46})"},
      {"reads", [&](Port& p) { (void)(p.left(m7) + p.top(m7) + p.width(m7) + p.height(m7) + p.screenWidth()); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::FakePort fake;
    // The trace's ok field has to repeat what the wrapped port answered, so one file is made to
    // fail there.
    fake.failingFiles.insert("missing.bmp");
    // The sprite is put straight into the fake's table, so the cases can move and read it without
    // a traced create call.
    fake.sprites[m7] = testing::FakeSprite{};
    // Loaded on the fake itself, not through the tracer, so the draw case has a bitmap while the
    // stream stays empty.
    fake.loadBitmap("pyatno.bmp");
    std::ostringstream out;
    TracingPort tracer(fake, out);
    c.call(tracer);
    // Each traced call ends its line with a newline, so lines can simply be strung together.
    EXPECT_EQ(out.str(), c.line.empty() ? "" : c.line + "\n");
  }
}

TEST(TracingPort, ForwardsEveryCallAndTracesWritesThatChangeNothing) {
  testing::FakePort fake;
  std::ostringstream out;
  TracingPort tracer(fake, out);
  tracer.setLeft(named::hlop, 5);
  // The same value is written again on purpose: the tracer neither compares nor drops writes, so
  // both the trace and the wrapped port's log show two entries.
  tracer.setLeft(named::hlop, 5);
  EXPECT_EQ(out.str(), "{\"left\":\"hlop\",\"v\":5}\n{\"left\":\"hlop\",\"v\":5}\n");
  EXPECT_EQ(fake.log, (std::vector<std::string>{"left hlop 5", "left hlop 5"}));
  EXPECT_EQ(tracer.left(named::hlop), 5);
}

TEST(TracingPort, EscapesStringsAsJson) {
  struct Case {
    std::string text;
    std::string json;
  };
  // Quote, backslash and the five common control characters get short escapes, other control
  // characters the four-digit form. The slash and characters beyond ASCII pass through unchanged.
  // Strings with an explicit length are needed for the null byte, since a plain literal would end
  // there.
  for (const auto& c : {Case{"plain", R"("plain")"}, Case{"a\"b\\c", R"("a\"b\\c")"},
                        Case{"\n\t\r\b\f", R"("\n\t\r\b\f")"}, Case{std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
                        Case{std::string("a\0b", 3), R"("a\u0000b")"}, Case{"чай/€", R"("чай/€")"}}) {
    EXPECT_EQ(jsonString(c.text), c.json);
    testing::FakePort fake;
    std::ostringstream out;
    // The same texts also go through a real trace line, which shows that file names are escaped by
    // the same rules.
    TracingPort(fake, out).loadBitmap(c.text);
    EXPECT_EQ(out.str(), R"({"bitmap":)" + c.json + R"(,"ok":true})" "\n");
  }
}

TEST(TraceHeader, GivesTheScreenTheCountAndTheWholeSeed) {
  // The seed is the largest unsigned 64-bit value. Printed as signed it would read -1, and a
  // double could not hold it exactly.
  EXPECT_EQ(traceHeader(1024, 768, 20, 18446744073709551615ull),
            "{\"screen\":[1024,768],\"count\":20,\"seed\":18446744073709551615}");
}

TEST(TracingRandom, TracesEachDrawAndReturnsItAndDoesNotTraceTheSeeding) {
  testing::ScriptedRandom scripted;
  // A bound of 0 is included because such a draw must also be passed on and leave its line.
  scripted.expect(8, 3).expect(0, 0);
  std::ostringstream out;
  TracingRandom random(scripted, out);
  random.seed();
  EXPECT_EQ(random.below(8), 3u);
  EXPECT_EQ(random.below(0), 0u);
  EXPECT_EQ(out.str(), "{\"rand\":8,\"v\":3}\n{\"rand\":0,\"v\":0}\n");
  // The seeding reaches the wrapped generator once, though the trace above shows only the two
  // draws.
  EXPECT_EQ(scripted.seeds, 1);
}

// Seeds 20 mosquitoes, puts some into the other states, and runs 300 ticks with a swing.
std::string traceOfARun(std::uint64_t seed) {
  testing::FakePort fake;
  Generator generator(seed);
  // The port and the random source share this stream, so calls and draws appear interleaved in the
  // order they happen.
  std::ostringstream out;
  TracingPort port(fake, out);
  TracingRandom random(generator, out);
  Field field{port, random};
  Swarm swarm;
  // The count has to be set before FormCreate, which sets up that many mosquitoes.
  swarm.mosquitoCount = 20;
  FormCreate(swarm, field);
  // Written after FormCreate, so the lines from creating the swarm stand before the header in this
  // text.
  out << traceHeader(fake.screenWidth(), fake.screenHeight(), swarm.mosquitoCount, generator.usedSeed()) << '\n';
  // The states are set directly, so the run covers stuck, falling and diving mosquitoes from its
  // first tick without waiting for a draw to bring them about.
  swarm.state[3] = Stuck;
  swarm.state[4] = Falling;
  swarm.state[5] = Diving;
  swarm.lastHitWasFlying = true;
  // Frame 0 starts a swing; both swatter pictures are then loaded within the first four ticks,
  // which supplies the load lines that are looked for below.
  swarm.swatFrame = 0;
  for (int i = 0; i < 300; ++i) {
    // The tick marker comes from this loop, not from the tracer, and separates the calls of one
    // tick from the next.
    out << R"({"ev":"tick"})" << '\n';
    Timer1Timer(swarm, field);
  }
  return out.str();
}

// Keeps the lines of the draws alone, in order, and drops port calls, tick markers and the header.
std::string drawsOf(const std::string& trace) {
  std::istringstream in(trace);
  std::string out;
  for (std::string line; std::getline(in, line);)
    if (line.starts_with("{\"rand\":")) out += line + "\n";
  return out;
}

TEST(TracingRandom, TwoSwarmsSeededAlikeTraceAlikeAndAnotherSeedDrawsOtherwise) {
  const std::string first = traceOfARun(20240601);
  // The second run builds its port, generator and swarm anew, so equal text means that nothing
  // besides the seed affects the trace.
  EXPECT_EQ(first, traceOfARun(20240601));
  // Whole traces would differ anyway because the header contains the seed; comparing only the
  // draws shows that the seed really changes the run.
  EXPECT_NE(drawsOf(first), drawsOf(traceOfARun(20240602)));
  // The run went through every kind of mark, so the comparison covers them.
  for (const char* kind : {"{\"moveto\":", "{\"lineto\":", "{\"pixel\":", "{\"draw\":", "{\"load\":"})
    EXPECT_NE(first.find(kind), std::string::npos) << kind;
}

}  // namespace
}  // namespace tarvosh
