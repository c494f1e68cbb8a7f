#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "image_header.h"
#include "pelmora/graphics.h"

namespace pelmora {
namespace {

// A copy with room behind it, so that a damaged size field cannot make the
// check read past the buffer.
std::vector<unsigned char> Copy(const unsigned char* image) {
  std::uint32_t size;
  std::memcpy(&size, image + 4, 4);
  std::vector<unsigned char> copy(image, image + size);
  copy.resize(size + 16384, 0);
  return copy;
}

TEST(DriverImages, EveryLinkedImagePassesItsCheck) {
#define LINKED_IMAGE(image, name, number) image,
  for (const unsigned char* image : {PELMORA_LINKED_DRIVERS(LINKED_IMAGE)}) {
#undef LINKED_IMAGE
    const unsigned char* body;
    std::size_t size;
    EXPECT_TRUE(CheckImage(image, "PDRV", &body, &size));
    EXPECT_FALSE(CheckImage(image, "PFNT", &body, &size));
  }
}

TEST(DriverImages, AnyDamagedByteIsRefused) {
  const auto good = Copy(EgaVgaDriverImage);
  for (std::size_t i = 0; i < 28; ++i) {
    auto bad = good;
    bad[i] ^= 0x20;
    const unsigned char* body;
    std::size_t size;
    EXPECT_FALSE(CheckImage(bad.data(), "PDRV", &body, &size)) << "byte " << i;
  }
}

}  // namespace
}  // namespace pelmora
