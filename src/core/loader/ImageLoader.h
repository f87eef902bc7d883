#pragma once
#include <cstddef>
#include <cstdint>

#include "core/loader/SymbolSection.h"

class ByteReader;
class MORVstring;
struct ImageSymbol;

// Owner of the symbol table built out of the section; made where strings are
// known, released here through its virtual destructor.
class SymbolTableCache {
 public:
  virtual ~SymbolTableCache() = default;
};

// One section of the program image as loaded into memory. Only the resource
// section keeps its position in the executable file.
struct ImageSection {
  uint8_t* data = nullptr;
  uint32_t length = 0;
  uint32_t fileOffset = 0;
};

// A library opened for the image's imports of other libraries; it stays
// loaded for the life of the process.
class LoadedLibrary {
 public:
  virtual ~LoadedLibrary() = default;
  virtual void* GetProcAddress(const char* name) = 0;
};

// The loader of the compiled program image: it places the sections, binds the
// imports, applies relocations, registers the resources and options, runs the
// main function and later answers where the code lies and which symbol an
// address belongs to. The platform parts are left to a subclass; this part
// only reads bytes, so it also builds natively for fuzzing.
class ImageLoader {
 public:
  virtual ~ImageLoader();

  // Binds imports and applies relocations to the code section.
  virtual void Link(const uint8_t* imports, uint32_t length);
  virtual void ApplyOptions(const uint8_t* options, uint32_t length);
  // Adds one resource-manager record per resource record, in section order.
  virtual void RegisterResources(const uint8_t* resources, uint32_t length, uint32_t fileOffset);
  // Link, then the resources, then the options.
  virtual void ProcessSections();
  // Opens a library for imports of other libraries; on failure writes the
  // reason into `error` and gives null.
  virtual LoadedLibrary* OpenLibrary(const char* path, char* error, size_t errorSize) = 0;
  // Runs the main function (the first byte of the code); its result is Run's.
  virtual int32_t Run() = 0;
  uint8_t* CodeBase() const { return code_.data; }
  uint32_t CodeSize() const { return code_.length; }
  uint8_t* DataBase() const { return data_.data; }
  // Finds the symbol that `address` belongs to: false outside the code or
  // without a symbol table; `name` (UTF-8, may be empty) and the distance from
  // the symbol's start are set either way.
  bool LookupSymbol(const void* address, const char** name, uint32_t* offset);
  // The name of the symbol at `address`, "" before the first symbol, or null
  // outside the code or without a symbol table.
  const char* SymbolNameAt(const void* address);
  // Every symbol {code offset, ASCII name}, built on first use and kept for
  // the life of the process; null with count 0 without a symbol table.
  const ImageSymbol* SymbolTable(uint32_t* count);
  // The export of the module given at load, or null.
  virtual void* GetProcAddress(const char* name) = 0;

  bool MdiMode() const { return mdiMode_; }
  // The MDI frame title's bytes (not zero-terminated) and text-encoding code.
  const uint8_t* MdiTitle() const { return mdiTitle_; }
  int32_t MdiTitleLength() const { return mdiTitleLength_; }
  uint32_t MdiTitleEncoding() const { return mdiTitleEncoding_; }
  // The title as a string of its bytes labelled with its encoding; empty
  // without a title.
  MORVstring MdiTitleString() const;

  // Places sections directly, for callers that read the image themselves.
  void SetSections(const ImageSection& code, const ImageSection& data, const ImageSection& imports,
                   const ImageSection& symbols, const ImageSection& resources,
                   const ImageSection& options);

 protected:
  ImageSection code_, data_, imports_, symbols_, resources_, options_;

 private:
  class ChainMarks;
  struct LibraryEntry;

  bool LinkExport(ByteReader& reader, ChainMarks& marks);
  bool LinkLibraryFunction(ByteReader& reader, ChainMarks& marks);
  bool LinkSectionBase(ByteReader& reader, uint8_t* base);
  bool LinkConstant(ByteReader& reader, uint8_t kind);
  void PatchChain(uint32_t first, uintptr_t address, bool relative, ChainMarks& marks);
  bool FixupInCode(uint32_t offset) const;
  LoadedLibrary* Library(const char* name);
  const SymbolSection* Symbols();
  SymbolTableCache* symbolTable_ = nullptr;

  LibraryEntry* libraries_ = nullptr;
  SymbolSection symbolSection_;
  enum class SymbolState { Unread, Valid, Absent } symbolState_ = SymbolState::Unread;
  bool mdiMode_ = false;
  const uint8_t* mdiTitle_ = nullptr;
  int32_t mdiTitleLength_ = 0;
  uint32_t mdiTitleEncoding_ = 0;
};
