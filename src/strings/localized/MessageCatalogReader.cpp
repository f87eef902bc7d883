#include "strings/localized/MessageCatalogReader.h"

namespace {

class CatalogBytes {
 public:
  CatalogBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {
    bigEndian_ = !(size >= 4 && Word(data, false) == kMessageCatalogMagic);
  }

  // The 32-bit word at offset; false when it does not lie inside the file.
  bool WordAt(uint64_t offset, uint32_t* value) const {
    if (offset + 4 > size_) return false;
    *value = Word(data_ + offset, bigEndian_);
    return true;
  }

  // The {length, offset} pair of string `index` of the table at `table`;
  // false when the pair does not lie inside the file.
  bool EntryAt(uint32_t table, uint32_t index, uint32_t* length, uint32_t* offset) const {
    uint64_t entry = uint64_t{table} + uint64_t{index} * 8;
    return WordAt(entry, length) && WordAt(entry + 4, offset);
  }

  // The bytes an entry names; false when they do not lie inside the file.
  bool StringAt(uint32_t length, uint32_t offset, CatalogString* out) const {
    if (uint64_t{offset} + length > size_) return false;
    *out = {data_ + offset, length};
    return true;
  }

 private:
  static uint32_t Word(const uint8_t* p, bool bigEndian) {
    if (bigEndian) return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
    return uint32_t{p[3]} << 24 | uint32_t{p[2]} << 16 | uint32_t{p[1]} << 8 | p[0];
  }

  const uint8_t* data_;
  size_t size_;
  bool bigEndian_;
};

}  // namespace

uint32_t ReadMessageCatalog(const uint8_t* data, size_t size, CatalogPairSink sink, void* context) {
  CatalogBytes file(data, size);
  uint32_t count = 0;
  uint32_t sources = 0;
  uint32_t translations = 0;
  if (!file.WordAt(8, &count) || !file.WordAt(12, &sources) || !file.WordAt(16, &translations)) {
    return 0;
  }
  uint32_t handed = 0;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t sourceLength = 0, sourceOffset = 0, translationLength = 0, translationOffset = 0;
    // Both tables must go on inside the file, so a huge count ends here.
    if (!file.EntryAt(sources, i, &sourceLength, &sourceOffset) ||
        !file.EntryAt(translations, i, &translationLength, &translationOffset)) {
      break;
    }
    CatalogString source{};
    CatalogString translation{};
    if (!file.StringAt(sourceLength, sourceOffset, &source) ||
        !file.StringAt(translationLength, translationOffset, &translation)) {
      continue;  // a damaged entry loses only its own pair
    }
    sink(context, source, translation);
    ++handed;
  }
  return handed;
}
