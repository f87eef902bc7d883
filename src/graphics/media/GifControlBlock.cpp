#include "graphics/media/GifControlBlock.h"

namespace {

constexpr size_t kHeaderBytes = 13;  // signature, version, screen descriptor
constexpr uint8_t kExtension = 0x21, kControlLabel = 0xF9, kImage = 0x2C;

// The offset after the sub-blocks from `at`, or 0 when they run past the end.
size_t PastSubBlocks(const std::string& gif, size_t at) {
  while (at < gif.size()) {
    uint8_t length = uint8_t(gif[at]);
    if (length == 0) return at + 1;
    at += 1 + size_t(length);
  }
  return 0;
}

// The offset of the first image descriptor, or 0 when there is none or a
// control block comes before it.
size_t FirstImageWithoutControl(const std::string& gif) {
  uint8_t flags = uint8_t(gif[10]);
  size_t at = kHeaderBytes + ((flags & 0x80) ? size_t(3) << ((flags & 7) + 1) : 0);
  while (at + 1 < gif.size()) {
    uint8_t kind = uint8_t(gif[at]);
    if (kind == kImage) return at;
    if (kind != kExtension || uint8_t(gif[at + 1]) == kControlLabel) return 0;
    at = PastSubBlocks(gif, at + 2);
    if (at == 0) return 0;
  }
  return 0;
}

}  // namespace

bool AddGifTransparency(std::string* gif, uint8_t index) {
  if (!gif || gif->size() < kHeaderBytes || gif->compare(0, 4, "GIF8") != 0) return false;
  size_t image = FirstImageWithoutControl(*gif);
  if (image == 0) return false;
  // Introducer, label, 4 bytes: no disposal, transparent flag, no delay, the index.
  const char control[] = {char(kExtension), char(kControlLabel), 4, 1, 0, 0, char(index), 0};
  gif->insert(image, control, sizeof control);
  gif->replace(3, 3, "89a");
  return true;
}
