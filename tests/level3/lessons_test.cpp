// The six lesson pages of the real pelmora3: what each page draws, where, in
// which style and colour, its pauses, and that the two word lists in the
// smaller style fit the screen above the prompt.
#include <gtest/gtest.h>

#include <algorithm>

#include "level3_runs.h"

namespace pelmora::test::level3 {
namespace {

// The font and justification numbers of the page style.
constexpr long kTriplex = 1, kLeft = 0, kTop = 2;

// One drawn item of a page, as text for readable differences.
std::string TextItem(long x, long y, const std::string& text) {
  return "text " + std::to_string(x) + " " + std::to_string(y) + " \"" + text + "\"";
}
std::string BarItem(long x1, long y1, long x2, long y2) {
  return "bar " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) +
         " " + std::to_string(y2);
}

struct Page {
  std::vector<TraceRecord> records;  // from the end of the last prompt on
  std::vector<std::size_t> drawn;    // indices of its texts and coloured bars
  std::vector<std::string> items;
  long measured = -1;                // the TextHeight of its line step
  std::string measure_text;
  long digit_width = -1;             // TextWidth("3")
  long words_width = -1;             // TextWidth("three-fifths...")
};

// Splits a finished run at its line reads: the title screen, then the six
// lesson pages, each without its wipe and its prompt.
std::vector<Page> LessonPages(const std::vector<TraceRecord>& records) {
  std::vector<Page> pages(1);
  for (const TraceRecord& r : records) {
    if (r.Is("ReadLine")) {
      pages.emplace_back();
      continue;
    }
    pages.back().records.push_back(r);
  }
  pages.erase(pages.begin());  // the title screen
  pages.resize(std::min<std::size_t>(pages.size(), 6));
  for (Page& page : pages) {
    const std::vector<DrawingState> states = StatesOf(page.records);
    for (std::size_t i = 0; i < page.records.size(); ++i) {
      const TraceRecord& r = page.records[i];
      if (const auto t = AsText(r); t && t->text != kContinuePrompt) {
        page.drawn.push_back(i);
        page.items.push_back(TextItem(t->x, t->y, t->text));
      } else if (const auto b = AsBar(r); b && states[i].fill_colour != 0) {
        page.drawn.push_back(i);
        // As the program gives the corners; the bars here run left to right.
        page.items.push_back(BarItem(r.Int(0), r.Int(1), r.Int(2), r.Int(3)));
      } else if (r.Is("TextHeight") && page.measured < 0) {
        page.measured = r.ResultInt();
        page.measure_text = r.args.at(0);
      } else if (r.Is("TextWidth") && r.args.at(0) == "3" && page.digit_width < 0) {
        page.digit_width = r.ResultInt();
      } else if (r.Is("TextWidth") && r.args.at(0) == "three-fifths...") {
        page.words_width = r.ResultInt();
      }
    }
  }
  return pages;
}

struct Row {
  const char* numerator;
  const char* denominator;
  const char* words;
};

std::vector<std::string> WordList(const std::vector<Row>& rows, long step, long w3) {
  std::vector<std::string> items;
  long t = 5;
  for (const Row& row : rows) {
    items.push_back(TextItem(40, t, row.numerator));
    items.push_back(BarItem(40, t + step, 40 + w3, t + step + 2));
    items.push_back(TextItem(40, t + step + 2, row.denominator));
    items.push_back(TextItem(43 + w3, t + step, row.words));
    t += 2 * step + 9;
  }
  return items;
}

// The items of page `number` (1 to 6) for its line step L.
std::vector<std::string> ExpectedItems(int number, const Page& page) {
  const long L = page.measured + 5, w3 = page.digit_width;
  switch (number) {
    case 1:
      return {TextItem(5, 5, "Overview:"),
              TextItem(5, 5 + L, "In this set of tutorials, we will"),
              TextItem(5, 5 + 2 * L, "learn how to read, write and say"),
              TextItem(5, 5 + 3 * L, "a given fraction.  For example,"),
              TextItem(5, 5 + 4 * L, "instead of saying, \"3 out of 5\""),
              TextItem(40, 12 + 5 * L, "3"),
              BarItem(40, 12 + 6 * L, 40 + w3, 14 + 6 * L),
              TextItem(40, 14 + 6 * L, "5"),
              TextItem(5, 21 + 7 * L, "we can instead say \"three-fifths\".")};
    case 2:
      return {TextItem(5, 5, "The way you write a fraction is to"),
              TextItem(5, 5 + L, "simply write the numerator as a"),
              TextItem(5, 5 + 2 * L, "regular number, add a dash, \"-\""),
              TextItem(5, 5 + 3 * L, "(which is called a hyphen), and"),
              TextItem(5, 5 + 4 * L, "then write the correct word for"),
              TextItem(5, 5 + 5 * L, "the denominator."),
              TextItem(5, 5 + 8 * L, "The next screen lists these"),
              TextItem(5, 5 + 9 * L, "denominators when the numerator"),
              TextItem(5, 5 + 10 * L, "is one.")};
    case 3:
      return WordList({{"1", "2", "...one-half"},
                       {"1", "3", "...one-third"},
                       {"1", "4", "...one-fourth"},
                       {"1", "5", "...one-fifth"},
                       {"1", "6", "...one-sixth"},
                       {"1", "7", "...one-seventh"},
                       {"1", "8", "...one-eighth"},
                       {"1", "9", "...one-ninth"}},
                      L, w3);
    case 4:
      return {TextItem(5, 5, "When the numerator is greater than"),
              TextItem(5, 5 + L, "one, you have multiple parts of"),
              TextItem(5, 5 + 2 * L, "the whole.  Therefore, you need"),
              TextItem(5, 5 + 3 * L, "to make the fraction plural."),
              TextItem(5, 5 + 4 * L, "This is done by adding an \"s\""),
              TextItem(5, 5 + 5 * L, "to the denominator word, except"),
              TextItem(5, 5 + 6 * L, "for \"half\", which becomes \"halves\"."),
              TextItem(5, 5 + 9 * L, "The next screen lists some examples.")};
    case 5:
      return WordList({{"3", "2", "...three-halves"},
                       {"2", "3", "...two-thirds"},
                       {"3", "4", "...three-fourths"},
                       {"4", "5", "...four-fifths"},
                       {"5", "6", "...five-sixths"},
                       {"5", "7", "...five-sevenths"},
                       {"7", "8", "...seven-eighths"},
                       {"8", "9", "...eight-ninths"}},
                      L, w3);
    case 6: {
      const long e = 5 + page.words_width;
      return {TextItem(5, 5, "In the following problems, you"),
              TextItem(5, 5 + L, "will see a fraction in words and"),
              TextItem(5, 5 + 2 * L, "you need to enter the fraction."),
              TextItem(5, 5 + 5 * L, "three-fifths..."),
              BarItem(e, 5 + 5 * L, e + w3, 7 + 5 * L),
              TextItem(e, 5 + 4 * L, "3"),
              TextItem(e, 7 + 5 * L, "5")};
    }
  }
  return {};
}

struct PageStyle {
  const char* measure_text;
  long size;
  // Pauses: the item after which the page waits, and for how long.
  std::vector<std::pair<std::size_t, long>> pauses;
};

const PageStyle kStyles[6] = {
    {"O", 4, {{7, 200}}},
    {"O", 4, {{5, 300}}},
    {"W", 2, {}},
    {"O", 4, {{6, 300}}},
    {"W", 2, {}},
    {"Mul", 4, {{4, 400}, {5, 200}}},
};

// The run passes every prompt; with `type_ahead` all its Enters are sent at
// once, before the first page is drawn, and must neither shorten a pause nor
// be lost.
std::vector<TraceRecord> RunLessons(bool type_ahead, std::map<std::string, std::string> env = {}) {
  LevelRun run(Level3Run("09:30:00.00", std::move(env)));
  if (type_ahead) run.SendKeys(std::string(7, '\n'));
  else
    for (int prompt = 0; prompt < 7; ++prompt) {
      run.WaitForText(kContinuePrompt);
      run.SendKeys("\n");
    }
  run.WaitForText("What is the fraction?");
  run.CloseKeys();
  const RunEnd end = run.WaitForExit();
  EXPECT_EQ(end.status, 2) << "the key stream ends at the first answer slot";
  return run.Records();
}

class LessonsTest : public testing::TestWithParam<bool> {};

TEST_P(LessonsTest, DrawEveryPageAsTabledWithItsPauses) {
  const std::vector<TraceRecord> records = RunLessons(GetParam());
  const std::vector<Page> pages = LessonPages(records);
  ASSERT_EQ(pages.size(), 6u);
  for (int number = 1; number <= 6; ++number) {
    SCOPED_TRACE("page " + std::to_string(number));
    const Page& page = pages[number - 1];
    const PageStyle& style = kStyles[number - 1];
    EXPECT_EQ(page.measure_text, style.measure_text);
    EXPECT_EQ(page.items, ExpectedItems(number, page));

    const std::vector<DrawingState> states = StatesOf(page.records);
    for (std::size_t i : page.drawn) {
      const DrawingState& s = states[i];
      if (page.records[i].Is("Bar")) {
        EXPECT_EQ(s.fill_colour, 13) << page.records[i].line;
        EXPECT_EQ(s.fill_pattern, 1);
      } else {
        EXPECT_EQ(s.colour, 13) << page.records[i].line;
        EXPECT_EQ(s.font, kTriplex);
        EXPECT_EQ(s.size, style.size);
        EXPECT_EQ(s.justify_h, kLeft);
        EXPECT_EQ(s.justify_v, kTop);
      }
    }
    for (const auto& [after, hundredths] : style.pauses) {
      ASSERT_LT(after + 1, page.drawn.size());
      const long waited = page.records[page.drawn[after + 1]].clock -
                          page.records[page.drawn[after]].clock;
      EXPECT_GT(waited, hundredths) << page.items[after];
      EXPECT_LE(waited, hundredths + 12) << page.items[after];
    }
    // Nothing but the pauses takes time: the rest of a page is drawn at once.
    if (style.pauses.empty()) {
      EXPECT_LE(page.records[page.drawn.back()].clock - page.records[page.drawn.front()].clock,
                11);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Enter, LessonsTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "TypedAhead" : "AtEachPrompt";
                         });

// The word lists in the smaller style: eight rows, all above the prompt,
// nothing overlapping, on the 640x480 screen.
TEST(Lessons, WordListsFitAboveThePrompt) {
  const std::vector<TraceRecord> records = RunLessons(false);
  EXPECT_EQ(FindLayoutProblems(records), std::vector<std::string>{});
  const auto pages = LessonPages(records);
  ASSERT_EQ(pages.size(), 6u);
  for (int number : {3, 5}) {
    SCOPED_TRACE("page " + std::to_string(number));
    const Page& page = pages[number - 1];
    Box prompt;
    long lowest = -1, rightmost = -1;
    for (const TraceRecord& r : page.records) {
      if (const auto t = AsText(r)) {
        if (t->text == kContinuePrompt) prompt = t->box;
        else {
          lowest = std::max(lowest, t->box.bottom);
          rightmost = std::max(rightmost, t->box.right);
        }
      }
    }
    ASSERT_FALSE(prompt.Empty());
    EXPECT_EQ(prompt.bottom, 474);
    EXPECT_LT(lowest, prompt.top);
    EXPECT_LT(rightmost, 640);
    EXPECT_EQ(page.items.size(), 32u);
  }
}

// On displays with fewer colours every text and bar of the lessons is drawn
// in the largest colour there is.
struct AdapterCase {
  const char* adapter;
  long colour;
};
void PrintTo(const AdapterCase& c, std::ostream* os) { *os << c.adapter; }

class FewColoursTest : public testing::TestWithParam<AdapterCase> {};

TEST_P(FewColoursTest, DrawLessonsInTheLargestColour) {
  const auto [adapter, colour] = GetParam();
  const std::vector<TraceRecord> records = RunLessons(true, {{"PELMORA_ADAPTER", adapter}});
  const auto pages = LessonPages(records);
  ASSERT_EQ(pages.size(), 6u);
  for (const Page& page : pages) {
    const std::vector<DrawingState> states = StatesOf(page.records);
    for (std::size_t i : page.drawn)
      EXPECT_EQ(page.records[i].Is("Bar") ? states[i].fill_colour : states[i].colour, colour)
          << page.records[i].line;
  }
}

INSTANTIATE_TEST_SUITE_P(Adapters, FewColoursTest,
                         testing::Values(AdapterCase{"ega64", 3}, AdapterCase{"herc", 1}),
                         [](const auto& info) { return std::string(info.param.adapter); });

}  // namespace
}  // namespace pelmora::test::level3
