#pragma once

#include <unicode/ucol.h>

// Collators kept for the process by locale name and strength, so comparisons
// and searches pay for opening one only on first use. A null name is ICU's
// default locale under the name it has at the time of the call, so a changed
// default opens a fresh collator. Null when ICU cannot open one. The cache
// owns the collator: callers use it within the call and never close it.
UCollator* CachedCollator(const char* icuLocale, bool primaryStrength);
