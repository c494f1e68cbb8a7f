// Converts Hershey fonts in James Hurt's format (.jhf) into the font images
// that are linked into the programs, written as one C++ source file.
//
//   hershey2font <folder of .jhf files> <output .cpp>
//
// And checks that the fonts it makes draw every letter of the course's
// texts (UTF-8 text files, or gettext catalogues), naming each letter they
// lack with its place, and failing if there is one:
//
//   hershey2font --check-letters [--skip-reference PREFIX]... FILE...
//
// The .jhf format is described in tools/jhf.h, the image body it writes in
// platform/src/font_image_format.h.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "composed_glyphs.h"
#include "font_image_format.h"
#include "image_header.h"
#include "jhf.h"
#include "text_letters.h"

namespace {

using namespace pelmora::font_image;

// How each font of the programs is made. The heights per size step are
// chosen for the sizes the pages use: Triplex 4 is the page text (25 pixels,
// so that lines of about 40 characters fit a 640-pixel screen), Triplex 2
// the word lists (13 pixels, which leaves a pixel row between a fraction bar
// and the digit below it), Small 4 the prompts, Gothic 1 and SansSerif 3 the
// title screen; Default is 8 pixels high at size 1.
//
// Below 16 pixels the triple strokes and serifs of Triplex run into each
// other (an "h" turns into a "b"), so there it is drawn with the single
// strokes of the simplex roman, the design Triplex is the heavy cut of.
struct Recipe {
  const char* symbol;
  const char* file;
  int number;
  const char* name;
  int height_per_size_q8;
  int stretch_q8;
  const char* small_sizes_file;  // or null
  int small_sizes_limit;         // the largest box height it is drawn at
  // Whether it gets the letters beyond ASCII: every font but the one that
  // draws only the title's credit, which no language changes.
  bool beyond_ascii;
};


constexpr Recipe kRecipes[] = {
    {"DefaultFontImage", "futural.jhf", 0, "Default", 8 * 256, 256, nullptr, 0, true},
    {"TriplexFontImage", "rowmant.jhf", 1, "Triplex", 6 * 256 + 64, 256, "rowmans.jhf", 15, true},
    {"SmallFontImage", "rowmans.jhf", 2, "Small", 4 * 256, 256, nullptr, 0, true},
    {"SansSerifFontImage", "futural.jhf", 3, "SansSerif", 6 * 256, 256, nullptr, 0, false},
    {"GothicFontImage", "gothiceng.jhf", 4, "Gothic", 20 * 256, 256, nullptr, 0, true},
};

[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "hershey2font: " << message << '\n';
  std::exit(1);
}

class ByteWriter {
 public:
  void U8(int value) {
    if (value < 0 || value > 255) Fail("value out of range for a byte");
    bytes_.push_back(static_cast<unsigned char>(value));
  }
  void I8(int value) {
    if (value < -128 || value > 127) Fail("coordinate out of range");
    bytes_.push_back(static_cast<unsigned char>(value & 0xff));
  }
  void U16(int value) {
    U8(value & 0xff);
    U8(value >> 8 & 0xff);
  }
  void U32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) U8(value >> shift & 0xff);
  }
  void Append(const std::vector<unsigned char>& more) {
    bytes_.insert(bytes_.end(), more.begin(), more.end());
  }
  const std::vector<unsigned char>& Bytes() const { return bytes_; }

 private:
  std::vector<unsigned char> bytes_;
};

// The vertical extent of the ASCII glyphs of every set: the letters beyond
// ASCII are made to fit inside it, so that they change no scale.
void Extent(const std::vector<GlyphSet>& sets, int& top, int& bottom) {
  top = 0;
  bottom = 0;
  for (const GlyphSet& set : sets) {
    for (const Glyph& glyph : set.glyphs) {
      for (const auto& stroke : glyph.strokes) {
        for (Point p : stroke) {
          top = std::min(top, p.y);
          bottom = std::max(bottom, p.y);
        }
      }
    }
  }
}

void WriteGlyph(ByteWriter& body, const Glyph& glyph) {
  body.I8(glyph.left);
  body.I8(glyph.right);
  body.U8(static_cast<int>(glyph.strokes.size()));
  for (const auto& stroke : glyph.strokes) {
    body.U8(static_cast<int>(stroke.size()));
    for (Point p : stroke) {
      body.I8(p.x);
      body.I8(p.y);
    }
  }
}

// An earlier letter whose own strokes are this one's moved by dx (the same
// mark over another letter), or kNoBase.
int SameMark(const std::vector<ComposedGlyph>& letters, std::size_t i, int& dx) {
  const auto& mine = letters[i].glyph.strokes;
  if (mine.empty() || mine[0].empty()) return kNoBase;
  for (std::size_t j = 0; j < i && j < kNoBase; ++j) {
    const auto& theirs = letters[j].glyph.strokes;
    if (theirs.size() != mine.size() || theirs[0].empty()) continue;
    const int shift = mine[0][0].x - theirs[0][0].x;
    bool same = true;
    for (std::size_t s = 0; same && s < mine.size(); ++s) {
      same = mine[s].size() == theirs[s].size();
      for (std::size_t k = 0; same && k < mine[s].size(); ++k)
        same = mine[s][k].x == theirs[s][k].x + shift && mine[s][k].y == theirs[s][k].y;
    }
    if (same && shift >= -128 && shift <= 127) {
      dx = shift;
      return static_cast<int>(j);
    }
  }
  return kNoBase;
}

