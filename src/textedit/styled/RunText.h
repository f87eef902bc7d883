#pragma once
#include <cstdint>

#include "strings/classic/StringRecord.h"

// Run texts are measured in characters of their own encoding, as the
// language's Len counts them.
int32_t RunTextChars(const MORVstring& text);
