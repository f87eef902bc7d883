// The resource requests of compiled code. Each builds a new object from the
// first matching resource, with one reference for the caller, or gives nil.
#include "core/Export.h"
#include "core/resources/ResourceManager.h"
#include "strings/classic/StringRecord.h"

namespace {

constexpr uint32_t kTextById = FourCharCode("TEXT");

// A text resource's bytes, of undetermined encoding; nil for an empty one.
StringRecord* TextFileString(const ResourceRecord& record) {
  if (record.size == 0) return nullptr;
  return MORVstring::FromBytes(record.data, record.size, kEncodingUndetermined).Detach();
}

}  // namespace

QV_EXPORT StringRecord* RuntimeGetTextFileFromResourceManager(int32_t id) {
  return TextFileString(TheResourceManager().ResourceFindById(kTextById, static_cast<uint16_t>(id)));
}

QV_EXPORT StringRecord* RuntimeGetTextFileByNameFromResourceManager(const char* name) {
  return TextFileString(TheResourceManager().ResourceFindByName(kNamedTextResource, name));
}
