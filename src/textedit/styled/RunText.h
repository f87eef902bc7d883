#pragma once
#include <cstdint>

#include "strings/classic/StringRecord.h"

// Run texts are measured and cut in characters of their own encoding, as the
// language's Len, Left and Mid count them.

int32_t RunTextChars(const MORVstring& text);
// Characters [from, to) of the text, clamped to it; cutting one text at any
// character gives pieces that join to the whole, malformed bytes included.
MORVstring RunTextSlice(const MORVstring& text, int64_t from, int64_t to);
