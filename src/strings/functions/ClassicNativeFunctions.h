#pragma once
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "strings/classic/StringRecord.h"

// Classic string helpers for the rest of the library. Strings come by value
// and are consumed; none raises.

// 0-based position of find in s ignoring case (byte positions for UTF-8 and
// ASCII when bytePositions), or -1.
int32_t FindNoCaseIndex(MORVstring s, MORVstring find, bool bytePositions);
// 0-based byte position of find in s at or after start, or -1.
int32_t FindBytesIndex(int32_t start, MORVstring s, MORVstring find);
// An empty find is found in any s; an empty s contains only the empty find.
bool ContainsNoCase(MORVstring s, MORVstring find);
MORVstring ReplaceNoCase(MORVstring s, MORVstring find, MORVstring replacement);
MORVstring ReplaceAllNoCase(MORVstring s, MORVstring find, MORVstring replacement);
MORVstring ReplaceAllBytes(MORVstring s, MORVstring find, MORVstring replacement);
MORVstring NthFieldNoCase(MORVstring s, MORVstring separator, int32_t index);
void SplitIntoVector(SimpleVector<MORVstring>& fields, MORVstring s, MORVstring separator);

// Removes the "&" markers of a menu or button caption ("&&" stands for "&");
// the accelerator is the code of the character after the last single marker.
void StripMnemonicMarkers(MORVstring& caption, int32_t* accelerator);
MORVstring CaptionWithoutMnemonics(MORVstring caption, int32_t* accelerator);

// "k=v;k=v" lists: new arrays of n strings for the caller to delete[]; returns
// the number of pairs read (0 without touching the outputs when there are
// fewer than two entries).
int32_t SplitKeyValuePairs(MORVstring** keys, MORVstring** values, MORVstring s,
                           MORVstring kvSeparator, MORVstring pairSeparator);
