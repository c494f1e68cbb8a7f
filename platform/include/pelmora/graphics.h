// The graphics operations the tutor draws with: a 16-colour PC screen in the
// manner of the classic PC graphics libraries (same numbering of drivers,
// modes, fonts, justifications, fills and error codes).
#pragma once

#include <string_view>

#include "pelmora/drivers.h"

// Drivers as InitGraph reports them (0 asks for detection).
enum GraphicsDriver {
  Detect = 0, CGA = 1, MCGA = 2, EGA = 3, EGA64 = 4, EGAMono = 5,
  IBM8514 = 6, HercMono = 7, ATT400 = 8, VGA = 9, PC3270 = 10,
};

enum GraphicsError {
  grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grFileNotFound = -3,
  grInvalidDriver = -4, grNoLoadMem = -5, grNoScanMem = -6,
  grNoFloodMem = -7, grFontNotFound = -8, grNoFontMem = -9,
  grInvalidMode = -10, grError = -11, grIOerror = -12, grInvalidFont = -13,
  grInvalidFontNum = -14, grInvalidVersion = -18,
};

enum FontNumber {
  DefaultFont = 0, TriplexFont = 1, SmallFont = 2, SansSerifFont = 3,
  GothicFont = 4,
};
enum { HorizDir = 0 };
enum { LeftText = 0, CenterText = 1, RightText = 2 };
enum { BottomText = 0, TopText = 2 };
enum FillPattern { EmptyFill = 0, SolidFill = 1 };

// The driver and font images linked into every program (the drivers listed
// in drivers.h). Each starts with a header (magic, size, checksum) that
// registration checks.
#define PELMORA_DECLARE_DRIVER_IMAGE(image, name, number) extern const unsigned char image[];
PELMORA_LINKED_DRIVERS(PELMORA_DECLARE_DRIVER_IMAGE)
#undef PELMORA_DECLARE_DRIVER_IMAGE
extern const unsigned char GothicFontImage[];
extern const unsigned char SansSerifFontImage[];
extern const unsigned char SmallFontImage[];
extern const unsigned char TriplexFontImage[];

// Returns the driver or font number, or a negative GraphicsError for a
// damaged image (also left for GraphResult).
int RegisterBGIdriver(const void* image);
int RegisterBGIfont(const void* image);

void InitGraph(int* driver, int* mode, const char* path);
int GraphResult();  // the last error, then grOk again
const char* GraphErrorMsg(int code);
void CloseGraph();

int GetMaxX();
int GetMaxY();
int GetMaxColor();

void SetColor(int colour);
void SetFillStyle(int pattern, int colour);
void Bar(int x1, int y1, int x2, int y2);
void MoveTo(int x, int y);
void LineTo(int x, int y);
void FloodFill(int x, int y, int border);

void SetTextStyle(int font, int direction, int size);
void SetTextJustify(int horizontal, int vertical);
void OutTextXY(int x, int y, std::string_view text);
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);
