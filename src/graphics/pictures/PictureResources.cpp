// Pictures of the application's resources: 'BMP ' resources by id hold .bmp
// file images, type-3 resources by name the bytes of any image file.
#include "core/Export.h"
#include "core/resources/ResourceManager.h"
#include "graphics/media/MediaIO.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/PackedDib.h"

namespace {

constexpr uint32_t kBitmapById = FourCharCode("BMP ");

}  // namespace

QV_EXPORT RuntimeObject* RuntimeGetBitmapFromResourceManager(int32_t id) {
  if (id < 0 || id > 0xFFFF) return nullptr;
  ResourceRecord record = TheResourceManager().ResourceFindById(kBitmapById, static_cast<uint16_t>(id));
  return NewPictureWithImage(DrawableFromDib(record.data, record.size, true));
}

QV_EXPORT RuntimeObject* RuntimeGetBitmapByNameFromResourceManager(const char* name) {
  ResourceRecord record = TheResourceManager().ResourceFindByName(kNamedPictureResource, name);
  return TheMediaIO().PictureFromBytes(record.data, record.size);
}
