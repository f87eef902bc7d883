// Registry values as other programs may have stored them: any type, size and
// terminator, decoded without reading past what the system reported.
#include "FuzzInput.h"
#include "files/registry/RegistryValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  uint32_t type = input.Word();
  ExactCopy value(input.Rest(), input.RestSize());
  uint32_t length = static_cast<uint32_t>(value.Size());

  uint32_t units = RegistryTextUnitCount(value.Data(), length);
  // At most three bytes may be left out of the count, so 7 bytes must give 2 or 3 units.
  FUZZ_EXPECT(2 * units <= length && 2 * units + 3 >= length);
  const uint16_t* text = reinterpret_cast<const uint16_t*>(value.Data());
  uint32_t stored = RegistryTypeForText(text, units, type & 1);
  FUZZ_EXPECT(IsRegistryTextType(stored) && RegistryKindOfType(stored) >= 0);

  uint32_t dword = 0;
  uint64_t qword = 0;
  // Type and length must both match: a kRegDword value of 3 bytes has to be refused, as does a
  // 4-byte value of another type.
  FUZZ_EXPECT(DecodeRegistryDword(type, value.Data(), length, &dword) == (type == kRegDword && length == 4));
  FUZZ_EXPECT(DecodeRegistryQword(type, value.Data(), length, &qword) == (type == kRegQword && length == 8));

  uint32_t root = 0;
  uint32_t consumed = 0;
  // This takes every whole unit of the value, including those RegistryTextUnitCount left out.
  if (RootKeyFromName(text, length / 2, &root, &consumed))
    FUZZ_EXPECT(consumed <= length / 2 && (root & 0x80000000u));
  // The parent must be strictly shorter than the path, and an empty value must give 0.
  FUZZ_EXPECT(ParentPathLength(value.Data(), length) < (length ? length : 1));
  return 0;
}
