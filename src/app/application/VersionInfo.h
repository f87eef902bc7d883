#pragma once
#include "strings/classic/StringRecord.h"

// A value of the executable's "\StringFileInfo\040904B0\" block as UTF-8;
// empty when there is no such value or no version resource. The block is read
// once it could be read, and kept.
MORVstring VersionString(const wchar_t* key);
// The n-th (1-based) "."-separated field of a version text as a leading
// decimal number; 0 for an empty or missing field.
int32_t VersionField(const MORVstring& version, int32_t n);
