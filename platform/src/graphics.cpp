// The graphics operations: the state of the drawing library (colours, fill,
// current point, text style), registration of drivers and fonts, entering and
// leaving graphics mode. Every call is traced and charged its drawing time.
#include "pelmora/graphics.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "adapters.h"
#include "image_header.h"
#include "machine.h"
#include "raster.h"
#include "stroke_font.h"

namespace pelmora {
namespace {

// The one instance lives behind G(). An error stays here until GraphResult reads it, a later
// failure overwrites it or InitGraph succeeds. Whether graphics mode is on is not kept here but in
// the Machine.
struct GraphicsState {
  int error = grOk;
  std::string open_failure;  // why the screen could not be opened
  bool drivers[LinkedDriverCount + 1] = {};  // registered driver kinds 1..
  std::array<std::unique_ptr<StrokeFont>, kRegisteredFonts + 1> fonts;  // by number, 0 unused
  // Null until InitGraph first succeeds; ResetDrawingState dereferences it.
  const Adapter* adapter = nullptr;
  int colour = 15;
  int fill_pattern = SolidFill;
  int fill_colour = 15;
  int cx = 0, cy = 0;
  int font = DefaultFont;
  int text_size = 1;
  int justify_h = LeftText, justify_v = TopText;
};

// Built on first use, so drivers and fonts can be registered before InitGraph.
GraphicsState& G() {
  static GraphicsState state;
  return state;
}

std::string Num(int v) { return std::to_string(v); }

void TraceCall(const std::string& line) { TheMachine().trace.Line(line); }

// Guards the drawing and style calls. They trace first and ask afterwards, so a call refused
// outside graphics mode still appears in the trace and leaves grNoInitGraph for GraphResult.
bool Active() {
  if (TheMachine().graphics_active) return true;
  G().error = grNoInitGraph;
  return false;
}

// Font 0 and an empty slot both give the built-in font, so callers have no missing font to handle.
// Registering a font of the same number destroys the old one, so the reference must not be kept
// across calls.
const StrokeFont& CurrentFont() {
  const GraphicsState& g = G();
  if (g.font >= 1 && g.font <= kRegisteredFonts && g.fonts[g.font]) return *g.fonts[g.font];
  return StrokeFont::Default();
}

// Keeps the low four bits, so values wrap around: 17 becomes 1 and -1 becomes 15. The result may
// still exceed the mode's max_color; ShownColour maps such an index when the frame is displayed.
int ClampColour(int colour) { return colour & 15; }

// InitGraph must set the adapter first, since the starting colours are its highest colour.
// Registered drivers and fonts are left alone.
void ResetDrawingState() {
  GraphicsState& g = G();
  g.colour = g.adapter->max_color;
  g.fill_pattern = SolidFill;
  g.fill_colour = g.adapter->max_color;
  g.cx = g.cy = 0;
  g.font = DefaultFont;
  g.text_size = 1;
  g.justify_h = LeftText;
  g.justify_v = TopText;
}

}  // namespace

#ifdef PELMORA_FUZZ
void ResetGraphicsState() { G() = GraphicsState{}; }
#endif

}  // namespace pelmora

using namespace pelmora;

int RegisterBGIdriver(const void* image) {
  const unsigned char* body;
  std::size_t size;
  int result = grInvalidDriver;
  std::string name = "?";
  // CheckImage has to come first: body and size are unset until it returns true. The body needs
  // three bytes: the driver kind, the number to return and at least one byte of name.
  if (image && CheckImage(static_cast<const unsigned char*>(image), "PDRV",
                          &body, &size) &&
      size >= 3 && body[0] >= 1 && body[0] <= LinkedDriverCount) {
    G().drivers[body[0]] = true;
    result = body[1];
    // The name may fill the body without a closing zero, so strnlen stops at the body's end.
    name.assign(reinterpret_cast<const char*>(body + 2),
                strnlen(reinterpret_cast<const char*>(body + 2), size - 2));
  } else {
    G().error = grInvalidDriver;
  }
  TraceCall("RegisterBGIdriver " + Quoted(name) + " -> " + Num(result));
  return result;
}

int RegisterBGIfont(const void* image) {
  std::unique_ptr<StrokeFont> font;
  if (image) font = StrokeFont::FromImage(static_cast<const unsigned char*>(image));
  int result = grInvalidFont;
  std::string name = "?";
  if (font && font->Number() >= 1 && font->Number() <= kRegisteredFonts) {
    result = font->Number();
    name = std::string(font->Name());
    // The font's own number picks the slot, which is why it is range-checked above. A second font
    // with that number replaces the first.
    G().fonts[result] = std::move(font);
  } else {
    G().error = grInvalidFont;
  }
  TraceCall("RegisterBGIfont " + Quoted(name) + " -> " + Num(result));
  return result;
}

