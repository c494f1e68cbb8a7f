// Walking a finished run's trace call by call against what the design says.
#include <algorithm>

#include "walker.h"

namespace pelmora::test {

// Everything up to the first space is the clock. A line without a space is kept whole, because
// npos + 1 wraps to 0.
std::string CallOf(const TraceRecord& record) {
  std::string call = record.line.substr(std::min(record.line.find(' ') + 1, record.line.size()));
  if (record.Is("OutTextXY")) {
    // The box is the last five words.
    std::size_t cut = call.size();
    // Counting back from the end means that spaces inside the quoted text cannot be taken for word
    // breaks. If fewer than five spaces are found, cut ends as npos and the call stays as it is.
    for (int words = 0; words < 5 && cut != std::string::npos; ++words)
      cut = call.rfind(' ', cut - 1);
    if (cut != std::string::npos) call.resize(cut);
  }
  return call;
}

std::string Quote(std::string_view text) {
  static const char hex[] = "0123456789abcdef";
  std::string out = "\"";
  // The unsigned type matters: a byte such as 0xe9 held in a signed char would be negative, fail
  // the range test below and index hex out of bounds. As written it gives \xe9.
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32 || c > 126) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + '"';
}

std::string Num(long v) { return std::to_string(v); }

std::string TextCall(long x, long y, std::string_view text) {
  return "OutTextXY " + Num(x) + " " + Num(y) + " " + Quote(text);
}

std::string BarCall(long x1, long y1, long x2, long y2) {
  return "Bar " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2);
}

TraceWalker::TraceWalker(std::vector<TraceRecord> records, std::size_t from)
    : records_(std::move(records)), pos_(from) {}

void TraceWalker::Fail(const std::string& what) const {
  std::string message = what + "\nat trace line " + std::to_string(pos_ + 1) + ", after:";
  // Shows at most the six records before the current one: at position 8 these are records 2 to 7.
  // The second bound covers a walk that was started beyond the end of the trace.
  for (std::size_t i = pos_ > 6 ? pos_ - 6 : 0; i < pos_ && i < records_.size(); ++i)
    message += "\n  " + records_[i].line;
  throw WalkError(message);
}

const TraceRecord& TraceWalker::Next() {
  if (AtEnd()) Fail("the trace ends here");
  return records_[pos_++];
}

const TraceRecord& TraceWalker::Last() const {
  if (pos_ == 0) Fail("nothing was taken yet");
  return records_[pos_ - 1];
}

const TraceRecord& TraceWalker::Expect(std::string_view call) {
  if (AtEnd()) Fail("expected " + std::string(call) + " but the trace ends");
  const std::string found = CallOf(records_[pos_]);
  // The position moves only after a match, so the message names the record that differs and lists
  // the ones before it.
  if (found != call) Fail("expected " + std::string(call) + "\n   found " + found);
  return records_[pos_++];
}

long TraceWalker::ExpectResult(std::string_view call) {
  if (AtEnd()) Fail("expected " + std::string(call) + " -> <number> but the trace ends");
  const TraceRecord& r = records_[pos_];
  const std::string found = CallOf(r);
  const std::string prefix = std::string(call) + " -> ";
  // The arrow is part of the prefix, so a call whose name or arguments merely begin like the
  // expected one does not pass.
  if (found.compare(0, prefix.size(), prefix) != 0 || r.results.size() != 1)
    Fail("expected " + prefix + "<number>\n   found " + found);
  ++pos_;
  return r.ResultInt();
}

const TraceRecord& TraceWalker::SkipTo(std::string_view call) {
  // pos_ stays put during the search, so a failure reports where the search began and not the end
  // of the trace.
  for (std::size_t i = pos_; i < records_.size(); ++i)
    if (CallOf(records_[i]) == call) {
      pos_ = i + 1;
      return records_[i];
    }
  Fail("no " + std::string(call) + " from here on");
}

std::vector<Box> WipeBars(int kind, long maxx, long maxy) {
  std::vector<Box> bars;
  switch (kind) {
    case 0:  // bands down from the top edge
      // Each band starts one row before the last one ended, so neighbours overlap. With maxy 25
      // the bands are 0-10, 9-20 and 19-25, the last cut at the edge.
      for (long top = 0, bottom = 0; bottom < maxy; top = bottom - 1) {
        bottom = std::min(bottom + 10, maxy);
        bars.push_back({0, top, maxx, bottom});
      }
      break;
    case 1:  // bands up from the bottom edge
      // Here `bottom` is the edge that moves up, so it goes into the box as its top. With maxy 25
      // the bands are 15-25, 5-16 and 0-6.
      for (long bottom = maxy, top = maxy; bottom > 0; top = bottom + 1) {
        bottom = std::max(bottom - 10, 0L);
        bars.push_back({0, bottom, maxx, top});
      }
      break;
    case 2:  // strips from the left edge
      for (long left = 0, right = 0; right < maxx; left = right - 1) {
        right = std::min(right + 10, maxx);
        bars.push_back({left, 0, right, maxy});
      }
      break;
    case 3:  // strips from the right edge
      // As in kind 1, the names are swapped against the box: `right` is the moving edge and
      // becomes the left side.
      for (long right = maxx, left = maxx; right > 0; left = right + 1) {
        right = std::max(right - 10, 0L);
        bars.push_back({right, 0, left, maxy});
      }
      break;
    case 4:  // a rectangle growing from the centre
      for (long k = 1;; ++k) {
        const Box b{std::max(maxx / 2 - 5 * k, 0L), std::max(maxy / 2 - 5 * k, 0L),
                    std::min(maxx / 2 + 5 * k, maxx), std::min(maxy / 2 + 5 * k, maxy)};
        bars.push_back(b);
        // Both sides must have reached 0, so the shorter one stays clamped while the longer still
        // grows. For 639 by 479 the top is 0 from k = 48, the left only at k = 64, which gives 64
        // boxes.
        if (b.left == 0 && b.top == 0) break;
      }
      break;
  }
  return bars;
}

}  // namespace pelmora::test