std::vector<unsigned char> MakeBody(const Recipe& recipe, const std::vector<GlyphSet>& sets) {
  int top = 0, bottom = 0;
  Extent(sets, top, bottom);
  std::vector<std::vector<ComposedGlyph>> composed;
  if (recipe.beyond_ascii)
    for (const GlyphSet& set : sets) composed.push_back(ComposeGlyphs(set.glyphs, top, bottom));
  ByteWriter body;
  body.U8(kFormatVersion);
  body.U8(recipe.number);
  const std::string name = recipe.name;
  body.U8(static_cast<int>(name.size()));
  for (char c : name) body.U8(static_cast<unsigned char>(c));
  body.U16(recipe.height_per_size_q8);
  body.U16(recipe.stretch_q8);
  body.I8(top);
  body.I8(bottom);
  body.U8(kFirstChar);
  body.U8(kGlyphCount);
  body.U8(static_cast<int>(sets.size()));
  for (const GlyphSet& set : sets) {
    body.U8(set.limit);
    for (const Glyph& glyph : set.glyphs) WriteGlyph(body, glyph);
  }
  const std::vector<int> none;
  const std::vector<int>& codes = recipe.beyond_ascii ? ComposedCodes() : none;
  body.U8(static_cast<int>(codes.size()));
  for (int code : codes) body.U16(code);
  for (const auto& letters : composed) {
    for (std::size_t i = 0; i < letters.size(); ++i) {
      const ComposedGlyph& letter = letters[i];
      body.U8(letter.base);
      if (letter.base != kNoBase) {
        body.I8(letter.from);
        body.I8(letter.to);
        body.I8(letter.bottom);
      }
      int dx = 0;
      const int same = SameMark(letters, i, dx);
      body.U8(same);
      if (same == kNoBase) {
        WriteGlyph(body, letter.glyph);
      } else {
        body.I8(dx);
        body.I8(letter.glyph.left);
        body.I8(letter.glyph.right);
      }
    }
  }
  return body.Bytes();
}

std::vector<unsigned char> MakeImage(const std::vector<unsigned char>& body) {
  ByteWriter image;
  for (char c : kMagic) image.U8(c);
  image.U32(static_cast<std::uint32_t>(pelmora::kImageHeaderSize + body.size()));
  image.U32(pelmora::ImageChecksum(body.data(), body.size()));
  image.Append(body);
  if (image.Bytes().size() > pelmora::kImageSizeLimit) Fail("image too large");
  return image.Bytes();
}

void WriteArray(std::ostream& out, const Recipe& recipe,
                const std::vector<unsigned char>& image) {
  const bool internal = recipe.number == 0;
  out << "\n// " << recipe.name << ", from " << recipe.file;
  if (recipe.small_sizes_file != nullptr) {
    out << " (" << recipe.small_sizes_file << " up to " << recipe.small_sizes_limit
        << " pixels)";
  }
  out << ".\n";
  if (internal) out << "namespace pelmora {\n";
  out << "alignas(4) const unsigned char " << recipe.symbol << "[" << image.size()
      << "] = {";
  for (std::size_t i = 0; i < image.size(); ++i) {
    out << (i % 16 == 0 ? "\n    " : " ") << static_cast<int>(image[i]) << ",";
  }
  out << "\n};\n";
  if (internal) out << "}  // namespace pelmora\n";
}

}  // namespace

int CheckLetters(int argc, char** argv) {
  TextFiles texts;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--skip-reference" && i + 1 < argc) {
      texts.skipped_references.push_back(argv[++i]);
    } else {
      texts.files.push_back(arg);
    }
  }
  if (texts.files.empty()) {
    std::cerr << "usage: hershey2font --check-letters [--skip-reference PREFIX]... FILE...\n";
    return 2;
  }
  try {
    const std::vector<MissingLetter> missing = LettersTheFontsLack(texts);
    for (const MissingLetter& m : missing) std::cerr << Describe(m) << '\n';
    if (!missing.empty()) {
      std::cerr << "hershey2font: " << missing.size()
                << (missing.size() == 1 ? " letter" : " letters")
                << " of the texts would stand as a blank: compose "
                << (missing.size() == 1 ? "it" : "them")
                << " in tools/composed_glyphs.cpp, or write the texts without them\n";
      return 1;
    }
  } catch (const std::exception& error) {
    Fail(error.what());
  }
  return 0;
}

int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == "--check-letters") return CheckLetters(argc, argv);
  if (argc != 3) {
    std::cerr << "usage: hershey2font <folder of .jhf fonts> <output .cpp>\n";
    return 2;
  }
  const std::string folder = argv[1];
  std::ostringstream out;
  out << "// Made by hershey2font from the Hershey fonts; do not edit.\n"
         "// The Hershey Fonts were originally created by Dr. A. V. Hershey while\n"
         "// working at the U. S. National Bureau of Standards. The format of the\n"
         "// Font data in this distribution was originally created by James Hurt,\n"
         "// Cognition, Inc., 900 Technology Park Drive, Billerica, MA 01821\n"
         "// (mit-eddie!ci-dandelion!hurt).\n"
         "#include \"pelmora/graphics.h\"\n"
         "#include \"stroke_font.h\"\n";
  for (const Recipe& recipe : kRecipes) {
    std::vector<GlyphSet> sets;
    try {
      if (recipe.small_sizes_file != nullptr) {
        sets.push_back({recipe.small_sizes_limit,
                        ReadJhf(folder + "/" + recipe.small_sizes_file), {}});
      }
      sets.push_back({kAnyHeight, ReadJhf(folder + "/" + recipe.file), {}});
    } catch (const JhfError& error) {
      Fail(error.what());
    }
    WriteArray(out, recipe, MakeImage(MakeBody(recipe, sets)));
  }
  // Written in one go, so that a failed run leaves no half file behind.
  std::ofstream file(argv[2]);
  file << out.str();
  file.close();
  if (!file) {
    std::cerr << "hershey2font: cannot write " << argv[2] << '\n';
    std::remove(argv[2]);
    return 1;
  }
  return 0;
}
