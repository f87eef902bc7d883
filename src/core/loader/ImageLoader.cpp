#include "core/loader/ImageLoader.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "core/AsciiCase.h"
#include "core/exceptions/Assert.h"
#include "core/ByteReader.h"
#include "core/loader/LoaderReports.h"
#include "core/resources/ResourceManager.h"

namespace {

// Sizes of the constant records that kinds 5 and 6 point at: a string record
// of six words followed by its length byte and text, a text buffer of five
// words followed by its UTF-16 text.
constexpr uint32_t kStringRecordSize = 24;
constexpr uint32_t kStringRecordBufferWord = 4;
constexpr uint32_t kTextBufferSize = 20;
constexpr uint32_t kTextBufferDataWord = 4;

}  // namespace

// Which fixups have been claimed by a chain during one Link, so that a chain
// that loops or runs into another chain is caught before anything is written.
class ImageLoader::ChainMarks {
 public:
  explicit ChainMarks(uint32_t codeLength)
      : bits_(static_cast<uint8_t*>(std::calloc(codeLength / 8 + 1, 1))) {}
  ~ChainMarks() { std::free(bits_); }
  bool Usable() const { return bits_ != nullptr; }
  // Marks the four bytes of the slot at offset; false when any was marked
  // before, as a slot overlapping another would be read after it was written.
  bool Claim(uint32_t offset) {
    for (uint32_t at = offset; at < offset + 4; ++at)
      if (bits_[at / 8] & Bit(at)) return false;
    for (uint32_t at = offset; at < offset + 4; ++at) bits_[at / 8] |= Bit(at);
    return true;
  }

 private:
  static uint8_t Bit(uint32_t at) { return static_cast<uint8_t>(1u << (at % 8)); }
  uint8_t* bits_;
};

struct ImageLoader::LibraryEntry {
  char* name;
  LoadedLibrary* library;
  LibraryEntry* next;
};

ImageLoader::~ImageLoader() {
  delete symbolTable_;
  while (LibraryEntry* entry = libraries_) {
    libraries_ = entry->next;
    delete entry->library;
    std::free(entry->name);
    delete entry;
  }
}

void ImageLoader::SetSections(const ImageSection& code, const ImageSection& data,
                              const ImageSection& imports, const ImageSection& symbols,
                              const ImageSection& resources, const ImageSection& options) {
  code_ = code;
  data_ = data;
  imports_ = imports;
  symbols_ = symbols;
  resources_ = resources;
  options_ = options;
  symbolState_ = SymbolState::Unread;
  delete symbolTable_;
  symbolTable_ = nullptr;
}

void ImageLoader::ProcessSections() {
  Link(imports_.data, imports_.length);
  RegisterResources(resources_.data, resources_.length, resources_.fileOffset);
  ApplyOptions(options_.data, options_.length);
}

void ImageLoader::RegisterResources(const uint8_t* resources, uint32_t length,
                                    uint32_t fileOffset) {
  TheResourceManager().RegisterSection(resources, length, fileOffset);
}

bool ImageLoader::FixupInCode(uint32_t offset) const {
  return code_.length >= 4 && offset <= code_.length - 4;
}

void ImageLoader::Link(const uint8_t* imports, uint32_t length) {
  ChainMarks marks(code_.length);
  if (!QV_CHECK(marks.Usable())) return;
  ByteReader reader(imports, length);
  while (!reader.AtEnd()) {
    uint32_t start = reader.Position();
    uint8_t kind;
    reader.ReadU8(&kind);
    bool whole;
    switch (kind) {
      case 1: whole = LinkExport(reader, marks); break;
      case 2: case 7: whole = LinkSectionBase(reader, data_.data); break;
      case 3: whole = LinkSectionBase(reader, code_.data); break;
      case 4: whole = LinkLibraryFunction(reader, marks); break;
      case 5: case 6: whole = LinkConstant(reader, kind); break;
      default:
        AssertFailedFormat(kLoaderSource, kUnknownKindLine, "false", "",
                           "Unknown relocation id: %d", kind);
        continue;
    }
    if (!whole) {
      // Without the record's length nothing after it can be found.
      AssertFailedFormat(__FILE__, __LINE__, "record fits the import section", "",
                         "Import record of kind %d at %u runs past the section end (%u bytes)",
                         kind, start, length);
      return;
    }
  }
}

