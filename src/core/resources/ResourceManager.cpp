/*
 * Turns the packed records of a resource section into a process-wide list and searches it by type
 * and either id or name. Records point into the section instead of copying it, so the section must
 * stay loaded. Searches run in registration order, so the first of several duplicates is found.
 */
#include "core/resources/ResourceManager.h"

#include "core/AsciiCase.h"
#include "core/exceptions/Assert.h"
#include "core/ByteReader.h"
#include "core/loader/StartupRegistration.h"

bool ResourceManager::ResourceAdd(const ResourceRecord& record) { return records_.Append(record); }

namespace {

// Reads one record: type, id, name length, data length, data, then the name
// (its last byte a zero) when the name length is positive.
bool ReadRecord(ByteReader& reader, uint32_t sectionFileOffset, ResourceRecord* record) {
  int32_t nameLength;
  if (!reader.ReadU32(&record->type) || !reader.ReadU16(&record->id) ||
      !reader.ReadI32(&nameLength) || !reader.ReadU32(&record->size))
    return false;
  // Taken after the 14 header bytes (4 + 2 + 4 + 4) and before the data is read: a record at
  // position 100 of a section at file offset 1000 gives 1114.
  record->fileOffset = sectionFileOffset + reader.Position();
  if (!reader.ReadBytes(record->size, &record->data)) return false;
  record->byName = nameLength > 0;
  if (!record->byName) return true;
  const uint8_t* name;
  // The length counts the closing zero; checking it here lets ResourceFindByName compare the name
  // as a C string.
  if (!reader.ReadBytes(static_cast<uint32_t>(nameLength), &name) || name[nameLength - 1] != 0)
    return false;
  record->name = reinterpret_cast<const char*>(name);
  // The stored id of a named record is dropped.
  record->id = 0;
  return true;
}

}  // namespace

void ResourceManager::RegisterSection(const uint8_t* data, uint32_t length, uint32_t fileOffset) {
  ByteReader reader(data, length);
  while (!reader.AtEnd()) {
    uint32_t start = reader.Position();
    ResourceRecord record;
    if (!ReadRecord(reader, fileOffset, &record)) {
      AssertFailedFormat(__FILE__, __LINE__, "record fits the resource section", "",
                         "Resource record at %u runs past the section end (%u bytes)", start,
                         length);
      // The next record is found only through the lengths of this one, so reading cannot resume;
      // records already added stay.
      return;
    }
    if (!QV_CHECK(ResourceAdd(record))) return;
  }
}

ResourceRecord ResourceManager::ResourceFindById(uint32_t type, uint16_t id) const {
  for (uint32_t i = 0; i < records_.Count(); ++i)
    if (!records_[i].byName && records_[i].type == type && records_[i].id == id) return records_[i];
  return ResourceRecord();
}

ResourceRecord ResourceManager::ResourceFindByName(uint32_t type, const char* name) const {
  if (!name) return ResourceRecord();
  for (uint32_t i = 0; i < records_.Count(); ++i)
    if (records_[i].byName && records_[i].type == type &&
        AsciiEqualIgnoringCase(records_[i].name, name))
      return records_[i];
  return ResourceRecord();
}

namespace {
ResourceManager gResourceManager QV_STARTUP(ResourceManager);
}

ResourceManager& TheResourceManager() { return gResourceManager; }
