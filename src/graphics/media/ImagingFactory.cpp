/*
 * Creates one shared imaging factory; the static initialiser runs once, so a null from a failed
 * creation is kept as well.
 */
#include "graphics/media/ImagingFactory.h"

#include "core/win32/Com.h"

IWICImagingFactory* ImagingFactory() {
  static IWICImagingFactory* factory = [] {
    EnsureOleInitialized();
    IWICImagingFactory* made = nullptr;
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                     reinterpret_cast<void**>(&made));
    return made;
  }();
  return factory;
}
