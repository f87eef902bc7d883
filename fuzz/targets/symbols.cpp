// The program image's symbol table: parsing, then every lookup it answers.
#include <cstring>

#include "FuzzInput.h"
#include "core/loader/SymbolSection.h"

// Takes a probe offset off the input, parses the rest as a table, then checks that offsets never
// decrease and that the lookup agrees with them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  uint32_t probe = input.Word();
  SymbolSection symbols;
  if (!symbols.Parse(input.Rest(), static_cast<uint32_t>(input.RestSize()))) {
    FUZZ_EXPECT(symbols.Count() == 0);
    return 0;
  }
  for (uint32_t i = 0; i < symbols.Count(); ++i) {
    FUZZ_EXPECT(strlen(symbols.NameAt(i)) < input.RestSize());
    FUZZ_EXPECT(i == 0 || symbols.OffsetAt(i - 1) <= symbols.OffsetAt(i));
  }
  int32_t index = symbols.IndexFor(probe);
  FUZZ_EXPECT(index >= -1 && index < static_cast<int32_t>(symbols.Count()));
  if (index >= 0) FUZZ_EXPECT(symbols.OffsetAt(index) <= probe);
  // At -1 this tests the first symbol, so a miss needs every offset above the probe. Among equals
  // the last must win: offsets 4, 4, 9 with probe 4 give 1.
  if (index + 1 < static_cast<int32_t>(symbols.Count())) FUZZ_EXPECT(symbols.OffsetAt(index + 1) > probe);
  return 0;
}
