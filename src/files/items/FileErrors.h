#pragma once
#include <cstdint>

// A Win32 error code (or a small ShellExecuteW result) as a folder-item
// last-error code: 101 to 105 for the failures applications tell apart,
// anything else unchanged.
int32_t MapFileError(int32_t error);