bool ImageLoader::LinkExport(ByteReader& reader, ChainMarks& marks) {
  uint8_t relative;
  uint32_t first;
  const char* name;
  if (!reader.ReadU8(&relative) || !reader.ReadU32(&first) || !reader.ReadShortName(&name))
    return false;
  void* address = GetProcAddress(name);
  if (!address) {
    AssertFailedFormat(kLoaderSource, kMissingExportLine, "funcAddress", "",
                       "Function '%s' was not exported", name);
    return true;
  }
  PatchChain(first, reinterpret_cast<uintptr_t>(address), relative == 1, marks);
  return true;
}

bool ImageLoader::LinkLibraryFunction(ByteReader& reader, ChainMarks& marks) {
  uint32_t first;
  const char* function;
  const char* libraryName;
  if (!reader.ReadU32(&first) || !reader.ReadShortName(&function) ||
      !reader.ReadShortName(&libraryName))
    return false;
  LoadedLibrary* library = Library(libraryName);
  if (!library) return true;
  void* address = library->GetProcAddress(function);
  if (!address) {
    AssertFailedFormat(kLoaderSource, kMissingFunctionLine, "functionEntry", "",
                       "Could not resolve function '%s' in %s", function, libraryName);
    return true;
  }
  PatchChain(first, reinterpret_cast<uintptr_t>(address), true, marks);
  return true;
}

// The library opened under this name (in any letter case) before, else a new
// one; a library that fails to open is reported and tried again next time.
LoadedLibrary* ImageLoader::Library(const char* name) {
  for (LibraryEntry* entry = libraries_; entry; entry = entry->next)
    if (AsciiEqualIgnoringCase(entry->name, name)) return entry->library;
  char error[1024] = {};
  LoadedLibrary* library = OpenLibrary(name, error, sizeof error);
  if (!library) {
    AssertFailed(kLoaderSource, kLibraryFailedLine, "0", error, "");
    return nullptr;
  }
  LibraryEntry* entry = new (std::nothrow) LibraryEntry{strdup(name), library, libraries_};
  if (!QV_CHECK(entry && entry->name)) {
    delete entry;
    return library;  // bound this once; a later record opens it again
  }
  libraries_ = entry;
  return library;
}

void ImageLoader::PatchChain(uint32_t first, uintptr_t address, bool relative,
                             ChainMarks& marks) {
  // Walk the whole chain before writing, so a broken chain leaves the code as it was.
  for (uint32_t offset = first; offset != 0; offset = ByteReader::LoadU32(code_.data + offset)) {
    if (!FixupInCode(offset) || !marks.Claim(offset)) {
      AssertFailedFormat(__FILE__, __LINE__, "chain stays in the code", "",
                         "Fixup chain from %u reaches %u, which is outside the code (%u bytes) "
                         "or already bound",
                         first, offset, code_.length);
      return;
    }
  }
  uint32_t next;
  for (uint32_t offset = first; offset != 0; offset = next) {
    uint8_t* slot = code_.data + offset;
    next = ByteReader::LoadU32(slot);
    uintptr_t value = relative ? address - reinterpret_cast<uintptr_t>(slot) - 4 : address;
    ByteReader::StoreU32(slot, static_cast<uint32_t>(value));
  }
}

bool ImageLoader::LinkSectionBase(ByteReader& reader, uint8_t* base) {
  uint32_t offset;
  if (!reader.ReadU32(&offset)) return false;
  if (!FixupInCode(offset)) {
    AssertFailedFormat(__FILE__, __LINE__, "fixup inside the code", "",
                       "Fixup at %u lies outside the code (%u bytes)", offset, code_.length);
    return true;
  }
  uint8_t* slot = code_.data + offset;
  uintptr_t value = ByteReader::LoadU32(slot) + reinterpret_cast<uintptr_t>(base);
  ByteReader::StoreU32(slot, static_cast<uint32_t>(value));
  return true;
}

