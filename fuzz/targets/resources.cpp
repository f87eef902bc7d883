// Resource records of the program image: registering a section, then finding
// what it registered and typing each record's data as a movie would be.
#include <cstring>

#include "FuzzInput.h"
#include "core/resources/MovieFileType.h"
#include "core/resources/ResourceManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  uint32_t fileOffset = input.Word();
  const uint8_t* section = input.Rest();
  size_t length = input.RestSize();
  ResourceManager manager;
  manager.RegisterSection(section, static_cast<uint32_t>(length), fileOffset);
  for (uint32_t i = 0; i < manager.Count(); ++i) {
    const ResourceRecord& record = manager.At(i);
    FUZZ_EXPECT(record.data >= section && record.size <= length &&
                record.data - section <= static_cast<ptrdiff_t>(length - record.size));
    FUZZ_EXPECT(record.fileOffset - fileOffset == uint32_t(record.data - section));
    if (record.byName) {
      FUZZ_EXPECT(strlen(record.name) < length);
      FUZZ_EXPECT(manager.ResourceFindByName(record.type, record.name).byName);
    } else {
      FUZZ_EXPECT(manager.ResourceFindById(record.type, record.id).data != nullptr || record.size == 0);
    }
    // Movie resources are written out under an extension read from their data.
    MovieFileExtension(record.data, record.size);
  }
  manager.ResourceFindByName(0, "");
  manager.ResourceFindByName(0, nullptr);
  return 0;
}
