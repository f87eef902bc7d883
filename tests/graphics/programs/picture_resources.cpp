// The pictures of a program's resources as it reads them, one line each: a
// 'BMP ' resource by id (a .bmp file image) and a named PNG with a
// translucent pixel, which comes with a mask. The program ends from Open.
#include "qvclasskit.h"

extern "C" {
RuntimeObject* RuntimeGetBitmapFromResourceManager(int32_t id);
RuntimeObject* RuntimeGetBitmapByNameFromResourceManager(const char* name);
int32_t pictureWidthGetter(RuntimeObject* picture);
int32_t pictureHeightGetter(RuntimeObject* picture);
RuntimeObject* pictureMaskGetter(RuntimeObject* picture, bool create);
RuntimeObject* pictureRGBSurfaceGetter(RuntimeObject* picture, int32_t unread);
uint32_t rgbSurfaceGetPixel(RuntimeObject* surface, int32_t x, int32_t y);
}

namespace {

void LogPixel(const char* text, RuntimeObject* picture, int32_t x, int32_t y) {
  RuntimeObject* surface = pictureRGBSurfaceGetter(picture, 0);
  qvkit::LogNumber(text, static_cast<int32_t>(rgbSurfaceGetPixel(surface, x, y)));
  RuntimeUnlockObject(surface);
}

void LogSize(RuntimeObject* picture) {
  qvkit::LogNumber("width", pictureWidthGetter(picture));
  qvkit::LogNumber("height", pictureHeightGetter(picture));
}

void Open(RuntimeObject*) {
  RuntimeObject* bitmap = RuntimeGetBitmapFromResourceManager(128);
  LogSize(bitmap);
  LogPixel("bitmap (0,0)", bitmap, 0, 0);
  LogPixel("bitmap (3,0)", bitmap, 3, 0);
  LogPixel("bitmap (2,1)", bitmap, 2, 1);
  RuntimeUnlockObject(bitmap);
  qvkit::LogNumber("bitmap 129 is nil", RuntimeGetBitmapFromResourceManager(129) == nullptr);
  RuntimeObject* logo = RuntimeGetBitmapByNameFromResourceManager("logo");
  LogSize(logo);
  LogPixel("logo (1,1)", logo, 1, 1);
  RuntimeObject* mask = pictureMaskGetter(logo, false);
  LogPixel("logo mask (1,1)", mask, 1, 1);
  LogPixel("logo mask (0,0)", mask, 0, 0);
  RuntimeUnlockObject(mask);
  RuntimeUnlockObject(logo);
  qvkit::LogNumber("missing name is nil", RuntimeGetBitmapByNameFromResourceManager("nothing") == nullptr);
  QV_ApplicationQuit(0);
}

const qvkit::Handler kAppHandlers[] = {QVKIT_ON("Open", Open)};

}  // namespace

QV_MAIN {
  qvkit::MakeFrameworkClasses();
  return qvkit::RunApplication(qvkit::MakeAppClass(kAppHandlers, 1), qvkit::NoInitialization);
}
