// Text is UTF-8 through the platform: the one decoder of it.
#pragma once

#include <cstddef>
#include <string_view>

namespace pelmora {

// The code point of the character at text[at], moving `at` past it; -1 for
// a byte that starts no whole character of one to three bytes (it is
// passed alone). Overlong forms and surrogates are no characters.
inline int NextUtf8(std::string_view text, std::size_t& at) {
  const unsigned char lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int length = 0, code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 1;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 2;
    code = lead & 0x0F;
  } else {
    return -1;
  }
  if (at + length > text.size()) return -1;
  for (int i = 0; i < length; ++i) {
    const unsigned char next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return -1;
    code = code << 6 | (next & 0x3F);
  }
  if (length == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) return -1;
  at += length;
  return code;
}

}  // namespace pelmora
