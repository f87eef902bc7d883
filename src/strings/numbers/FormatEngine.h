#pragma once
#include <cstddef>
#include <cstdint>

#include "core/containers/GrowableBytes.h"

// The Format picture language over UTF-8 bytes: up to three sections
// (positive;negative;zero) of "#" and "0" placeholders, ".", ",", "%", "E"/"e",
// "+", "-", "(", ")" and "\" escapes.

struct ByteSpan {
  const uint8_t* data;
  size_t length;
};

struct FormatSeparators {
  ByteSpan thousands;
  ByteSpan decimal;
};

// "," and ".".
FormatSeparators DefaultFormatSeparators();

// sign: 1 positive, -1 negative, 0 zero. The section is a view into spec
// (or into a static text for "Scientific").
ByteSpan SelectFormatSection(int sign, ByteSpan spec);

// Replaces out's contents with value laid out by spec.
void FormatNumber(GrowableBytes& out, const FormatSeparators& separators, ByteSpan spec,
                  double value);
