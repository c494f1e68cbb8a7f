// The words on the screen, for a page that says them beside its canvas:
// each text drawn, with its box, and the description of the picture drawn
// last, at that picture's place. A bar over the middle of one takes it
// away, as it takes its pixels. Read in reading order: line by line from
// the top, left to right within a line.
#pragma once

#include <string>
#include <vector>

namespace pelmora {

struct WordBox {
  int left, top, right, bottom;
};

class ScreenWords {
 public:
  void Text(const WordBox& box, std::string text);
  // The picture's place is that of the last bar, fill or text drawn.
  void Picture(std::string text);
  void Filled(const WordBox& box);
  void FilledAt(int x, int y) { last_ = {x, y, x, y}; }
  void Clear();

  // The whole screen's words, and those drawn since the last TakeNews that
  // are still there; both one line of the screen to a line of text.
  std::string Whole() const;
  std::string TakeNews();
  bool HasNews() const;

 private:
  struct Item {
    WordBox box;
    std::string text;
    bool picture;
    bool news;
  };
  static std::string InReadingOrder(std::vector<const Item*> items);

  std::vector<Item> items_;
  WordBox last_{0, 0, 0, 0};
};

}  // namespace pelmora