// Kinds 5 and 6: the fixup becomes a pointer to a constant record in the data
// section whose text pointer is filled in when the image left it 0.
bool ImageLoader::LinkConstant(ByteReader& reader, uint8_t kind) {
  uint32_t offset;
  if (!reader.ReadU32(&offset)) return false;
  uint32_t recordSize = kind == 5 ? kStringRecordSize : kTextBufferSize;
  uint32_t target = FixupInCode(offset) ? ByteReader::LoadU32(code_.data + offset) : 0;
  if (!FixupInCode(offset) || data_.length < recordSize || target > data_.length - recordSize) {
    AssertFailedFormat(__FILE__, __LINE__, "constant inside the data", "",
                       "Constant fixup at %u (record at %u) lies outside the code (%u bytes) "
                       "or the data (%u bytes)",
                       offset, target, code_.length, data_.length);
    return true;
  }
  uint8_t* record = data_.data + target;
  uintptr_t result = reinterpret_cast<uintptr_t>(record);
  ByteReader::StoreU32(code_.data + offset, static_cast<uint32_t>(result));
  if (kind == 6) QV_CHECK(result % sizeof(void *) == 0);
  uint32_t word = kind == 5 ? kStringRecordBufferWord : kTextBufferDataWord;
  if (ByteReader::LoadU32(record + word) == 0)
    ByteReader::StoreU32(record + word, static_cast<uint32_t>(result + recordSize));
  return true;
}

void ImageLoader::ApplyOptions(const uint8_t* options, uint32_t length) {
  ByteReader reader(options, length);
  while (!reader.AtEnd()) {
    uint8_t kind;
    reader.ReadU8(&kind);
    if (kind != 0) {
      AssertFailed(kLoaderWindowsSource, kUnknownOptionLine, "0", "", "");
      continue;
    }
    int32_t titleLength;
    const uint8_t* title = nullptr;
    uint32_t encoding = 0;
    if (!reader.ReadI32(&titleLength) ||
        (titleLength > 0 && (!reader.ReadBytes(static_cast<uint32_t>(titleLength), &title) ||
                             !reader.ReadU32(&encoding)))) {
      AssertFailedFormat(__FILE__, __LINE__, "option fits the options section", "",
                         "MDI option runs past the section end (%u bytes)", length);
      return;
    }
    mdiMode_ = true;
    if (titleLength > 0) {
      mdiTitle_ = title;
      mdiTitleLength_ = titleLength;
      mdiTitleEncoding_ = encoding;
    }
  }
}

const SymbolSection* ImageLoader::Symbols() {
  if (symbolState_ == SymbolState::Unread)
    symbolState_ = symbols_.length && symbolSection_.Parse(symbols_.data, symbols_.length)
                       ? SymbolState::Valid
                       : SymbolState::Absent;
  return symbolState_ == SymbolState::Valid ? &symbolSection_ : nullptr;
}

bool ImageLoader::LookupSymbol(const void* address, const char** name, uint32_t* offset) {
  *name = "";
  if (offset) *offset = 0;
  const SymbolSection* symbols = Symbols();
  uintptr_t at = reinterpret_cast<uintptr_t>(address);
  uintptr_t base = reinterpret_cast<uintptr_t>(code_.data);
  if (!symbols || at < base || at - base >= code_.length || symbols->Count() == 0) return false;
  int32_t index = symbols->IndexFor(static_cast<uint32_t>(at - base));
  if (index >= 0) {
    *name = symbols->NameAt(static_cast<uint32_t>(index));
    if (offset) *offset = static_cast<uint32_t>(at - base) - symbols->OffsetAt(index);
  }
  return true;
}

const char* ImageLoader::SymbolNameAt(const void* address) {
  const char* name;
  const SymbolSection* symbols = Symbols();
  uintptr_t at = reinterpret_cast<uintptr_t>(address);
  uintptr_t base = reinterpret_cast<uintptr_t>(code_.data);
  if (!symbols || at < base || at - base >= code_.length) return nullptr;
  LookupSymbol(address, &name, nullptr);
  return name;
}
