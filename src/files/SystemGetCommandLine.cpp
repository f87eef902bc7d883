/*
 * Copies the process's wide command line into a string, which stays empty when the system gives
 * null.
 */
#include "files/SystemGetCommandLine.h"

#include <windows.h>

#include <cwchar>

MORVstring SystemGetCommandLine() {
  const wchar_t* line = GetCommandLineW();
  MORVstring text;
  if (line) text.AssignUtf16(reinterpret_cast<const uint16_t*>(line), static_cast<uint32_t>(std::wcslen(line)));
  return text;
}
