#include "screen_words.h"

#include <algorithm>
#include <utility>

namespace pelmora {
namespace {

// A fraction's digit stands this many rows or fewer from its bar's other
// side: the bar is three rows high.
constexpr int kStackGap = 8;

bool Overlap(const WordBox& a, const WordBox& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool StackedWith(const WordBox& piece, const WordBox& box) {
  return piece.left <= box.right && box.left <= piece.right &&
         piece.top <= box.bottom + kStackGap && box.top <= piece.bottom + kStackGap;
}

WordBox Union(const WordBox& a, const WordBox& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// One letter, digit or sign: a piece of a drawing, not a word of the page.
bool IsPiece(const std::string& text) { return text.size() == 1; }

}  // namespace

void ScreenWords::Text(const WordBox& box, std::string text) {
  // Even an empty text moves the place, though it adds no item.
  last_ = box;
  if (!text.empty()) items_.push_back({box, std::move(text), false, true});
}

void ScreenWords::Picture(std::string text) {
  WordBox box = last_;
  for (bool grew = true; grew;) {
    grew = false;
    for (auto it = items_.begin(); it != items_.end(); ++it) {
      if (it->picture || !IsPiece(it->text) || !StackedWith(it->box, box)) continue;
      box = Union(box, it->box);
      items_.erase(it);
      grew = true;
      break;
    }
  }
  std::erase_if(items_, [&](const Item& item) { return item.picture && Overlap(item.box, box); });
  if (!text.empty()) items_.push_back({box, std::move(text), true, true});
}

void ScreenWords::Filled(const WordBox& box) {
  last_ = box;
  std::erase_if(items_, [&](const Item& item) {
    // The centre decides, edges included: columns 10 to 20 give 15, so a bar starting at 15
    // removes the item and one starting at 16 leaves it.
    const int x = (item.box.left + item.box.right) / 2;
    const int y = (item.box.top + item.box.bottom) / 2;
    return x >= box.left && x <= box.right && y >= box.top && y <= box.bottom;
  });
}

void ScreenWords::Clear() { items_.clear(); }

bool ScreenWords::HasNews() const {
  return std::any_of(items_.begin(), items_.end(), [](const Item& item) { return item.news; });
}

std::string ScreenWords::Whole() const {
  std::vector<const Item*> all;
  for (const Item& item : items_) all.push_back(&item);
  std::string text;
  for (const Line& line : InReadingOrder(std::move(all))) text += (text.empty() ? "" : "\n") + line.text;
  return text;
}

std::string ScreenWords::TakeNews() {
  std::vector<const Item*> all;
  for (const Item& item : items_) all.push_back(&item);
  std::string text;
  for (const Line& line : InReadingOrder(std::move(all)))
    if (line.news) text += (text.empty() ? "" : "\n") + line.text;
  for (Item& item : items_) item.news = false;
  return text;
}

// Items whose middle row lies within the rows of a line stand on it; a
// picture, whose place is only its last piece, stands on a line whose rows
// it shares or touches, and widens it to its own. Texts that touch (pieces
// of one word) join without a space; a picture's description is a line of
// its own.
std::vector<ScreenWords::Line> ScreenWords::InReadingOrder(std::vector<const Item*> items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const Item* a, const Item* b) { return a->box.top < b->box.top; });
  std::vector<std::vector<const Item*>> rows;
  int top = 0;
  int bottom = 0;
  for (const Item* item : items) {
    const int middle = (item->box.top + item->box.bottom) / 2;
    const bool on_line = item->picture ? item->box.top <= bottom + 1 && item->box.bottom >= top - 1
                                       : middle >= top && middle <= bottom;
    if (rows.empty() || !on_line) {
      rows.push_back({});
      top = item->box.top;
      bottom = item->box.bottom;
    } else if (item->picture) {
      top = std::min(top, item->box.top);
      bottom = std::max(bottom, item->box.bottom);
    }
    rows.back().push_back(item);
  }
  std::vector<Line> lines;
  for (std::vector<const Item*>& row : rows) {
    std::stable_sort(row.begin(), row.end(),
                     [](const Item* a, const Item* b) { return a->box.left < b->box.left; });
    const Item* before = nullptr;
    for (const Item* item : row) {
      if (!before || item->picture || before->picture) {
        lines.push_back({"", false});
      } else if (item->box.left > before->box.right + 2) {
        lines.back().text += ' ';
      }
      lines.back().text += item->text;
      lines.back().news = lines.back().news || item->news;
      before = item;
    }
  }
  return lines;
}

}  // namespace pelmora
