/*
 * Classifies registry types, decodes stored bytes and splits key paths, working only on the
 * buffers passed in and a constant table of root names. Lengths are explicit, so no input needs a
 * terminator. Multi-byte numbers are put together byte by byte, which frees the data from
 * alignment rules.
 */
#include "files/registry/RegistryValue.h"

#include <cstring>

namespace {

struct RootName {
  const char* name;
  uint32_t key;
};

// Tested in this order; the character after a name is not examined.
const RootName kRootNames[] = {
    {"HKEY_LOCAL_MACHINE", 0x80000002u},    {"HKEY_CURRENT_USER", 0x80000001u},
    {"HKEY_CLASSES_ROOT", 0x80000000u},     {"HKEY_CURRENT_CONFIG", 0x80000005u},
    {"HKEY_USERS", 0x80000003u},            {"HKEY_PERFORMANCE_DATA", 0x80000004u},
    {"HKEY_PERFORMANCE_TEXT", 0x80000050u}, {"HKEY_PERFORMANCE_NLSTEXT", 0x80000060u},
    {"HKEY_DYN_DATA", 0x80000006u},
};

uint16_t AsciiUpper(uint16_t unit) { return unit >= 'a' && unit <= 'z' ? unit - ('a' - 'A') : unit; }

// Only the path is folded to upper case, so names in the table must be written in upper case to
// match. The length test comes first to keep the loop inside a short path.
bool StartsWithName(const uint16_t* path, uint32_t length, const char* name) {
  uint32_t n = static_cast<uint32_t>(std::strlen(name));
  if (length < n) return false;
  for (uint32_t i = 0; i < n; ++i)
    if (AsciiUpper(path[i]) != static_cast<uint8_t>(name[i])) return false;
  return true;
}

uint16_t UnitAt(const uint8_t* data, uint32_t index) {
  return static_cast<uint16_t>(data[2 * index] | data[2 * index + 1] << 8);
}

// Starts from the highest byte: 01 02 00 00 builds up as 0, 0, 2 and then 0x0201, which is 513.
uint64_t LittleEndian(const uint8_t* data, uint32_t size) {
  uint64_t value = 0;
  for (uint32_t i = size; i-- > 0;) value = value << 8 | data[i];
  return value;
}

}  // namespace

int32_t RegistryKindOfType(uint32_t type) {
  switch (type) {
    case kRegSz:
    case kRegExpandSz:
      return kKindText;
    case kRegDword:
      return kKindDword;
    case kRegBinary:
      return kKindBinary;
    case kRegMultiSz:
      return kKindMultiText;
    case kRegQword:
      return kKindQword;
    default:
      return kKindNone;
  }
}

bool IsRegistryTextType(uint32_t type) {
  return type == kRegSz || type == kRegExpandSz || type == kRegMultiSz;
}

uint32_t RegistryTextUnitCount(const uint8_t* data, uint32_t size) {
  // Five bytes count as two units. The six bytes 41 00 00 00 00 00 make three units, of which the
  // last NUL is dropped, leaving two.
  uint32_t units = data ? size / 2 : 0;
  if (units > 0 && UnitAt(data, units - 1) == 0) --units;
  return units;
}

uint32_t RegistryTypeForText(const uint16_t* units, uint32_t count, bool expand) {
  if (expand) return kRegExpandSz;
  // The count test keeps the two index subtractions from wrapping below zero on an empty or
  // one-unit text.
  if (count >= 2 && units[count - 1] == 0 && units[count - 2] == 0) return kRegMultiSz;
  return kRegSz;
}

bool DecodeRegistryDword(uint32_t type, const uint8_t* data, uint32_t size, uint32_t* value) {
  // On failure the output is left untouched, so callers can preset a fallback value.
  if (type != kRegDword || size != 4 || !data) return false;
  *value = static_cast<uint32_t>(LittleEndian(data, 4));
  return true;
}

bool DecodeRegistryQword(uint32_t type, const uint8_t* data, uint32_t size, uint64_t* value) {
  if (type != kRegQword || size != 8 || !data) return false;
  *value = LittleEndian(data, 8);
  return true;
}

bool RootKeyFromName(const uint16_t* path, uint32_t length, uint32_t* root, uint32_t* consumed) {
  for (const RootName& entry : kRootNames) {
    if (!path || !StartsWithName(path, length, entry.name)) continue;
    // The extra unit is the separator. "HKEY_USERS\Foo" consumes 11 units and leaves "Foo"; the
    // bare name has only 10, so the count is capped at 10.
    uint32_t n = static_cast<uint32_t>(std::strlen(entry.name)) + 1;
    *root = entry.key;
    *consumed = n < length ? n : length;
    return true;
  }
  *root = 0;
  *consumed = 0;
  return false;
}

uint32_t ParentPathLength(const uint8_t* path, uint32_t length) {
  // Searching bytes works for UTF-8 because no part of a multi-byte character equals a backslash.
  // For "A\B\C" the result is 3, the length of "A\B".
  for (uint32_t i = length; i-- > 0;)
    if (path[i] == '\\') return i;
  return 0;
}
