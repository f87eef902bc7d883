#pragma once
#include <windows.h>

#include "core/loader/ImageLoader.h"

// The loader's Windows parts: reading the image out of the executable,
// executable memory, libraries and the library module's exports.
class ImageLoaderWindows : public ImageLoader {
 public:
  LoadedLibrary* OpenLibrary(const char* path, char* error, size_t errorSize) override;
  int32_t Run() override;
  void* GetProcAddress(const char* name) override;

  void SetLibraryModule(HMODULE module) { libraryModule_ = module; }
  // Reads the sections at `offset` of the open executable file; false when a
  // length or a section could not be read whole (already reported).
  bool ReadSections(HANDLE file, uint32_t offset);

 private:
  HMODULE libraryModule_ = nullptr;
};

// The one loader of the process, made on first use.
ImageLoaderWindows* TheLoader();

// Reads, places and links the program image of `executable`; kind-1 imports
// bind to the exports of `library`, whose folder becomes the library search
// folder. False when the image could not be read, in which case there is
// nothing to run.
bool LoadApplicationImage(ImageLoaderWindows* loader, HMODULE executable, HMODULE library);
