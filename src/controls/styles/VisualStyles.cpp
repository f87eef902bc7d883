#include "controls/styles/VisualStyles.h"

#include "controls/UxTheme.h"

namespace {

using ThemeQuery = BOOL(WINAPI*)();

int32_t gOverride = -1;

// Both entries are optional; the library stays loaded for the process.
struct ThemeQueries {
  ThemeQuery isThemeActive = nullptr;
  ThemeQuery isAppThemed = nullptr;
  ThemeQueries() {
    HMODULE module = LoadUxTheme();
    if (!module) return;
    isThemeActive = reinterpret_cast<ThemeQuery>(GetProcAddress(module, "IsThemeActive"));
    isAppThemed = reinterpret_cast<ThemeQuery>(GetProcAddress(module, "IsAppThemed"));
  }
};

}  // namespace

bool VisualStylesActive() {
  if (gOverride >= 0) return gOverride != 0;
  static ThemeQueries queries;
  return queries.isThemeActive && queries.isAppThemed && queries.isThemeActive() && queries.isAppThemed();
}

void OverrideVisualStyles(int32_t active) { gOverride = active < 0 ? -1 : active != 0; }
