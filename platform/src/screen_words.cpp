/*
 * Keeps the drawn texts and at most one picture description in drawing order, and joins them into
 * plain text on request. Text and Filled move last_, which Picture takes as its place, so a
 * description must follow the drawing it belongs to. TakeNews clears the news flags once it has
 * read them; Whole leaves them alone.
 */
#include "screen_words.h"

#include <algorithm>
#include <utility>

namespace pelmora {

void ScreenWords::Text(const WordBox& box, std::string text) {
  // Even an empty text moves the place, though it adds no item.
  last_ = box;
  if (!text.empty()) items_.push_back({box, std::move(text), false, true});
}

void ScreenWords::Picture(std::string text) {
  // One picture at a time: a new description is of a new picture.
  std::erase_if(items_, [](const Item& item) { return item.picture; });
  if (!text.empty()) items_.push_back({last_, std::move(text), true, true});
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
  return InReadingOrder(std::move(all));
}

std::string ScreenWords::TakeNews() {
  std::vector<const Item*> news;
  for (Item& item : items_)
    if (item.news) news.push_back(&item);
  // The pointers lead into items_, which must not grow or shrink until this returns.
  std::string text = InReadingOrder(std::move(news));
  for (Item& item : items_) item.news = false;
  return text;
}

// Items whose middle row lies within the first item's rows stand on one
// line. Texts that touch (pieces of one word) join without a space; a
// picture's description is a line of its own.
std::string ScreenWords::InReadingOrder(std::vector<const Item*> items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const Item* a, const Item* b) { return a->box.top < b->box.top; });
  std::vector<std::vector<const Item*>> lines;
  int line_bottom = 0;
  for (const Item* item : items) {
    const int middle = (item->box.top + item->box.bottom) / 2;
    // Only a line's first item sets its bottom: after rows 0 to 15, rows 8 to 23 (middle 15) join,
    // rows 10 to 25 (middle 17) start anew.
    if (lines.empty() || middle > line_bottom) {
      lines.push_back({});
      line_bottom = item->box.bottom;
    }
    lines.back().push_back(item);
  }
  std::string text;
  auto end_line = [&] {
    if (!text.empty() && text.back() != '\n') text += '\n';
  };
  for (std::vector<const Item*>& line : lines) {
    std::stable_sort(line.begin(), line.end(),
                     [](const Item* a, const Item* b) { return a->box.left < b->box.left; });
    const Item* before = nullptr;
    for (const Item* item : line) {
      if (item->picture || (before && before->picture)) {
        end_line();
      } else if (before && item->box.left > before->box.right + 2) {
        // After a right edge of 20, a text at 22 still joins; at 23 it gets a space.
        text += ' ';
      }
      text += item->text;
      before = item;
    }
    end_line();
  }
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace pelmora
