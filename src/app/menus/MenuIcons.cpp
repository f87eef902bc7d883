#include "app/menus/MenuIcons.h"

#include "app/menus/Win32MenuItemImp.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "core/win32/Win32Platform.h"
#include "graphics/drawing/GraphicsObject.h"
#include "graphics/pictures/Picture.h"
#include "graphics/port/GDIGraphicsPort.h"
#include "graphics/surfaces/Drawable.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kHalfGrey = 0x808080;

RuntimeObject* gDisabledWash = nullptr;

Drawable* SurfaceOf(RuntimeObject* picture) { return picture ? PictureFieldsOf(picture)->image : nullptr; }

int32_t DepthOf(RuntimeObject* picture) {
  Drawable* surface = SurfaceOf(picture);
  return surface ? surface->Depth() : 0;
}

void DrawWhole(RuntimeObject* into, RuntimeObject* picture) {
  RuntimeObject* g = pictureGraphicsGetter(into);
  int32_t w = pictureWidthGetter(picture), h = pictureHeightGetter(picture);
  RuntimeGraphicsDrawPicture(g, picture, 0, 0, w, h, 0, 0, w, h);
  RuntimeUnlockObject(g);
}

void Fill(RuntimeObject* picture, uint32_t colour) {
  RuntimeObject* g = pictureGraphicsGetter(picture);
  graphicsForeColorSetter(g, colour);
  RuntimeGraphicsFillRect(g, 0, 0, pictureWidthGetter(picture), pictureHeightGetter(picture));
  RuntimeUnlockObject(g);
}

// Draws every pixel of the picture, white ones too and without its mask, and
// that mask into the mask of `into`.
void DrawWithMaskApart(RuntimeObject* into, RuntimeObject* picture) {
  Drawable* surface = SurfaceOf(picture);
  Drawable* mask = surface ? surface->TakeMask() : nullptr;
  int32_t transparent = PictureFieldsOf(picture)->transparent;
  PictureFieldsOf(picture)->transparent = 0;
  DrawWhole(into, picture);
  PictureFieldsOf(picture)->transparent = transparent;
  if (surface) surface->PutMask(mask);
  if (!mask) return;
  RuntimeObject* source = pictureMaskGetter(picture, false);
  RuntimeObject* target = pictureMaskGetter(into, true);
  if (source && target) DrawWhole(target, source);
  RuntimeUnlockObject(source);
  RuntimeUnlockObject(target);
}

// A white picture half transparent, made once at the first icon's size.
RuntimeObject* DisabledWash(int32_t width, int32_t height) {
  if (gDisabledWash) return gDisabledWash;
  RuntimeObject* wash = newPicture(width, height, 32);
  if (!SurfaceOf(wash) || !SurfaceOf(wash)->IsValid()) {
    RuntimeUnlockObject(wash);
    RaiseExceptionNamed("OutOfMemoryException", 0, nullptr);
    return nullptr;
  }
  Fill(wash, kWhite);
  RuntimeObject* mask = pictureMaskGetter(wash, true);
  Fill(mask, kHalfGrey);
  RuntimeUnlockObject(mask);
  return gDisabledWash = wash;
}

void MarkWhiteTransparent(RuntimeObject* result) {
  RuntimeObject* g = pictureGraphicsGetter(result);
  RuntimeObject* mask = pictureMaskGetter(result, true);
  RuntimeObject* maskGraphics = pictureGraphicsGetter(mask);
  for (int32_t x = 0; x < pictureWidthGetter(result); ++x)
    for (int32_t y = 0; y < pictureHeightGetter(result); ++y)
      if (graphicsPixelGetter(g, x, y) == kWhite) graphicsPixelSetter(maskGraphics, x, y, kWhite);
  RuntimeUnlockObject(maskGraphics);
  RuntimeUnlockObject(mask);
  RuntimeUnlockObject(g);
}

// The picture on the menu's colour, through its mask or its white.
HBITMAP BitmapOf(RuntimeObject* picture) {
  Drawable* surface = SurfaceOf(picture);
  if (!surface) return nullptr;
  int32_t w = 0, h = 0;
  surface->GetSize(&w, &h);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  ReleaseDC(nullptr, screen);
  HGDIOBJ previous = SelectObject(dc, bitmap);
  RECT all = {0, 0, w, h};
  FillRect(dc, &all, GetSysColorBrush(COLOR_MENU));
  GDIGraphicsPort port(nullptr);
  port.SetSuppliedDC(dc);
  Rect16 rect = {0, 0, static_cast<int16_t>(h), static_cast<int16_t>(w)};
  surface->CopyToPort(&port, rect, rect, PictureFieldsOf(picture)->transparent != 0);
  SelectObject(dc, previous);
  DeleteDC(dc);
  return bitmap;
}

}  // namespace

RuntimeObject* ClonePicture(RuntimeObject* picture) {
  if (!picture) return nullptr;
  RuntimeObject* copy = newPicture(pictureWidthGetter(picture), pictureHeightGetter(picture), DepthOf(picture));
  if (!QV_CHECK_TEXT(copy, "cloneGfx")) return nullptr;
  DrawWithMaskApart(copy, picture);
  PictureFieldsOf(copy)->transparent = PictureFieldsOf(picture)->transparent;
  return copy;
}

RuntimeObject* MakeDisabledPicture(RuntimeObject* picture) {
  if (!QV_CHECK_TEXT(picture, "image")) return nullptr;
  int32_t w = pictureWidthGetter(picture), h = pictureHeightGetter(picture);
  RuntimeObject* wash = DisabledWash(w, h);
  if (!wash) return nullptr;
  RuntimeObject* result = newPicture(w, h, DepthOf(picture));
  if (!QV_CHECK_TEXT(result, "retGfx")) return nullptr;
  DrawWithMaskApart(result, picture);
  RuntimeObject* g = pictureGraphicsGetter(result);
  int32_t washW = pictureWidthGetter(wash), washH = pictureHeightGetter(wash);
  RuntimeGraphicsDrawPicture(g, wash, 0, 0, washW, washH, 0, 0, washW, washH);
  RuntimeUnlockObject(g);
  if (PictureFieldsOf(picture)->transparent) MarkWhiteTransparent(result);
  return result;
}

// A GDI surface has no alpha channel, so every icon gets a greyed copy.
void Win32MenuItemImp::SetEnabledIcon(RuntimeObject* picture) {
  if (picture != EnabledIcon()) {
    RuntimeObject* copy = ClonePicture(picture);
    StoreEnabledIcon(copy);
    RuntimeUnlockObject(copy);
  }
  RuntimeObject* disabled = EnabledIcon() ? MakeDisabledPicture(EnabledIcon()) : nullptr;
  SetDisabledIcon(disabled);
  RuntimeUnlockObject(disabled);
  if (iconBitmap_) DeleteObject(iconBitmap_);
  iconBitmap_ = EnabledIcon() ? BitmapOf(picture) : nullptr;
  MENUITEMINFOW info = {};
  info.cbSize = sizeof info;
  if (!EnabledIcon()) {
    info.fMask = MIIM_BITMAP | MIIM_DATA | MIIM_FTYPE;
    info.fType = MFT_STRING;
  } else if (IsWindowsVistaOrLater() && iconBitmap_) {
    info.fMask = MIIM_BITMAP;
    info.hbmpItem = iconBitmap_;
  } else {
    info.fMask = MIIM_TYPE | MIIM_DATA;
    info.fType = MFT_OWNERDRAW;
    info.dwItemData = reinterpret_cast<ULONG_PTR>(this);
  }
  if (NativeParent()) SetEntryInfo(&info, Text());
}