// Both pointers are read and written. With Detect the adapter comes from the settings and *mode is
// not read; otherwise the pair must name a known adapter. Success writes back the driver and mode
// chosen, while failure puts the error code in *driver and leaves *mode as it was.
void InitGraph(int* driver, int* mode, const char* /*path*/) {
  Machine& m = TheMachine();
  GraphicsState& g = G();
  const Adapter* adapter = nullptr;
  int error = grOk;
  if (*driver == Detect) {
    adapter = FindAdapter(m.settings.adapter);
    if (!adapter) error = grNotDetected;
  } else {
    adapter = FindAdapter(*driver, *mode);
    if (!adapter) error = grInvalidMode;
  }
  // With nothing loaded from disk, an adapter whose driver was not
  // registered cannot be served.
  if (error == grOk && !g.drivers[adapter->driver_kind]) error = grFileNotFound;
  // The frame gets its size and is cleared to colour 0 before OpenScreen, so the backend never
  // opens on pixels of an earlier mode. If opening fails, open_failure is what lets GraphErrorMsg
  // tell this case from an unknown adapter, as both report grNotDetected.
  if (error == grOk) {
    m.frame.width = adapter->width;
    m.frame.height = adapter->height;
    m.frame.max_color = adapter->max_color;
    m.frame.pixels.assign(static_cast<std::size_t>(adapter->width) * adapter->height, 0);
    if (!m.backend->OpenScreen(g.open_failure)) error = grNotDetected;
  }
  if (error != grOk) {
    g.error = error;
    *driver = error;
    TraceCall("InitGraph -> error=" + Num(error));
    return;
  }
  g.adapter = adapter;
  g.error = grOk;
  m.graphics_active = true;
  m.words.Clear();
  ResetDrawingState();
  *driver = adapter->driver;
  *mode = adapter->mode;
  TraceCall("InitGraph -> driver=" + Num(adapter->driver) + " mode=" +
            Num(adapter->mode) + " maxx=" + Num(adapter->width - 1) +
            " maxy=" + Num(adapter->height - 1) +
            " maxcolor=" + Num(adapter->max_color));
}

// Reading clears the error, so a second call in a row gives grOk. A caller that needs the code
// twice must keep it.
int GraphResult() {
  const int code = G().error;
  G().error = grOk;
  TraceCall("GraphResult -> " + Num(code));
  return code;
}

const char* GraphErrorMsg(int code) {
  // Static so that the returned pointer outlives the call; the next message built with a reason
  // overwrites it.
  static std::string with_reason;
  switch (code) {
    case grOk: return "No error";
    case grNoInitGraph: return "Graphics mode has not been started";
    case grNotDetected:
      if (!G().open_failure.empty()) {
        with_reason = "No graphics display could be opened (" + G().open_failure + ")";
        return with_reason.c_str();
      }
      return "No graphics adapter was found";
    case grFileNotFound: return "The driver for this adapter is not loaded";
    case grInvalidDriver: return "The driver image is damaged";
    case grNoLoadMem: return "Not enough memory to load the driver";
    case grNoScanMem: return "Not enough memory for the scan fill";
    case grNoFloodMem: return "Not enough memory for the flood fill";
    case grFontNotFound: return "The font is not loaded";
    case grNoFontMem: return "Not enough memory to load the font";
    case grInvalidMode: return "This adapter has no such graphics mode";
    case grError: return "Graphics error";
    case grIOerror: return "Graphics input/output error";
    case grInvalidFont: return "The font image is damaged";
    case grInvalidFontNum: return "There is no font of this number";
    case grInvalidVersion: return "The driver or font image is of another version";
    default: return "Unknown graphics error";
  }
}

void CloseGraph() {
  Machine& m = TheMachine();
  TraceCall("CloseGraph");
  if (!m.graphics_active) return;
  // The snapshot is taken while the screen is still open and graphics_active still set. Drivers
  // and fonts stay registered, so InitGraph can follow without registering them again.
  TakeSnapshot();
  m.backend->CloseScreen();
  m.graphics_active = false;
  m.words.Clear();
}

int GetMaxX() { return TheMachine().frame.width - 1; }
int GetMaxY() { return TheMachine().frame.height - 1; }
int GetMaxColor() { return TheMachine().frame.max_color; }

void SetColor(int colour) {
  TraceCall("SetColor " + Num(colour));
  if (Active()) G().colour = ClampColour(colour);
}

void SetFillStyle(int pattern, int colour) {
  TraceCall("SetFillStyle " + Num(pattern) + " " + Num(colour));
  if (!Active()) return;
  // Only the empty and the solid fill are drawn; other patterns fill solid.
  G().fill_pattern = pattern;
  G().fill_colour = ClampColour(colour);
}

// An empty fill paints colour 0, so Bar erases with it; the colour given to SetFillStyle is kept
// meanwhile.
static int FillColour() {
  return G().fill_pattern == EmptyFill ? 0 : G().fill_colour;
}

