// Icon files: an accepted file's directory and images lie in the file and
// together hold no more than it, and every part of a DIB image lies in the
// image's own bytes.
#include <cstring>

#include "FuzzInput.h"
#include "graphics/media/IconFile.h"

namespace {

class MemorySource : public IconFileSource {
 public:
  MemorySource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint64_t Size() override { return size_; }
  bool ReadAt(uint64_t offset, void* into, uint32_t count) override {
    // Subtracting only once offset is known to be within size_ keeps the test from wrapping, as
    // offset + count could near the 64-bit limit.
    if (offset > size_ || count > size_ - offset) return false;
    memcpy(into, data_ + offset, count);
    return true;
  }

 private:
  // Borrowed, not copied: the buffer must outlive the source.
  const uint8_t* data_;
  size_t size_;
};

void Inside(const IconImage& image, const uint8_t* part, uint64_t bytes) {
  const uint8_t* start = image.bytes.get();
  // The order matters: a part before start would make the difference wrap to a huge number.
  FUZZ_EXPECT(part >= start && uint64_t(part - start) + bytes <= image.byteCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ExactCopy bytes(data, size);
  MemorySource source(bytes.Data(), bytes.Size());
  IconFile file;
  if (!ReadIconFile(&source, &file, true)) return 0;
  FUZZ_EXPECT(6 + uint64_t(file.count) * 16 <= size);
  uint64_t imageBytes = 0;
  for (uint32_t i = 0; i < file.count; ++i) imageBytes += file.images[i].byteCount;
  // Lengths are summed per entry, so entries sharing the same bytes count twice and can fail here.
  FUZZ_EXPECT(6 + uint64_t(file.count) * 16 + imageBytes <= size);
  for (uint32_t i = 0; i < file.count; ++i) {
    const IconImage& image = file.images[i];
    if (image.png) {
      FUZZ_EXPECT(!image.header && memcmp(image.bytes.get(), "\x89PNG", 4) == 0);
      // A PNG has no DIB header, so the row checks below don't apply.
      continue;
    }
    FUZZ_EXPECT(image.width > 0 && image.height > 0);
    // Rows are padded to four bytes: 17 pixels at 24 bits are 408 bits, giving 13 words or 52
    // bytes.
    uint64_t colorRow = (uint64_t(image.width) * image.bitsPerPixel + 31) / 32 * 4;
    uint64_t andRow = (uint64_t(image.width) + 31) / 32 * 4;
    Inside(image, image.header, 40);
    Inside(image, image.colorBits, colorRow * image.height);
    Inside(image, image.andBits, andRow * image.height);
    // The mask may not start before the colour rows end.
    FUZZ_EXPECT(image.colorBits + colorRow * image.height <= image.andBits);
  }
  return 0;
}
