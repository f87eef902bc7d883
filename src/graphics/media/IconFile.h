#pragma once
// The media service reads .ico files through this header. Plain C++ (no
// windows.h), so it also builds natively for fuzzing: the directory must lie
// in the file, every image in the file and every part of an image in its
// own bytes.
#include <cstdint>
#include <memory>

// Where the bytes of an icon file come from.
class IconFileSource {
 public:
  virtual ~IconFileSource() = default;
  virtual uint64_t Size() = 0;
  // Exactly `count` bytes from `offset`; false for anything less.
  virtual bool ReadAt(uint64_t offset, void* into, uint32_t count) = 0;
};

// One image of the file, in file order. A DIB image points into its bytes at
// its header, its colour (XOR) rows and its AND rows; a PNG image (the file
// format, signature included) has no such parts and no sizes.
struct IconImage {
  int32_t width = 0;
  int32_t height = 0;  // the icon's, half the header's
  int32_t bitsPerPixel = 0;
  std::unique_ptr<uint8_t[]> bytes;
  uint32_t byteCount = 0;
  bool png = false;
  const uint8_t* header = nullptr;
  const uint8_t* colorBits = nullptr;
  const uint8_t* andBits = nullptr;
};

struct IconFile {
  uint32_t count = 0;
  std::unique_ptr<IconImage[]> images;
};

// The images of an icon file (type 1), or with `cursors` also of a cursor
// file (type 2), whose images are stored alike. False for a reserved word
// that is not 0, another type, a directory or image that leaves the file,
// images that together hold more bytes than the file after the directory,
// and an image that is neither a PNG nor a whole DIB (an info header of at
// least 40 bytes, a side from 1 to 32767, one plane at 1, 4, 8, 16, 24 or 32
// bits, no compression but bit fields, its colour table, colour rows and AND
// rows inside it). A count of 0 gives a file without images.
bool ReadIconFile(IconFileSource* source, IconFile* file, bool cursors);
