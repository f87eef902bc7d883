#pragma once
#include <cstdint>

#include "strings/encodings/TextEncodingCode.h"

// Every encoding code the library knows, with its charset name, Windows code
// page, place in the Encodings list and internet name.
struct EncodingRow {
  TextEncodingCode code;
  const char* charsetName;   // null when it has none
  uint32_t codePage;         // 0 when it has none
  uint8_t listIndex;         // 0 when not listed
  const char* internetName;  // null when not listed
};

// The row of a code, or null.
const EncodingRow* FindEncodingRow(TextEncodingCode code);
// The row of an Encodings list index 1 to 95 (77 and 78 share windows-1252).
const EncodingRow* EncodingRowAtListIndex(uint32_t index);

constexpr uint32_t kEncodingsCount = 95;

// Code pages that are not Windows code pages but select the library's own
// Japanese converters.
constexpr uint32_t kCodePageEucJp = 900000;
constexpr uint32_t kCodePageIso2022Jp = 900001;
// The library's own number for UTF-32 in host order.
constexpr uint32_t kCodePageUtf32Host = 12002;

struct EncodingParts {
  uint32_t base;
  uint32_t variant;
  uint32_t format;
};

const char* IanaNameOfEncoding(TextEncodingCode code);
EncodingParts SplitEncodingCode(TextEncodingCode code);
// The Windows code page of a code (the variant is not used); false when the
// code has none or the system lacks it.
bool EncodingToCodePage(uint32_t& codePage, TextEncodingCode code, uint32_t variant,
                        uint32_t format);
TextEncodingCode CodePageToEncoding(uint32_t codePage);
