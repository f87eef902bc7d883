/*
 * Starts GDI+ once for the process and builds the image attributes that fade a picture through its
 * alpha alone.
 */
#include "graphics/gdiplus/GdiPlus.h"

#include "graphics/colors/Color.h"

bool EnsureGdiPlusStarted() {
  // The result is kept either way, so a failed start is not tried again.
  static const bool started = [] {
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }();
  return started;
}

GpImageAttributes* NewOpacityAttributes(float opacity) {
  GpImageAttributes* attributes = nullptr;
  if (gdip::GdipCreateImageAttributes(&attributes) != Gdiplus::Ok) return nullptr;
  Gdiplus::ColorMatrix matrix = {};
  for (int i = 0; i < 5; ++i) matrix.m[i][i] = 1.0f;
  // Entry 3, 3 scales alpha: 0.5 turns 200 into 100, and the other ones on the diagonal keep the
  // colours.
  matrix.m[3][3] = OpacityInRange(opacity);
  gdip::GdipSetImageAttributesColorMatrix(attributes, Gdiplus::ColorAdjustTypeDefault, TRUE, &matrix, nullptr,
                                          Gdiplus::ColorMatrixFlagsDefault);
  return attributes;
}
