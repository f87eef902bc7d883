#pragma once
// Themed drawing reaches the visual-styles library through this header.
#include <windows.h>

// Counts one user and loads "uxtheme.dll" on first use (null when it is
// missing); the last release frees it.
HMODULE LoadUxTheme();
void ReleaseUxTheme();
