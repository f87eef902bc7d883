#include "graphics/media/IconFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// An icon file in memory that counts the bytes read from it.
class CountingSource : public IconFileSource {
 public:
  explicit CountingSource(std::string bytes) : bytes_(std::move(bytes)) {}
  uint64_t Size() override { return bytes_.size(); }
  bool ReadAt(uint64_t offset, void* into, uint32_t count) override {
    if (offset > bytes_.size() || count > bytes_.size() - offset) return false;
    std::memcpy(into, bytes_.data() + offset, count);
    read += count;
    return true;
  }
  uint64_t read = 0;

 private:
  std::string bytes_;
};

void PutU16(std::string* s, uint16_t v) { s->append({char(v), char(v >> 8)}); }
void PutU32(std::string* s, uint32_t v) { s->append({char(v), char(v >> 8), char(v >> 16), char(v >> 24)}); }

// A 1 x 1 one-bit DIB image: header, two colours, one colour row, one AND row.
std::string TinyImage() {
  std::string image;
  PutU32(&image, 40);
  PutU32(&image, 1);
  PutU32(&image, 2);  // twice the height: colour and AND rows
  PutU16(&image, 1);
  PutU16(&image, 1);
  image.append(24, '\0');
  image.append("\0\0\0\0\xFF\xFF\xFF\0", 8);
  image.append(8, '\0');
  return image;
}

// A file of the type whose `entries` directory entries all name the one
// image after it.
std::string FileNamingOneImage(uint16_t entries, uint16_t type = 1) {
  std::string image = TinyImage(), file;
  PutU16(&file, 0);
  PutU16(&file, type);
  PutU16(&file, entries);
  uint32_t imageAt = 6 + 16u * entries;
  for (uint16_t i = 0; i < entries; ++i) {
    file.append("\x01\x01\x02\0", 4);
    PutU16(&file, 1);
    PutU16(&file, 1);
    PutU32(&file, static_cast<uint32_t>(image.size()));
    PutU32(&file, imageAt);
  }
  return file + image;
}

// Each image is read into bytes of its own: entries that name the same image
// would make a small file take memory without end, so the reader takes no
// more than the file holds and refuses such a directory.
TEST(IconFileReader, ReadsNoMoreThanTheFileHolds) {
  for (uint16_t entries : {1, 2, 400}) {
    std::string bytes = FileNamingOneImage(entries);
    CountingSource source(bytes);
    IconFile file;
    EXPECT_EQ(ReadIconFile(&source, &file, false), entries == 1) << entries;
    EXPECT_LE(source.read, bytes.size()) << entries;
  }
}

// A cursor file keeps its images as an icon file does; it is read only when
// cursors are asked for, and no other type is.
TEST(IconFileReader, ReadsACursorFileOnlyWhenAsked) {
  for (uint16_t type : {1, 2, 3}) {
    std::string bytes = FileNamingOneImage(1, type);
    for (bool cursors : {false, true}) {
      CountingSource source(bytes);
      IconFile file;
      EXPECT_EQ(ReadIconFile(&source, &file, cursors), type == 1 || (type == 2 && cursors)) << type << cursors;
    }
  }
}

}  // namespace
