/*
 * Checks how an image's header is validated: four bytes of magic, then the total size and the
 * checksum, both little-endian. The size counts header and body together, while the checksum
 * covers the body alone. The tests build a sound image with MakeImage, damage one thing in it and
 * expect CheckImage to refuse it. Acceptance is tested too, along with the body pointer and length
 * that CheckImage hands back.
 */
#include "image_header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace pelmora {
namespace {

void PutLittleEndian32(std::vector<unsigned char>& image, std::size_t at,
                       std::uint32_t value) {
  // The multiplication binds tighter than the shift, so byte i gets bits 8i to 8i + 7: 0x01020304
  // is stored as 04 03 02 01.
  for (int i = 0; i < 4; ++i) image[at + i] = static_cast<unsigned char>(value >> 8 * i);
}

// A well-formed image of the given magic around the given body.
std::vector<unsigned char> MakeImage(const char* magic, const std::string& body) {
  std::vector<unsigned char> image(kImageHeaderSize + body.size());
  std::copy_n(magic, 4, image.begin());
  std::copy(body.begin(), body.end(), image.begin() + kImageHeaderSize);
  // The vector already has its final length here, so the size includes the header. Writing it does
  // not disturb the checksum, which is taken over the body only.
  PutLittleEndian32(image, 4, static_cast<std::uint32_t>(image.size()));
  PutLittleEndian32(image, 8, ImageChecksum(image.data() + kImageHeaderSize, body.size()));
  return image;
}

TEST(ImageChecksum, IsFnv1a32) {
  struct Case {
    std::string bytes;
    std::uint32_t hash;
  };
  // These values are written out because MakeImage calls ImageChecksum itself: a wrong hash would
  // agree with itself in the CheckImage tests and go unnoticed there.
  const Case cases[] = {
      {"", 0x811c9dc5u},
      {"a", 0xe40c292cu},
      {"foobar", 0xbf9cf968u},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ImageChecksum(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                            c.bytes.size()),
              c.hash)
        << '"' << c.bytes << '"';
  }
}

TEST(CheckImage, AcceptsSoundImageAndPointsAtBody) {
  const auto image = MakeImage("PFNT", "body bytes");
  const unsigned char* body = nullptr;
  std::size_t body_size = 0;
  ASSERT_TRUE(CheckImage(image.data(), "PFNT", &body, &body_size));
  // The body is handed back as a pointer into the image, not as a copy, so it is valid only while
  // the image is.
  EXPECT_EQ(body, image.data() + kImageHeaderSize);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(body), body_size), "body bytes");
}

TEST(CheckImage, AcceptsEmptyBody) {
  const auto image = MakeImage("PDRV", "");
  // Starts at a value other than 0, so that the check below proves that CheckImage wrote the
  // length.
  std::size_t body_size = 99;
  const unsigned char* body = nullptr;
  EXPECT_TRUE(CheckImage(image.data(), "PDRV", &body, &body_size));
  EXPECT_EQ(body_size, 0u);
}

TEST(CheckImage, RefusesEveryFlippedByte) {
  const auto sound = MakeImage("PFNT", "some font body");
  for (std::size_t at = 0; at < sound.size(); ++at) {
    // Room behind the image, so that any size it may come to stays readable.
    auto image = sound;
    image.resize(kImageSizeLimit + 16, 0);
    // One bit is enough wherever it falls: in the magic, the size or the stored checksum, or in
    // the body, whose sum then no longer matches.
    image[at] ^= 0x01;
    EXPECT_FALSE(CheckImage(image.data(), "PFNT", nullptr, nullptr)) << "byte " << at;
  }
}

TEST(CheckImage, RefusesWrongMagic) {
  // Size and checksum are right, so only the magic can be the reason for the refusal.
  const auto image = MakeImage("PDRV", "a driver");
  EXPECT_FALSE(CheckImage(image.data(), "PFNT", nullptr, nullptr));
}

TEST(CheckImage, RefusesDamagedSizes) {
  const auto sound = MakeImage("PFNT", "0123456789");
  struct Case {
    const char* what;
    std::uint32_t size;
  };
  const Case cases[] = {
      {"one byte short", static_cast<std::uint32_t>(sound.size() - 1)},
      {"one byte long", static_cast<std::uint32_t>(sound.size() + 1)},
      {"shorter than the header", static_cast<std::uint32_t>(kImageHeaderSize - 1)},
      {"zero", 0},
      {"over the limit", kImageSizeLimit + 1},
  };
  for (const Case& c : cases) {
    auto image = sound;
    // The spare bytes keep the size that is one too long inside the buffer. Body and checksum stay
    // as they were, so the size is the only damage.
    image.resize(sound.size() + 16, 0);
    PutLittleEndian32(image, 4, c.size);
    EXPECT_FALSE(CheckImage(image.data(), "PFNT", nullptr, nullptr)) << c.what;
  }
}

TEST(CheckImage, RefusesNull) {
  EXPECT_FALSE(CheckImage(nullptr, "PFNT", nullptr, nullptr));
}

}  // namespace
}  // namespace pelmora
