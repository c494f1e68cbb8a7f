// The sectioned pentagon on every adapter: drawn by itself with some
// sections left unpainted, and as pelmora2 shows it on its lesson pages and
// in its first problem. Every fill must cover its own section and stop at
// the outline, in the page colour of the mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "adapters.h"
#include "driver.h"
#include "pupil.h"
#include "shapes.h"

namespace pelmora::test::level2 {
namespace {

const std::vector<std::string_view> kAdapters = AdapterSettings();

long PageColourOf(const ScreenMode& screen) { return std::min(13L, screen.maxcolor); }

// The outline calls of the records, and whether every one was drawn in the
// given colour.
std::vector<std::string> OutlineIn(const std::vector<TraceRecord>& records, long colour,
                                   bool* in_colour) {
  const std::vector<DrawingState> states = StatesOf(records);
  std::vector<std::string> calls;
  *in_colour = true;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].Is("MoveTo") || records[i].Is("LineTo")) {
      calls.push_back(Canonical(records[i]));
      if (states[i].colour != colour) *in_colour = false;
    }
  return calls;
}

struct Painting {
  const char* name;
  std::vector<long> colours;  // upper right, bottom, left, right, upper left; 0 unpainted
};

const Painting kPaintings[] = {
    {"LeftUnpainted", {kRed, kYellow, 0, kRed, kYellow}},
    {"NonePainted", {0, 0, 0, 0, 0}},
    {"AllRed", {kRed, kRed, kRed, kRed, kRed}},
    {"Alternating", {kYellow, kRed, kYellow, kRed, kYellow}},
};

void PrintTo(const Painting& painting, std::ostream* os) { *os << painting.name; }

class Level2PentagonProbe
    : public ::testing::TestWithParam<std::tuple<std::string_view, Painting>> {};

