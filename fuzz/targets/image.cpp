// The program image as the loader reads it: six sections (code, data,
// imports, symbols, resources, options), each a 32-bit length and that many
// bytes, then linked, registered and looked up. Libraries and exports whose
// names start with "no" are missing.
#include <cstring>
#include <new>

#include "FuzzInput.h"
#include "core/loader/ImageLoader.h"
#include "core/resources/ResourceManager.h"

namespace {

uint8_t exportTargets[64];

void* FakeAddress(const char* name) {
  if (strncmp(name, "no", 2) == 0) return nullptr;
  return exportTargets + strlen(name) % sizeof exportTargets;
}

class FakeLibrary : public LoadedLibrary {
 public:
  void* GetProcAddress(const char* name) override { return FakeAddress(name); }
};

class FuzzLoader : public ImageLoader {
 public:
  LoadedLibrary* OpenLibrary(const char* path, char* error, size_t errorSize) override {
    if (strncmp(path, "no", 2) != 0) return new (std::nothrow) FakeLibrary;
    snprintf(error, errorSize, "Failed to load library %s", path);
    return nullptr;
  }
  int32_t Run() override { return 0; }
  void* GetProcAddress(const char* name) override { return FakeAddress(name); }
  // The process-wide manager would keep records of sections freed after the run.
  void RegisterResources(const uint8_t* data, uint32_t length, uint32_t fileOffset) override {
    resources.RegisterSection(data, length, fileOffset);
  }
  ResourceManager resources;
};

// Sections are exact heap copies, so a read or write past one is caught.
ImageSection TakeSection(FuzzInput& input, uint8_t* owned[], int index) {
  uint32_t wanted = input.Word();
  uint32_t length = wanted < input.RestSize() ? wanted : static_cast<uint32_t>(input.RestSize());
  owned[index] = static_cast<uint8_t*>(malloc(length ? length : 1));
  for (uint32_t i = 0; i < length; ++i) owned[index][i] = input.Byte();
  return ImageSection{owned[index], length, 0};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  uint8_t* owned[6];
  ImageSection sections[6];
  for (int i = 0; i < 6; ++i) sections[i] = TakeSection(input, owned, i);
  {
    FuzzLoader loader;
    loader.SetSections(sections[0], sections[1], sections[2], sections[3], sections[4],
                       sections[5]);
    loader.ProcessSections();
    if (loader.MdiTitleLength() > 0)
      FUZZ_EXPECT(loader.MdiTitle() >= sections[5].data &&
                  loader.MdiTitle() + loader.MdiTitleLength() <= sections[5].data + sections[5].length);
    uintptr_t code = reinterpret_cast<uintptr_t>(loader.CodeBase());
    for (uint32_t at : {0u, loader.CodeSize() / 2, loader.CodeSize() - 1, loader.CodeSize()}) {
      const void* address = reinterpret_cast<const void*>(code + at);
      const char* name;
      uint32_t offset;
      if (loader.LookupSymbol(address, &name, &offset)) FUZZ_EXPECT(offset <= at);
      const char* named = loader.SymbolNameAt(address);
      if (named) FUZZ_EXPECT(strlen(named) < sections[3].length);
    }
  }
  for (uint8_t* section : owned) free(section);
  return 0;
}
