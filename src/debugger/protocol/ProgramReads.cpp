#include <cstddef>
#include <cstring>
#include <iterator>

#include "core/objects/RuntimeObject.h"
#include "debugger/protocol/DebuggerCommands.h"
#include "strings/classic/StringRecord.h"

namespace {

constexpr uint32_t kClassNameOffset = offsetof(RuntimeClass, name);
constexpr uint32_t kObjectClassOffset = offsetof(RuntimeObject, classPtr);

// Array element type names by code; objects and structures are named by
// their detail when the table gives one.
constexpr const char* kElementTypeNames[] = {
    "Integer", "Single", "Double", "String", "Object", "UInt8", "Int8", "UInt16", "Int16", "UInt32",
    "UInt64", "Int64", "Auto", "Ptr", "Color", "Currency", "Boolean", "Text", "Auto"};
constexpr int32_t kObjectElements = 4;
constexpr int32_t kStructureElements = 12;

void ReadClassNameBytes(DebuggerTarget& target, uint32_t classRecord, GrowableBytes* out) {
  if (classRecord) ReadZeroTerminated(target, ReadWord(target, classRecord + kClassNameOffset), 1, out);
}

void AddElementTypeName(DebuggerMessage& message, DebuggerTarget& target, const ElementType& type) {
  GrowableBytes name;
  if (type.code == kObjectElements && type.detail)
    ReadClassNameBytes(target, type.detail, &name);
  else if (type.code == kStructureElements && type.detail)
    ReadZeroTerminated(target, type.detail, 1, &name);
  else if (type.code >= 0 && type.code < static_cast<int32_t>(std::size(kElementTypeNames)))
    name.Append(kElementTypeNames[type.code]);
  name.Append("()");
  message.AddName(name.Data(), static_cast<uint32_t>(name.Length()));
}

}  // namespace

uint64_t ReadNumber(DebuggerTarget& target, uint32_t address, uint32_t width) {
  uint8_t bytes[8] = {};
  if (!target.Read(address, bytes, width)) std::memset(bytes, 0, sizeof bytes);
  uint64_t value = 0;
  for (uint32_t i = width; i-- > 0;) value = value << 8 | bytes[i];
  return value;
}

void ReadZeroTerminated(DebuggerTarget& target, uint32_t address, uint32_t unitSize,
                        GrowableBytes* out) {
  uint8_t unit[2] = {};
  for (uint32_t at = address; target.Read(at, unit, unitSize); at += unitSize) {
    if (unit[0] == 0 && (unitSize == 1 || unit[1] == 0)) return;
    out->Append(unit, unitSize);
    if (out->Failed()) return;
  }
}

void SetStringBytes(DebuggerString* out, uint32_t encoding, const GrowableBytes& bytes) {
  if (bytes.Length() == 0) {
    out->nil = true;
    return;
  }
  out->Set(encoding, bytes.Data(), static_cast<uint32_t>(bytes.Length()));
}

bool ReadRange(DebuggerTarget& target, uint32_t address, uint32_t count, GrowableBytes* out) {
  if (!count) return true;
  // The last byte first: room for a range that cannot be read is never made.
  uint8_t last;
  if (address + (count - 1) < address || !target.Read(address + (count - 1), &last, 1)) return false;
  uint8_t* place = out->Extend(count);
  if (place && target.Read(address, place, count)) return true;
  out->Truncate(out->Length() - (place ? count : 0));
  return false;
}

void ReadStringRecord(DebuggerTarget& target, uint32_t record, DebuggerString* out) {
  out->nil = true;
  if (!record) return;
  uint32_t length = ReadWord(target, record + offsetof(StringRecord, length));
  uint32_t text = ReadWord(target, record + offsetof(StringRecord, buffer)) + 1;
  GrowableBytes bytes;
  if (!ReadRange(target, text, length, &bytes)) bytes.Clear();
  SetStringBytes(out, ReadWord(target, record + offsetof(StringRecord, mEncoding)), bytes);
}

void ReadPointerString(DebuggerTarget& target, uint32_t pointer, PointerForm form,
                       DebuggerString* out) {
  out->nil = true;
  if (!pointer) return;
  GrowableBytes bytes;
  switch (form) {
    case PointerForm::kCString:
      ReadZeroTerminated(target, pointer, 1, &bytes);
      return SetStringBytes(out, kEncodingUndetermined, bytes);
    case PointerForm::kWString:
      ReadZeroTerminated(target, pointer, 2, &bytes);
      return SetStringBytes(out, kEncodingUTF16, bytes);
    case PointerForm::kPString: {
      uint32_t count = static_cast<uint32_t>(ReadNumber(target, pointer, 1)) + 1;
      ReadRange(target, pointer, count, &bytes);
      return SetStringBytes(out, kEncodingUndetermined, bytes);
    }
  }
}

void ReadObjectClassName(DebuggerTarget& target, uint32_t object, GrowableBytes* out) {
  ReadClassNameBytes(target, ReadWord(target, object + kObjectClassOffset), out);
}

void AddClassName(DebuggerMessage& message, DebuggerTarget& target, uint32_t object) {
  GrowableBytes name;
  ReadObjectClassName(target, object, &name);
  message.AddName(name.Data(), static_cast<uint32_t>(name.Length()));
}

void AddValueDescription(DebuggerMessage& message, DebuggerTarget& target,
                         const ValueDescription& value) {
  message.AddHex32(value.typeCode);
  switch (value.extra) {
    case ValueDescription::kNothing:
      return;
    case ValueDescription::kObjectClass:
      return AddClassName(message, target, value.object);
    case ValueDescription::kArrayOf:
      return AddElementTypeName(message, target, value.element);
    case ValueDescription::kStructure:
      message.AddName(value.structureName.bytes.Data(),
                      static_cast<uint32_t>(value.structureName.bytes.Length()));
      return message.AddHex32(value.structureData);
  }
}

void AddArrayDescription(DebuggerMessage& message, const ArrayDescription& array) {
  message.AddHex32(array.data);
  for (uint32_t i = 0; i < array.upperBounds.Count(); ++i)
    message.AddHex32(static_cast<uint32_t>(array.upperBounds[i]));
  if (array.hasElementSize) message.AddHex32(static_cast<uint32_t>(array.elementSize));
}