TEST_P(Level2PentagonProbe, FillsStopAtTheOutlineAndUnpaintedSectionsStayBlack) {
  const auto& [adapter, painting] = GetParam();
  RunOptions options;
  options.program = PENTAGON_PROBE_PATH;
  options.snapshots = true;
  options.env["PELMORA_ADAPTER"] = adapter;
  for (std::size_t i = 0; i < painting.colours.size(); ++i)
    if (painting.colours[i] != 0) {
      const Point& seed = Pentagon().sections[i].seed;
      options.args.push_back(std::to_string(seed.x) + "," + std::to_string(seed.y) + "," +
                             std::to_string(painting.colours[i]));
    }
  LevelRun run(options);
  // Typed ahead: the key is taken only by the line read, which waits and
  // takes the snapshot first.
  run.SendKeys("\n");
  const RunEnd end = run.WaitForExit();
  ASSERT_EQ(end.status, 0) << end.err;
  const ScreenMode screen = run.Screen();
  const long page = PageColourOf(screen);
  const Image image = ReadPng(SnapshotPath(run, 1));

  const std::vector<TraceRecord> records = run.Records();
  bool in_page_colour = false;
  EXPECT_EQ(OutlineIn(records, page, &in_page_colour), Pentagon().outline);
  EXPECT_TRUE(in_page_colour);
  // On a mode with few colours the fills name the page colour, the
  // outline's, as their border too.
  std::size_t fills = 0;
  for (const TraceRecord& r : records)
    if (r.Is("FloodFill")) {
      ++fills;
      EXPECT_EQ(r.Int(2), page) << r.line;
    }
  EXPECT_EQ(fills, static_cast<std::size_t>(
                       std::count_if(painting.colours.begin(), painting.colours.end(),
                                     [](long c) { return c != 0; })));
  for (const std::string& fault : CheckObjectPixels(image, static_cast<int>(screen.maxcolor),
                                                    Pentagon(), painting.colours, page))
    ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(
    Paintings, Level2PentagonProbe,
    ::testing::Combine(::testing::ValuesIn(kAdapters), ::testing::ValuesIn(kPaintings)),
    [](const ::testing::TestParamInfo<std::tuple<std::string_view, Painting>>& info) {
      return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

// What a pupil sees of a section: the colours of the 4 x 4 pixels at its
// seed, a whole number of dither squares; the outline is solid.
using Look = std::map<std::uint32_t, int>;

Look LookAt(const Image& image, const Point& seed) {
  Look look;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) ++look[image.At(static_cast<int>(seed.x) + x,
                                                 static_cast<int>(seed.y) + y)];
  return look;
}

// Red, yellow, the outline and black must all look different, so that
// every section can be told from its neighbours and counted.
void ExpectDistinctLooks(const Image& image, int max_colour, const Shape& shape,
                         const std::vector<long>& colours, long page,
                         const std::vector<Box>& covered) {
  const Look outline{{ShownColour(max_colour, static_cast<int>(page), 0, 0), 16}};
  const Look black{{0u, 16}};
  std::map<long, Look> seen;
  for (std::size_t i = 0; i < shape.sections.size(); ++i) {
    const Point& seed = shape.sections[i].seed;
    const Box block{seed.x, seed.y, seed.x + 3, seed.y + 3};
    if (block.right >= image.width || block.bottom >= image.height ||
        std::any_of(covered.begin(), covered.end(),
                    [&](const Box& b) { return b.Overlaps(block); }))
      continue;
    const Look look = LookAt(image, seed);
    EXPECT_NE(look, outline) << shape.sections[i].name << " looks like the outline";
    EXPECT_NE(look, black) << shape.sections[i].name << " looks black";
    seen.emplace(colours[i], look);
  }
  if (seen.count(kRed) && seen.count(kYellow)) {
    EXPECT_NE(seen[kRed], seen[kYellow]) << shape.name << ": red looks like yellow";
  }
}

class Level2Adapters : public ::testing::TestWithParam<std::string_view> {};

// pelmora2 itself on the adapter, up to its first problem: both lesson
// pentagons and the first object, read from the trace.
TEST_P(Level2Adapters, LessonAndProblemObjectsAreFilledSectionBySection) {
  LevelRun run(Pelmora2("11:11:11.11", true, std::string(GetParam())));
  ReadLessons(run);
  const std::size_t from = run.Cursor();
  const AnswerSlot slot = WaitForAnswerSlot(run);
  const ScreenMode screen = run.Screen();
  const long page = PageColourOf(screen);
  const int max_colour = static_cast<int>(screen.maxcolor);
  const std::vector<TraceRecord> records = run.Records();
  const PosedObject object = ReadPosedObject(records, from, slot.index - 1, page);
  ASSERT_GE(object.shape, 0) << "an outline of none of the four objects";
  EXPECT_TRUE(object.outline_in_page_colour);
  EXPECT_EQ(object.events, ColouringEvents(object.shape, object.shape_draw, object.draws));

  // On the small screens the prompt and the lines below the object may
  // cover part of it; those pixels are the texts'.
  std::vector<std::size_t> reads;
  for (std::size_t i = 0; i < records.size(); ++i)
    if (records[i].Is("ReadLine")) reads.push_back(i);
  ASSERT_EQ(reads.size(), 4u);
  struct Shot {
    int number;
    const Shape& shape;
    std::vector<long> colours;
    std::vector<Box> covered;
  };
  const Shot shots[] = {
      {3, Pentagon(), {kRed, kRed, kRed, kYellow, kYellow}, TextBoxes(records, reads[1], reads[2])},
      {4, Pentagon(), {kRed, kRed, kYellow, kYellow, kYellow}, TextBoxes(records, reads[2], reads[3])},
      {SnapshotAfter(records, slot.index), Shapes()[object.shape], object.colours,
       TextBoxes(records, reads[3], slot.index)},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE("snapshot " + std::to_string(shot.number));
    const Image image = ReadPng(SnapshotPath(run, shot.number));
    EXPECT_EQ(image.width, screen.maxx + 1);
    EXPECT_EQ(image.height, screen.maxy + 1);
    for (const std::string& fault :
         CheckObjectPixels(image, max_colour, shot.shape, shot.colours, page, shot.covered))
      ADD_FAILURE() << fault;
    ExpectDistinctLooks(image, max_colour, shot.shape, shot.colours, page, shot.covered);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryAdapter, Level2Adapters, ::testing::ValuesIn(kAdapters),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace pelmora::test::level2
