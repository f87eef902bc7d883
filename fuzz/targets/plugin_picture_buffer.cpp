// Pixel buffers plugins hand over: an accepted buffer is converted reading
// only the bytes its size says, and the fourth destination byte of the
// three-byte and xRGB layouts is left alone.
#include <vector>

#include "FuzzInput.h"
#include "controls/plugins/services/PluginPixelBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  // Any arguments for the size rules; small sides for the conversion.
  int32_t width = static_cast<int32_t>(input.Word());
  int32_t height = static_cast<int32_t>(input.Word());
  int32_t format = static_cast<int32_t>(input.Byte()) - 1;
  int32_t rowBytes = static_cast<int32_t>(input.Word());
  uint64_t needed = PluginPixelSourceBytes(width, height, format, rowBytes);
  if (needed == 0) return 0;
  FUZZ_EXPECT(width >= 1 && height >= 1 && format >= 1 && format <= 4);
  FUZZ_EXPECT(uint64_t(rowBytes) >= PluginPixelRowBytes(format, width));
  if (needed > input.RestSize() || width > 512 || height > 512) return 0;
  ExactCopy source(input.Rest(), size_t(needed));
  size_t destinationRowBytes = size_t(width) * 4;
  std::vector<uint8_t> rows(destinationRowBytes * size_t(height), 0xA5);
  ConvertPluginPixels(source.Data(), width, height, format, rowBytes, rows.data(), destinationRowBytes);
  if (format != kPluginPixelsBGRX)
    for (size_t i = 3; i < rows.size(); i += 4) FUZZ_EXPECT(rows[i] == 0xA5);
  return 0;
}
