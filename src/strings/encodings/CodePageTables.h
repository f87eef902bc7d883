#pragma once
#include <cstdint>

#include "strings/encodings/TextEncodingCode.h"

// Per-encoding byte tables, built once from the system's code-page data.
struct CodePageTableSet {
  uint8_t leadByte[256];  // 1 for each byte that starts a two-byte character
  uint8_t upper[256];     // single-byte code pages only
  uint8_t lower[256];
  bool doubleByte;
};

// The tables of an encoding (undetermined means the system encoding), or null
// when it has no Windows code page.
const CodePageTableSet* CodePageTables(TextEncodingCode encoding);
// The lead-byte table of a double-byte encoding, or null.
const uint8_t* DoubleByteLeadTable(TextEncodingCode encoding);
