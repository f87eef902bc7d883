// Objects, Text, Auto, Variant and array values described for the debugger.
#include <cstddef>

#include "core/objects/RuntimeDelegate.h"
#include "debugger/protocol/DebuggerCommands.h"

namespace {

// The object reference that a PMG request reads: the fifth word after the header.
constexpr uint32_t kHeldObjectOffset = sizeof(RuntimeObject) + 4 * 4;

void ReadObject(const DebuggerRequest& r, int32_t) {
  uint32_t address = r.Hex32(0);
  uint32_t object = ReadWord(r.target, address);
  DebuggerMessage reply("VALO");
  reply.AddHex32(address);
  reply.AddHex32(object);
  if (object) AddClassName(reply, r.target, object);
  r.Send(reply);
}

void ReadAuto(const DebuggerRequest& r, int32_t) {
  uint32_t address = r.Hex32(0);
  if (!address) return;
  uint32_t value = ReadWord(r.target, address);
  ValueDescription description;
  r.target.DescribeAuto(value, &description);
  DebuggerMessage reply("VALAU");
  reply.AddEcho(r.line);
  reply.AddHex32(value);
  AddValueDescription(reply, r.target, description);
  r.Send(reply);
}

void ReadObjectClass(const DebuggerRequest& r, int32_t) {
  uint32_t object = r.Hex32(0);
  if (!object) return;
  DebuggerMessage reply("VALOC");
  reply.AddHex32(object);
  AddClassName(reply, r.target, object);
  r.Send(reply);
}

void ReadDelegateSignature(const DebuggerRequest& r, int32_t) {
  uint32_t delegate = r.Hex32(0);
  if (!delegate) return;
  uint32_t signature = ReadWord(r.target, delegate + offsetof(RuntimeDelegate, signature));
  GrowableBytes bytes;
  if (signature) ReadZeroTerminated(r.target, signature, 1, &bytes);
  DebuggerString text;
  SetStringBytes(&text, kEncodingASCII, bytes);
  DebuggerMessage reply("VALDS");
  reply.AddHex32(delegate);
  reply.AddString(text);
  r.Send(reply);
}

// Where the number of code points per character changes: index and size
// pairs, the index counted in code points.
void ReadCharacterSizes(const DebuggerRequest& r, int32_t) {
  uint32_t text = r.Hex32(0);
  if (!text) return;
  SimpleVector<uint32_t> sizes;
  r.target.CharacterSizes(text, &sizes);
  DebuggerMessage reply("TS");
  reply.AddEcho(r.line);
  uint32_t previous = 1, index = 0;
  for (uint32_t i = 0; i < sizes.Count(); ++i) {
    if (sizes[i] != previous) {
      reply.AddHex32(index);
      reply.AddHex32(sizes[i]);
      previous = sizes[i];
    }
    index += sizes[i];
  }
  r.Send(reply);
}

void ReadWholeText(const DebuggerRequest& r, int32_t) {
  uint32_t text = r.Hex32(0);
  if (!text) return;
  DebuggerString utf8;
  r.target.TextUtf8(text, -1, &utf8);
  DebuggerMessage reply("TC");
  reply.AddEcho(r.line);
  reply.AddString(utf8);
  r.Send(reply);
}

void ReadArray(const DebuggerRequest& r, int32_t) {
  uint32_t array = r.Hex32(0);
  ArrayDescription description;
  if (!array || !r.target.DescribeArray(array, &description)) return;
  DebuggerMessage reply("VALABB");
  reply.AddHex32(array);
  AddArrayDescription(reply, description);
  r.Send(reply);
}

void ReadVariant(const DebuggerRequest& r, int32_t) {
  uint32_t address = r.Hex32(0);
  if (!address) return;
  uint32_t variant = ReadWord(r.target, address);
  ValueDescription description;
  r.target.DescribeVariant(variant, &description);
  DebuggerMessage reply("VALV");
  reply.AddHex32(address);
  reply.AddHex32(variant);
  AddValueDescription(reply, r.target, description);
  r.Send(reply);
}

void ReadHeldObject(const DebuggerRequest& r, int32_t) {
  uint32_t object = r.Hex32(0);
  if (!object) return;
  uint32_t held = ReadWord(r.target, object + kHeldObjectOffset);
  r.target.LockObject(held);
  DebuggerMessage reply("PMD");
  reply.AddHex32(object);
  reply.AddHex32(held);
  r.Send(reply);
  r.target.UnlockObject(held);
}

}  // namespace

const DebuggerKeyword kValueCommands[] = {
    {"DO", ReadObject, 0},        {"DAU", ReadAuto, 0},          {"DOC", ReadObjectClass, 0},
    {"DDSG", ReadDelegateSignature, 0}, {"DTS", ReadCharacterSizes, 0}, {"DTC", ReadWholeText, 0},
    {"DABB", ReadArray, 0},       {"PMG", ReadHeldObject, 0},    {"DV", ReadVariant, 0},
};
const uint32_t kValueCommandCount = sizeof kValueCommands / sizeof kValueCommands[0];
