#pragma once
// The rest of the library reads the application's resources through this header.
#include <cstdint>

#include "core/containers/SimpleVector.h"

// One resource of the program image. It points into the loaded resource
// section, which is never freed.
struct ResourceRecord {
  uint32_t type = 0;
  uint16_t id = 0;             // for records registered by id
  const char* name = nullptr;  // zero-terminated, for records registered by name
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  uint32_t fileOffset = 0;  // of the first data byte in the executable file
  bool byName = false;
};

// Four-character resource types, read as a 32-bit value from the first character down.
constexpr uint32_t FourCharCode(const char (&code)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(code[0])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(code[1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(code[2])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(code[3]));
}

// The types of the resources a program image registers by name, as its
// resource section numbers them.
enum NamedResourceType : uint32_t {
  kNamedTextResource = 1,
  kNamedPictureResource = 3,
  kNamedSoundResource = 4,
  kNamedCursorResource = 5,
  kNamedMovieResource = 6,
  kNamedDatabaseResource = 11,
};

// The process-wide list of the application's resources, in registration order.
class ResourceManager {
 public:
  ResourceManager() = default;
  virtual ~ResourceManager() = default;
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  // Appends a record; false when no memory could be had for it.
  bool ResourceAdd(const ResourceRecord& record);
  // Registers every record of a resource section. A record that runs past the
  // section is reported and ends the registration.
  void RegisterSection(const uint8_t* data, uint32_t length, uint32_t fileOffset);

  uint32_t Count() const { return records_.Count(); }
  const ResourceRecord& At(uint32_t index) const { return records_[index]; }

  // The first record registered by id with this type and id; all zeros when none.
  ResourceRecord ResourceFindById(uint32_t type, uint16_t id) const;
  // The first record registered by name with this type and a name equal
  // without regard to ASCII case; all zeros when none or for a null name.
  ResourceRecord ResourceFindByName(uint32_t type, const char* name) const;

 private:
  SimpleVector<ResourceRecord> records_;
};

ResourceManager& TheResourceManager();
