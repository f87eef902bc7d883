/*
 * Loads uxtheme.dll on demand and keeps one table of its functions, shared by all users through a
 * plain count. LoadUxTheme counts a user even when it returns null, so each call needs its own
 * ReleaseUxTheme. The OrOne wrappers read the same table and turn a null entry into the answer 1.
 * The count is not atomic, so loads and releases must not overlap between threads.
 */
#include "app/themes/UxThemeBinding.h"

#include "app/themes/PlatformTraits.h"

namespace {

UxThemeBinding gBinding = {};

// Resolved in this order.
struct EntryPoint {
  const char* name;
  FARPROC* slot;
};

// Views a typed function pointer as a FARPROC, so one loop can fill slots of differing types.
template <typename Function>
FARPROC* SlotOf(Function* slot) {
  return reinterpret_cast<FARPROC*>(slot);
}

void ResolveEntryPoints(UxThemeBinding* b) {
  const EntryPoint entries[] = {
      {"OpenThemeData", SlotOf(&b->openThemeData)},
      {"CloseThemeData", SlotOf(&b->closeThemeData)},
      {"GetThemeSysColor", SlotOf(&b->getThemeSysColor)},
      {"GetThemeSysColorBrush", SlotOf(&b->getThemeSysColorBrush)},
      {"GetThemeColor", SlotOf(&b->getThemeColor)},
      {"IsAppThemed", SlotOf(&b->isAppThemed)},
      {"IsThemeActive", SlotOf(&b->isThemeActive)},
      {"IsThemePartDefined", SlotOf(&b->isThemePartDefined)},
      {"DrawThemeBackground", SlotOf(&b->drawThemeBackground)},
      {"DrawThemeEdge", SlotOf(&b->drawThemeEdge)},
      {"GetCurrentThemeName", SlotOf(&b->getCurrentThemeName)},
      {"GetThemeMetric", SlotOf(&b->getThemeMetric)},
      {"GetThemePartSize", SlotOf(&b->getThemePartSize)},
      {"GetThemeSysSize", SlotOf(&b->getThemeSysSize)},
      {"SetThemeAppProperties", SlotOf(&b->setThemeAppProperties)},
      {"GetThemeRect", SlotOf(&b->getThemeRect)},
      {"DrawThemeText", SlotOf(&b->drawThemeText)},
      {"DrawThemeParentBackground", SlotOf(&b->drawThemeParentBackground)},
      {"DrawThemeBorder", SlotOf(&b->drawThemeBorder)},
      {"GetThemeBackgroundContentRect", SlotOf(&b->getThemeBackgroundContentRect)},
      {"IsThemeBackgroundPartiallyTransparent", SlotOf(&b->isThemeBackgroundPartiallyTransparent)},
  };
  // GetProcAddress gives null for a name the library lacks, and that null is what callers test
  // for.
  for (const EntryPoint& entry : entries) *entry.slot = GetProcAddress(b->library, entry.name);
}

}  // namespace

HMODULE LoadUxTheme() {
  ++gBinding.users;
  if (gBinding.library) return gBinding.library;
  gBinding.library = LoadLibraryW(L"uxtheme.dll");
  if (gBinding.library) ResolveEntryPoints(&gBinding);
  ForgetPlatformTraits();
  return gBinding.library;
}

void ReleaseUxTheme() {
  --gBinding.users;
  if (!gBinding.library || gBinding.users > 0) return;
  FreeLibrary(gBinding.library);
  // Resetting the whole table also zeroes the count and leaves no pointer into the freed library.
  gBinding = {};
  ForgetPlatformTraits();
}

const UxThemeBinding& UxTheme() { return gBinding; }

HRESULT CloseThemeDataOrOne(HTHEME theme) {
  // 1 is S_FALSE, which SUCCEEDED accepts, so only a comparison with S_OK tells a missing function
  // from a call that worked.
  return gBinding.closeThemeData ? gBinding.closeThemeData(theme) : 1;
}

// When the function is missing, size is left unwritten.
HRESULT GetThemePartSizeOrOne(HTHEME theme, HDC dc, SIZE* size) {
  return gBinding.getThemePartSize ? gBinding.getThemePartSize(theme, dc, 1, 1, nullptr, TS_TRUE, size) : 1;
}

HRESULT DrawThemeParentBackgroundOrOne(HWND window, HDC dc) {
  return gBinding.drawThemeParentBackground ? gBinding.drawThemeParentBackground(window, dc, nullptr) : 1;
}
