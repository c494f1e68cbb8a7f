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
  // A description elsewhere is of another picture, one at the same place
  // of a new one; the bar that clears a picture clears its description.
  words.Filled({40, 300, 65, 325});
  words.Picture("a square in 4 sections, 1 of them red");
  EXPECT_EQ(words.Whole(), "blocks are red?\na row of 5 blocks, 2 of them red\n=\na square in 4 sections, 1 of them red");
  words.Filled({30, 310, 50, 320});
  words.Picture("a pentagon in 5 sections, 2 of them red");
  EXPECT_EQ(words.Whole(), "blocks are red?\na row of 5 blocks, 2 of them red\n=\na pentagon in 5 sections, 2 of them red");
  words.Filled({5, 250, 639, 479});
  EXPECT_EQ(words.Whole(), "blocks are red?\na row of 5 blocks, 2 of them red\n=");
}

// Level 1's problem row: the picture's place is its last block, and the
// digit typed above the fraction's bar beside it stands a row higher.
TEST(ScreenWords, APictureReadsBeforeWhatStandsBesideIt) {
  ScreenWords words;
  words.Text({5, 41, 211, 65}, "blocks are red?");
  words.Filled({280, 185, 305, 210});
  words.Picture("a row of 7 blocks, 6 of them red");
  words.Text({320, 185, 338, 209}, "=");
  words.Text({351, 160, 365, 184}, "9");
  words.Text({5, 293, 218, 317}, "Sorry...try again");
  EXPECT_EQ(words.Whole(), "blocks are red?\na row of 7 blocks, 6 of them red\n= 9\nSorry...try again");
}

// A stacked fraction (digit, bar, digit) and the signs stacked with it are
// said by its description alone; digits beside it, or words, stay.
TEST(ScreenWords, ADescriptionSaysTheDigitsStackedWhereItStands) {
  ScreenWords words;
  words.Text({5, 130, 300, 154}, "Mathematically, \"3 out of 5\" is");
  words.Text({80, 198, 94, 222}, "7");
  words.Text({40, 166, 54, 190}, "3");
  words.Filled({40, 196, 55, 198});
  words.Text({40, 198, 54, 222}, "5");
  words.Picture("3 over 5");
  words.Text({5, 236, 300, 260}, "The number on the bottom tells you");
  EXPECT_EQ(words.Whole(), "Mathematically, \"3 out of 5\" is\n3 over 5\n7\nThe number on the bottom tells you");
  // The same when the picture's last piece is the bar.
  words.Clear();
  words.Text({40, 166, 54, 190}, "3");
  words.Text({40, 198, 54, 222}, "5");
  words.Filled({40, 196, 55, 198});
  words.Picture("3 over 5");
  EXPECT_EQ(words.Whole(), "3 over 5");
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
  // News beside what was there is said with its line.
  words.Text({5, 100, 20, 124}, "=");
  EXPECT_EQ(words.TakeNews(), "=");
  words.Text({30, 100, 45, 124}, "4");
  EXPECT_EQ(words.TakeNews(), "= 4");
}

}  // namespace
}  // namespace pelmora
