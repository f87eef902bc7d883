#include "graphics/media/MediaIO.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <vector>

#include "graphics/GraphicsTestClasses.h"

namespace {

// A BMP file whose header claims the size but that holds no pixel rows, as a
// damaged or hostile picture column may deliver.
std::vector<uint8_t> BitmapHeaderOnly(int32_t width, int32_t height) {
  BITMAPFILEHEADER file = {};
  BITMAPINFOHEADER info = {sizeof info, width, height, 1, 24, BI_RGB};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits;
  std::vector<uint8_t> bytes(file.bfOffBits);
  std::memcpy(bytes.data(), &file, sizeof file);
  std::memcpy(bytes.data() + sizeof file, &info, sizeof info);
  return bytes;
}

// Its pixels would need 4 GB, more than a 32-bit process can hold.
TEST(PictureDecoding, AnImageTooLargeForMemoryDecodesAsNil) {
  EnsureGraphicsClasses();
  std::vector<uint8_t> bytes = BitmapHeaderOnly(0x7FFF, 0x7FFF);
  EXPECT_EQ(TheMediaIO().PictureFromBytes(bytes.data(), static_cast<uint32_t>(bytes.size())), nullptr);
}

}  // namespace
