#pragma once
#include "strings/classic/StringRecord.h"

// Paths at least this many UTF-8 bytes long reach Windows in the long form.
constexpr uint32_t kLongPathThreshold = 260;

// The path in UTF-8; from the threshold on with the "\\?\" prefix, or
// "\\?\UNC\" for a network path, which the Win32 file functions need to
// accept it. A path already in that form is kept.
MORVstring LongPathForm(const MORVstring& path);
