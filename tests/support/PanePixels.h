#pragma once
#include <windows.h>

#include "app/views/WindowFields.h"
#include "controls/control/ControlFields.h"
#include "app/panes/SubPane.h"
#include "app/views/RunViewWindowPane.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"

// The native window of a control's pane or of an open window's pane.
inline HWND PaneWindow(RuntimeObject* object) {
  if (ClassRefIsa(object, ControlClassRef())) return ControlFieldsOf(object)->pane->Window();
  return WindowFieldsOf(object)->pane->Window();
}

// A pixel of that window's client area as it stands on the display.
inline COLORREF PanePixel(RuntimeObject* object, int32_t x, int32_t y) {
  HWND pane = PaneWindow(object);
  HDC dc = GetDC(pane);
  COLORREF pixel = GetPixel(dc, x, y);
  ReleaseDC(pane, dc);
  return pixel;
}

// A picture of one colour (0xRRGGBB).
inline RuntimeObject* FilledPicture(int32_t width, int32_t height, uint32_t color) {
  RuntimeObject* picture = newPicture(width, height, 32);
  RuntimeObject* graphics = pictureGraphicsGetter(picture);
  graphicsForeColorSetter(graphics, color);
  RuntimeGraphicsFillRect(graphics, 0, 0, width, height);
  RuntimeUnlockObject(graphics);
  return picture;
}
