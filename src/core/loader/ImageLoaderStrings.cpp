#include <new>

#include "core/loader/ImageLoader.h"
#include "core/loader/ImageSymbol.h"

namespace {

class BuiltSymbolTable : public SymbolTableCache {
 public:
  explicit BuiltSymbolTable(const SymbolSection& symbols)
      : entries(new (std::nothrow) ImageSymbol[symbols.Count()]), count(entries ? symbols.Count() : 0) {
    for (uint32_t i = 0; i < count; ++i)
      entries[i] = {symbols.OffsetAt(i), MORVstring(symbols.NameAt(i), kEncodingASCII)};
  }
  ~BuiltSymbolTable() override { delete[] entries; }

  ImageSymbol* entries;
  uint32_t count;
};

}  // namespace

// The loader's answers that are strings live apart from the byte readers,
// which know nothing of strings.

const ImageSymbol* ImageLoader::SymbolTable(uint32_t* count) {
  const SymbolSection* symbols = Symbols();
  *count = 0;
  if (!symbols || symbols->Count() == 0) return nullptr;
  if (!symbolTable_) symbolTable_ = new (std::nothrow) BuiltSymbolTable(*symbols);
  auto* table = static_cast<BuiltSymbolTable*>(symbolTable_);
  if (!table || !table->entries) return nullptr;
  *count = table->count;
  return table->entries;
}

MORVstring ImageLoader::MdiTitleString() const {
  return MORVstring::FromBytes(mdiTitle_, static_cast<uint32_t>(mdiTitleLength_), mdiTitleEncoding_);
}
