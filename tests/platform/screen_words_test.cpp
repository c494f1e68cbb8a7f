// The screen's words: reading order, pieces of a word joined, a bar taking
// away what it covers, the picture's description at its picture's place,
// and the news said once.
#include "screen_words.h"

#include <gtest/gtest.h>

namespace pelmora {
namespace {

TEST(ScreenWords, ReadLineByLineFromTheTopAndLeftToRight) {
  ScreenWords words;
  words.Text({5, 100, 60, 124}, "second");
  words.Text({5, 5, 200, 29}, "What fraction of the");
  words.Text({300, 102, 320, 126}, "line");
  words.Text({70, 98, 120, 122}, "on");
  EXPECT_EQ(words.Whole(), "What fraction of the\nsecond on line");
}

TEST(ScreenWords, PiecesThatTouchAreOneWord) {
  ScreenWords words;
  words.Text({5, 50, 60, 74}, "three-");
  words.Text({61, 50, 110, 74}, "fifth");
  words.Text({111, 50, 120, 74}, "s");
  words.Text({121, 50, 140, 74}, "...");
  EXPECT_EQ(words.Whole(), "three-fifths...");
}

TEST(ScreenWords, ABarOverATextsMiddleTakesItAway) {
  ScreenWords words;
  words.Text({5, 400, 200, 424}, "Sorry...try again");
  words.Text({400, 150, 420, 174}, "3");
  words.Filled({5, 392, 639, 440});
  EXPECT_EQ(words.Whole(), "3");
  // A bar beside a text, or over only its edge, leaves it.
  words.Filled({400, 175, 430, 178});
  words.Filled({421, 150, 500, 174});
  EXPECT_EQ(words.Whole(), "3");
  words.Clear();
  EXPECT_EQ(words.Whole(), "");
}

TEST(ScreenWords, APictureStandsWhereItWasDrawnOnALineOfItsOwn) {
  ScreenWords words;
  words.Text({5, 5, 200, 29}, "blocks are red?");
  words.Filled({200, 160, 225, 185});  // the last block of the row
  words.Picture("a row of 5 blocks, 2 of them red");
  words.Text({245, 160, 260, 184}, "=");
  EXPECT_EQ(words.Whole(), "blocks are red?\na row of 5 blocks, 2 of them red\n=");
  // A new description is of a new picture; the bar that clears the picture
  // clears its description.
  words.Filled({40, 300, 65, 325});
  words.Picture("a row of 6 blocks, 1 of them red");
  EXPECT_EQ(words.Whole(), "blocks are red?\n=\na row of 6 blocks, 1 of them red");
  words.Filled({5, 250, 639, 479});
  EXPECT_EQ(words.Whole(), "blocks are red?\n=");
}

TEST(ScreenWords, NewsIsWhatWasDrawnSinceAndIsStillThere) {
  ScreenWords words;
  words.Text({5, 5, 200, 29}, "Press <Enter> to continue:");
  EXPECT_TRUE(words.HasNews());
  EXPECT_EQ(words.TakeNews(), "Press <Enter> to continue:");
  EXPECT_FALSE(words.HasNews());
  EXPECT_EQ(words.TakeNews(), "");
  words.Text({400, 150, 420, 174}, "7");
  words.Text({5, 400, 200, 424}, "Sorry...try again");
  words.Filled({400, 150, 430, 180});
  EXPECT_EQ(words.TakeNews(), "Sorry...try again");
  EXPECT_EQ(words.Whole(), "Press <Enter> to continue:\nSorry...try again");
}

}  // namespace
}  // namespace pelmora
