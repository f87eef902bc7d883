#pragma once
#include <cstdint>

#include "strings/classic/StringRecord.h"
#include "strings/textrules/TextSearch.h"

// Search, comparison and case mapping of classic strings. The character forms
// ignore case; the B forms compare bytes exactly. Arguments are borrowed;
// string results carry one count for the caller. Positions are 1-based.

int32_t InStrB(const StringRecord* s, const StringRecord* find, int32_t start);
// Positions count characters for UTF-8 and ASCII, 16-bit units for UTF-16 and
// bytes for every other encoding.
int32_t InStr(const StringRecord* s, const StringRecord* find, int32_t start);
// As InStr; in byte mode UTF-8 and ASCII positions count bytes.
int32_t InStrNoCase(int32_t start, const StringRecord* s, const StringRecord* find, bool byteMode);
// As InStrNoCase, with the byte span of s that matched (find is first brought
// to s's encoding, so the span is in s's bytes).
TextMatch FindNoCase(int32_t start, const StringRecord* s, const StringRecord* find,
                     bool byteMode);

// -1, 0 or 1: unsigned bytes, then the shorter first.
int32_t CompareB(const StringRecord* a, const StringRecord* b);
// Negative, 0 or positive after bringing both to a common encoding.
int32_t Compare(const StringRecord* a, const StringRecord* b, bool ignoreCase);

StringRecord* Lowercase(StringRecord* s);
StringRecord* Uppercase(StringRecord* s);
StringRecord* Titlecase(StringRecord* s);
