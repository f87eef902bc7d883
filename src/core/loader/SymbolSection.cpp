#include "core/loader/SymbolSection.h"

#include "core/exceptions/Assert.h"
#include "core/ByteReader.h"

namespace {
constexpr uint32_t kEntrySize = 8;
}

bool SymbolSection::Parse(const uint8_t* data, uint32_t length) {
  count_ = 0;
  uint32_t count = length >= 4 ? ByteReader::LoadU32(data) : 0;
  if (length < 4 || count > (length - 4) / kEntrySize) {
    AssertFailedFormat(__FILE__, __LINE__, "entries fit the section", "",
                       "Symbol table of %u bytes cannot hold its entries", length);
    return false;
  }
  const uint8_t* entries = data + 4;
  uint32_t namesLength = length - 4 - count * kEntrySize;
  const char* names = reinterpret_cast<const char*>(entries + count * kEntrySize);
  // With a zero as the last byte every name that starts inside the section ends inside it.
  bool terminated = namesLength > 0 && names[namesLength - 1] == 0;
  uint32_t previous = 0;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t offset = ByteReader::LoadU32(entries + i * kEntrySize);
    uint32_t name = ByteReader::LoadU32(entries + i * kEntrySize + 4);
    if (!terminated || name >= namesLength || offset < previous) {
      AssertFailedFormat(__FILE__, __LINE__, "valid symbol entry", "",
                         "Symbol %u (code offset %u, name offset %u) is malformed", i, offset,
                         name);
      return false;
    }
    previous = offset;
  }
  entries_ = entries;
  names_ = names;
  count_ = count;
  return true;
}

uint32_t SymbolSection::OffsetAt(uint32_t index) const {
  return ByteReader::LoadU32(entries_ + index * kEntrySize);
}

const char* SymbolSection::NameAt(uint32_t index) const {
  return names_ + ByteReader::LoadU32(entries_ + index * kEntrySize + 4);
}

int32_t SymbolSection::IndexFor(uint32_t offset) const {
  // Entries ascend, so the last one not past the offset is found by halving.
  uint32_t low = 0, high = count_;
  while (low < high) {
    uint32_t middle = low + (high - low) / 2;
    if (OffsetAt(middle) <= offset)
      low = middle + 1;
    else
      high = middle;
  }
  return static_cast<int32_t>(low) - 1;
}
