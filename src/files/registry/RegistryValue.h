#pragma once
// RegKey decodes what the registry hands back through this header. Plain C++
// (no windows.h), so the decoding also builds natively for fuzzing.
#include <cstdint>

// The system's value types that the library tells apart.
enum RegistryValueType : uint32_t {
  kRegSz = 1,
  kRegExpandSz = 2,
  kRegBinary = 3,
  kRegDword = 4,
  kRegMultiSz = 7,
  kRegQword = 11,
};

// The library's value kinds, as RegistryItem shows them to programs.
enum RegistryValueKind : int32_t {
  kKindNone = -1,
  kKindText = 0,
  kKindDword = 1,
  kKindBinary = 2,
  kKindMultiText = 3,
  kKindQword = 5,
};

int32_t RegistryKindOfType(uint32_t type);
bool IsRegistryTextType(uint32_t type);

// The UTF-16 units of a text value of `size` bytes, whatever another program
// stored: an odd last byte is dropped and one terminating NUL is stripped when
// present, so a multi-string keeps the NUL that ends its last string.
uint32_t RegistryTextUnitCount(const uint8_t* data, uint32_t size);

// The type a text is stored with: expandable when asked, a multi-string when
// its last two units are NUL, else plain text.
uint32_t RegistryTypeForText(const uint16_t* units, uint32_t count, bool expand);

// A 4-byte REG_DWORD or an 8-byte REG_QWORD, little-endian; false for any other
// type or size.
bool DecodeRegistryDword(uint32_t type, const uint8_t* data, uint32_t size, uint32_t* value);
bool DecodeRegistryQword(uint32_t type, const uint8_t* data, uint32_t size, uint64_t* value);

// The root key named by the start of a UTF-16 path, compared without regard to
// ASCII case, and the units that name takes with the one character after it
// (no more than the path holds). False when no root name matches.
bool RootKeyFromName(const uint16_t* path, uint32_t length, uint32_t* root, uint32_t* consumed);

// The bytes of a path before its last backslash; 0 when it has none.
uint32_t ParentPathLength(const uint8_t* path, uint32_t length);
