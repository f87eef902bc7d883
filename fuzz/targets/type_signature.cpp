// Type signatures of compiled class members turned into declaration texts:
// the signature (up to its zero byte) and the member's attributes from the input.
#include <cctype>
#include <cstring>
#include <vector>

#include "FuzzInput.h"
#include "core/TypeSignature.h"

namespace {
// An array code with a dimension count of four digits or more makes the
// declaration text that many commas long (a count of 400000002 takes seconds
// and hundreds of megabytes); that is open with the owner, so such inputs are
// left out until the count is bounded.
bool HasHugeDimensionCount(const std::vector<char>& text) {
  for (size_t i = 0; i + 4 < text.size(); ++i)
    if ((text[i] == 'A' || text[i] == 'a') && isdigit(text[i + 1]) && isdigit(text[i + 2]) &&
        isdigit(text[i + 3]) && isdigit(text[i + 4]))
      return true;
  return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  uint32_t attributes = input.Byte();
  std::vector<char> signature(input.Rest(), input.Rest() + input.RestSize());
  signature.push_back(0);
  if (HasHugeDimensionCount(signature)) return 0;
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
