// Message catalogs (.mo files) as found in the resources folder: every pair
// handed out lies inside the file.
#include "FuzzInput.h"
#include "strings/localized/MessageCatalogReader.h"

namespace {

struct File {
  const uint8_t* start;
  const uint8_t* end;
  uint32_t pairs;
};

void ExpectInside(const File& file, CatalogString text) {
  FUZZ_EXPECT(text.bytes >= file.start && text.length <= static_cast<size_t>(file.end - text.bytes));
}

void CheckPair(void* context, CatalogString source, CatalogString translation) {
  File& file = *static_cast<File*>(context);
  ExpectInside(file, source);
  ExpectInside(file, translation);
  ++file.pairs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  File file{data, data + size, 0};
  FUZZ_EXPECT(ReadMessageCatalog(data, size, CheckPair, &file) == file.pairs);
  return 0;
}
