// Type signatures of compiled class members turned into declaration texts:
// the signature (up to its zero byte) and the member's attributes from the input.
#include <cstring>
#include <vector>

#include "FuzzInput.h"
#include "InputCap.h"
#include "core/declarations/TypeSignature.h"

// Every type code makes a string or two, each a heap block under the
// sanitizer, an array code writes a comma for each of up to 255 dimensions,
// and each array code nests the rest of the signature one level deeper.
// Real signatures are a few characters a parameter: 64 bytes hold some twenty
// parameters, dimension counts past the limit and nesting past any real depth.
FUZZ_INPUT_CAP(64)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  uint32_t attributes = input.Byte();
  std::vector<char> signature(input.Rest(), input.Rest() + input.RestSize());
  signature.push_back(0);
  const char* end = signature.data() + strlen(signature.data());

  for (const char* text = signature.data(); *text;) {
    const char* before = text;
    DecodeTypeCode(text);
    FUZZ_EXPECT(text > before && text <= end);
  }

  static char function;
  RuntimeMethodEntry entry{{"Member", attributes, 0, nullptr}, signature.data(), &function, 0};
  void* bound = nullptr;
  StringRecord* declaration = nullptr;
  FUZZ_EXPECT(BuildMethodDeclaration(&entry, &bound, &declaration) && bound == &function);
  StringRelease(declaration);
  return 0;
}
