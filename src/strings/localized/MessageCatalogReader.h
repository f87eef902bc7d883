#pragma once
#include <cstddef>
#include <cstdint>

// The string tables of a message catalog (.mo file) in either byte order.
// The file is outside input: every count, offset and length is checked
// against its size, and a damaged file gives the pairs that lie inside it.
// Plain byte code, so it also builds natively for fuzzing.

constexpr uint32_t kMessageCatalogMagic = 0x950412de;

struct CatalogString {
  const uint8_t* bytes;
  uint32_t length;  // without the zero byte that follows it in the file
};

using CatalogPairSink = void (*)(void* context, CatalogString source, CatalogString translation);

// Hands every readable (source, translation) pair to the sink in file order
// and returns how many it handed. A first word that is not the magic number in
// little-endian order is read as big-endian.
uint32_t ReadMessageCatalog(const uint8_t* data, size_t size, CatalogPairSink sink, void* context);
