#include "files/items/AppBaseFolder.h"

#include <windows.h>

#include "app/AppState.h"
#include "core/win32/ApplicationInstance.h"
#include "files/paths/WinPathText.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/WideText.h"

// The application path is handed over once; it stays in force from then on.
MORVstring AppBaseFolder() {
  static MORVstring kept;
  MORVstring stored = TakeApplicationPathOverride();
  if (!stored.IsEmpty()) kept = StringToUtf8(stored);
  if (!kept.IsEmpty()) return kept;
  wchar_t module[MAX_PATH + 1] = {};
  DWORD n = GetModuleFileNameW(ApplicationInstance(), module, MAX_PATH);
  return ParentPathOf(Utf8FromWide(module, int32_t(n)));
}
