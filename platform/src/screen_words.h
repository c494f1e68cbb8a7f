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
  // The picture's place is that of the last bar, fill or text drawn, with
  // the digits and signs stacked over or under it (a fraction's), which
  // the description says in their stead. It takes the place of an earlier
  // description there.
  void Picture(std::string text);
  void Filled(const WordBox& box);
  void FilledAt(int x, int y) { last_ = {x, y, x, y}; }
  void Clear();

  // The whole screen's words, and its lines that hold something drawn
  // since the last TakeNews and still there; both one line of the screen to
  // a line of text.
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
  struct Line {
    std::string text;
    bool news;
  };
  static std::vector<Line> InReadingOrder(std::vector<const Item*> items);

  std::vector<Item> items_;
  WordBox last_{0, 0, 0, 0};
};

}  // namespace pelmora
