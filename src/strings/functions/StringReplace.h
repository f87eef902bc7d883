#pragma once
#include <cstdint>

#include "strings/classic/StringRecord.h"

// Replacement and joining of classic strings. Arguments are borrowed; results
// carry one count for the caller.

// The first, or every non-overlapping, case-insensitive occurrence of find
// replaced; find and replacement are first brought to s's encoding. The text
// that matched is what goes, whatever its length.
StringRecord* Replace(StringRecord* s, const StringRecord* find, const StringRecord* replacement);
StringRecord* ReplaceAll(StringRecord* s, const StringRecord* find,
                         const StringRecord* replacement);
// Byte-exact forms; ReplaceB copies the replacement's bytes as they are, while
// ReplaceAllB joins the pieces and replacements in a common encoding.
StringRecord* ReplaceB(StringRecord* s, const StringRecord* find, const StringRecord* replacement);
StringRecord* ReplaceAllB(StringRecord* s, const StringRecord* find,
                          const StringRecord* replacement);

// Gives item index with one count for the caller (or null); must give the
// same string for an index on every call.
using JoinItemGetter = StringRecord* (*)(void* data, int32_t index);
// Items 0 to last with the separator between neighbours, in the encoding that
// joins all of them.
StringRecord* Join(JoinItemGetter getter, void* data, int32_t last, const StringRecord* separator);
// A getter over an array of record pointers.
StringRecord* RecordArrayItem(void* records, int32_t index);
