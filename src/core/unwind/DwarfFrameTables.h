#pragma once
#include <cstdint>

#include "core/ByteReader.h"

// Readers of the DWARF call-frame tables (.eh_frame-style CIEs and FDEs) and
// the language-specific data areas (LSDAs) that compiled code registers.
// Malformed tables are reported as assertions and reading goes on with what
// was obtained; no read leaves the table's length or the readable memory.

// How many bytes can be read from `at` (0: none). Tables point anywhere their
// owner chose, so every table found through a pointer is bounded by this.
using ReadableExtent = uint32_t (*)(const uint8_t* at);

// A little-endian cursor over one table. A read past the length is reported
// once and gives 0 without touching the bytes; later reads give 0 as well.
class DwarfReader {
 public:
  DwarfReader(const uint8_t* start, uint32_t length) : bytes_(start, length), start_(start) {}

  uint32_t Position() const { return bytes_.Position(); }
  uint32_t Remaining() const { return bytes_.Remaining(); }
  const uint8_t* Current() const { return start_ + Position(); }
  bool Failed() const { return failed_; }

  uint8_t U8() { return Fixed<uint8_t>(); }
  uint16_t U16() { return Fixed<uint16_t>(); }
  uint32_t U32() { return Fixed<uint32_t>(); }
  uint64_t U64() { return Fixed<uint64_t>(); }
  uint64_t Uleb128();
  int64_t Sleb128();
  void Skip(uint32_t size);

 private:
  template <typename T>
  T Fixed();
  bool Check(bool fits, int32_t line, const char* condition);

  ByteReader bytes_;
  const uint8_t* start_;
  bool failed_ = false;
};

// Pointer encodings of the exception-handling tables: 0xFF omitted; the low
// four bits the value format, 0x70 the application (absolute or pc-relative),
// 0x80 indirect. Addresses are 32-bit.
constexpr uint8_t kEncodingOmitted = 0xFF;
// A value in the encoding's format alone, its application not applied.
uint64_t ReadEncodedValue(DwarfReader& reader, uint8_t encoding);
uint32_t ReadEncodedPointer(DwarfReader& reader, uint8_t encoding, ReadableExtent extent);

// True when the FDE's function, from its start to start + range (both ends
// included), holds `address`.
bool FdeCovers(const uint8_t* fde, uint32_t address);

struct LandingPadSearch {
  uint32_t functionStart = 0;
  // Function start + the landing-pad offset of the first call site around the
  // address; 0 when no call site holds it or there is no LSDA.
  uint32_t landingPad = 0;
  bool hasLsda = false;
};
// Reads the FDE's CIE, its LSDA and the LSDA's call-site table for `address`.
LandingPadSearch LandingPadForAddress(const uint8_t* fde, uint32_t address, ReadableExtent extent);
