/*
 * Shares one handle to the visual-styles library among counted users; a failed load still counts
 * its user and is tried again on the next call.
 */
#include "controls/UxTheme.h"

#include <cstdint>

namespace {

HMODULE gUxTheme = nullptr;
int32_t gUsers = 0;

}  // namespace

HMODULE LoadUxTheme() {
  ++gUsers;
  if (!gUxTheme) gUxTheme = LoadLibraryW(L"uxtheme.dll");
  return gUxTheme;
}

void ReleaseUxTheme() {
  if (--gUsers > 0 || !gUxTheme) return;
  FreeLibrary(gUxTheme);
  gUxTheme = nullptr;
  gUsers = 0;
}
