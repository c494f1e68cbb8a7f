// The sectioned pentagon: its outline drawn line by line and its sections
// painted up to the outline, on a display of 16 colours and one of fewer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "scenario_run.h"

namespace pelmora::test {
namespace {

// Runs the pentagon scenario once per adapter and checks it twice, first by its trace and then by
// its picture. The trace must give the outline, four fills and a last SetColor in exactly this
// order. Enter then releases the program from its ReadLine, and the snapshot is read only after
// the run has ended. Pixels inside each section, on the outline and outside the figure show
// whether a fill leaked.
TEST(Pentagon, OutlinesAndPaintsSectionsUpToTheOutline) {
  for (const char* adapter : {"vga", "ega64"}) {
    RunOptions options = Scenario({"pentagon"}, {{"PELMORA_ADAPTER", adapter}});
    options.snapshots = true;
    LevelRun run(options);
    const ScreenMode screen = run.Screen();
    run.WaitForName("SetColor");  // the page colour
    // A maxcolor of 3 makes the page colour 3, not 13. The outline and each FloodFill's border
    // must share it, or the paint would not stop at the lines.
    const long page = std::min(13L, screen.maxcolor);
    const std::string p = std::to_string(page);
    const std::vector<std::string> expected = {
        "MoveTo 200 100", "LineTo 200 200", "LineTo 295 169", "LineTo 200 100",
        "MoveTo 295 169", "LineTo 259 281", "LineTo 200 200", "MoveTo 259 281",
        "LineTo 141 281", "LineTo 200 200", "MoveTo 141 281", "LineTo 105 169",
        "LineTo 200 200", "MoveTo 105 169", "LineTo 200 100",
        "SetColor 4", "SetFillStyle 1 4", "FloodFill 210 190 " + p,
        "SetColor 14", "SetFillStyle 1 14", "FloodFill 210 210 " + p,
        "SetColor 4", "SetFillStyle 1 4", "FloodFill 200 210 " + p,
        "SetColor 14", "SetFillStyle 1 14", "FloodFill 190 210 " + p,
        "SetColor " + p};
    std::vector<std::string> calls;
    while (calls.size() < expected.size()) {
      // The predicate takes every record, so an extra or misplaced call shifts the comparison.
      // Text up to the first space is cut, leaving the call and its arguments.
      const TraceRecord r = run.WaitFor([](const TraceRecord&) { return true; }, "the figure");
      calls.push_back(r.line.substr(r.line.find(' ') + 1));
    }
    EXPECT_EQ(calls, expected) << adapter;
    run.SendKeys("\n");
    RunToEnd(run);

    const Image shot = ReadPng(run.SnapshotDir() + "/0001.png");
    const std::uint32_t black = PcColour(0);
    const std::uint32_t red = shot.At(210, 190), yellow = shot.At(210, 210);
    EXPECT_NE(red, black) << adapter;
    EXPECT_NE(yellow, black) << adapter;
    EXPECT_NE(red, yellow) << adapter;
    EXPECT_EQ(shot.At(200, 210), red) << adapter;
    EXPECT_EQ(shot.At(190, 210), yellow) << adapter;
    EXPECT_EQ(shot.At(190, 190), black) << "the unpainted section";
    EXPECT_NE(shot.At(200, 150), black) << "the outline";
    EXPECT_EQ(shot.At(200, 90), black) << "outside the figure";
    EXPECT_EQ(shot.At(200, 290), black) << "outside the figure";
    if (std::string(adapter) == "vga") {
      EXPECT_EQ(shot.At(200, 150), PcColour(13));
      EXPECT_EQ(red, PcColour(4));
      EXPECT_EQ(yellow, PcColour(14));
    }
  }
}

}  // namespace
}  // namespace pelmora::test
