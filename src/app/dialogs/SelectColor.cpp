/*
 * Wraps the system's colour dialog, converting between the program's colour order and the system's
 * and allowing one dialog at a time.
 */
#include "app/dialogs/SelectColor.h"

#include <windows.h>
#include <commdlg.h>

#include "app/windows/WindowList.h"
#include "strings/classic/StringRecord.h"

namespace {

bool gShowing = false;
COLORREF gCustomColors[16] = {};

// Swaps red and blue and drops alpha: 0x00FF8000 becomes 0x000080FF.
COLORREF ToColorRef(uint32_t color) {
  return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

uint32_t FromColorRef(COLORREF color) {
  return static_cast<uint32_t>(GetRValue(color)) << 16 | static_cast<uint32_t>(GetGValue(color)) << 8 |
         GetBValue(color);
}

}  // namespace

QV_EXPORT bool selectColor(uint32_t* value, StringRecord*) {
  if (gShowing || !value) return false;
  // The dialog runs its own message loop, so program code may call in again before it returns;
  // such a call answers false.
  gShowing = true;
  CHOOSECOLORA choice = {};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = DialogOwnerWindow();
  choice.rgbResult = ToColorRef(*value);
  choice.lpCustColors = gCustomColors;
  choice.Flags = CC_RGBINIT;
  bool chosen = ChooseColorA(&choice);
  if (chosen) *value = FromColorRef(choice.rgbResult);
  gShowing = false;
  return chosen;
}

const uint32_t* SelectColorCustomColors() { return reinterpret_cast<const uint32_t*>(gCustomColors); }