void Bar(int x1, int y1, int x2, int y2) {
  TraceCall("Bar " + Num(x1) + " " + Num(y1) + " " + Num(x2) + " " + Num(y2));
  if (!Active()) return;
  // The corners may come in either order, but the box recorded here is sorted: Bar(50, 10, 20, 40)
  // records 20, 10, 50, 40.
  TheMachine().words.Filled({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
  ChargeDrawing(FillRect(TheMachine().frame, x1, y1, x2, y2, FillColour()));
}

void MoveTo(int x, int y) {
  TraceCall("MoveTo " + Num(x) + " " + Num(y));
  if (!Active()) return;
  G().cx = x;
  G().cy = y;
}

void LineTo(int x, int y) {
  TraceCall("LineTo " + Num(x) + " " + Num(y));
  if (!Active()) return;
  GraphicsState& g = G();
  ChargeDrawing(DrawLine(TheMachine().frame, g.cx, g.cy, x, y, g.colour));
  // The end becomes the new current point, so successive calls draw a connected path.
  g.cx = x;
  g.cy = y;
}

void FloodFill(int x, int y, int border) {
  TraceCall("FloodFill " + Num(x) + " " + Num(y) + " " + Num(border));
  if (!Active()) return;
  TheMachine().words.FilledAt(x, y);
  // The border is masked just as SetColor masks its colour, so the same number given to both still
  // matches: 17 means 1 in each.
  ChargeDrawing(FloodFillArea(TheMachine().frame, x, y, ClampColour(border),
                              FillColour()));
}

void SetTextStyle(int font, int direction, int size) {
  TraceCall("SetTextStyle " + Num(font) + " " + Num(direction) + " " + Num(size));
  if (!Active()) return;
  GraphicsState& g = G();
  // This check must precede the lookup in fonts. A number out of range leaves the whole style
  // unchanged, whereas an unregistered font falls back to the default one and still takes the new
  // size, held to 1..10.
  if (font < 0 || font > kRegisteredFonts) {
    g.error = grInvalidFontNum;
    return;
  }
  if (font != DefaultFont && !g.fonts[font]) {
    // Nothing is loaded from disk: an unregistered font is not there.
    g.error = grFontNotFound;
    font = DefaultFont;
  }
  g.font = font;
  g.text_size = size < 1 ? 1 : (size > 10 ? 10 : size);
}

void SetTextJustify(int horizontal, int vertical) {
  TraceCall("SetTextJustify " + Num(horizontal) + " " + Num(vertical));
  if (!Active()) return;
  // Both values are checked before either is stored, so a bad one changes neither.
  if (horizontal < 0 || horizontal > 2 || vertical < 0 || vertical > 2) {
    G().error = grError;
    return;
  }
  G().justify_h = horizontal;
  G().justify_v = vertical;
}

void OutTextXY(int x, int y, std::string_view text) {
  Machine& m = TheMachine();
  GraphicsState& g = G();
  const StrokeFont& font = CurrentFont();
  const int w = font.Width(g.text_size, text);
  const int h = font.Height(g.text_size);
  int left = x, top = y;
  // With x = 100 and w = 51, centring gives columns 75..125 and right justification 49..99, ending
  // just before x. Bottom justification includes y: with y = 100 and h = 10 the rows are 91..100.
  if (g.justify_h == CenterText) left = x - w / 2;
  if (g.justify_h == RightText) left = x - w;
  if (g.justify_v == CenterText) top = y - h / 2;
  if (g.justify_v == BottomText) top = y - h + 1;
  TraceCall("OutTextXY " + Num(x) + " " + Num(y) + " " + Quoted(text) +
            " box " + Num(left) + " " + Num(top) + " " + Num(left + w - 1) +
            " " + Num(top + h - 1));
  if (!Active()) return;
  // Black on black shows nothing.
  if (g.colour != 0) m.words.Text({left, top, left + w - 1, top + h - 1}, std::string(text));
  // Summed over all strokes, so the string is charged once as a whole.
  std::int64_t written = 0;
  font.Draw(g.text_size, left, top, text, [&](int x1, int y1, int x2, int y2) {
    written += DrawLine(m.frame, x1, y1, x2, y2, g.colour);
  });
  ChargeDrawing(written);
}

// Needs no graphics mode: it measures with the current font and size, the same ones OutTextXY
// uses.
int TextWidth(std::string_view text) {
  const int w = CurrentFont().Width(G().text_size, text);
  TraceCall("TextWidth " + Quoted(text) + " -> " + Num(w));
  return w;
}

int TextHeight(std::string_view text) {
  // The height depends on font and size alone; the text is only traced.
  const int h = CurrentFont().Height(G().text_size);
  TraceCall("TextHeight " + Quoted(text) + " -> " + Num(h));
  return h;
}
