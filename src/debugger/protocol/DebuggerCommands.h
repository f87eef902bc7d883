#pragma once
// Shared by the dispatcher's command groups.
#include <cstdint>

#include "debugger/protocol/DebuggerFields.h"
#include "debugger/protocol/DebuggerMessage.h"
#include "debugger/protocol/DebuggerPlatform.h"
#include "debugger/protocol/DebuggerTarget.h"
#include "strings/encodings/TextEncodingCode.h"

// One incoming line with what its command acts on.
struct DebuggerRequest {
  ByteSpan line;
  DebuggerTarget& target;
  DebuggerPlatform& platform;

  // Argument k is field k + 2.
  ByteSpan Argument(uint32_t k) const { return LineField(line, k + 2); }
  uint32_t Hex32(uint32_t k) const { return ReadHex32(Argument(k)); }
  uint64_t Hex(uint32_t k, uint32_t width) const { return ReadHexField(Argument(k), width); }
  void Send(const DebuggerMessage& message) const {
    if (!message.Failed()) target.Send(message);
  }
};

// `form` tells commands that share a body apart (a width, a kind).
using DebuggerCommand = void (*)(const DebuggerRequest& request, int32_t form);

struct DebuggerKeyword {
  const char* keyword;
  DebuggerCommand run;
  int32_t form;
};

// The commands that need the current stop number, by group: memory reads and
// writes, values, getters, threads and stacks.
extern const DebuggerKeyword kMemoryCommands[];
extern const uint32_t kMemoryCommandCount;
extern const DebuggerKeyword kValueCommands[];
extern const uint32_t kValueCommandCount;
extern const DebuggerKeyword kGetterCommands[];
extern const uint32_t kGetterCommandCount;
extern const DebuggerKeyword kThreadCommands[];
extern const uint32_t kThreadCommandCount;

// Reads of the program's memory as the commands make them; what cannot be
// read reads as zeros.
uint64_t ReadNumber(DebuggerTarget& target, uint32_t address, uint32_t width);
inline uint32_t ReadWord(DebuggerTarget& target, uint32_t address) {
  return static_cast<uint32_t>(ReadNumber(target, address, 4));
}
// Appends count bytes from the address; false (nothing appended) when they
// cannot all be read.
bool ReadRange(DebuggerTarget& target, uint32_t address, uint32_t count, GrowableBytes* out);
// Units of `unitSize` bytes up to the first zero unit (not included).
void ReadZeroTerminated(DebuggerTarget& target, uint32_t address, uint32_t unitSize,
                        GrowableBytes* out);
// A field of `encoding` from the bytes; no bytes are the nil string.
void SetStringBytes(DebuggerString* out, uint32_t encoding, const GrowableBytes& bytes);
// The string record's bytes and encoding (nil for a null record).
void ReadStringRecord(DebuggerTarget& target, uint32_t record, DebuggerString* out);
// The bytes of the name of the object's class record.
void ReadObjectClassName(DebuggerTarget& target, uint32_t object, GrowableBytes* out);
// The same as one name field.
void AddClassName(DebuggerMessage& message, DebuggerTarget& target, uint32_t object);
// An Auto's or Variant's type code and what follows it.
void AddValueDescription(DebuggerMessage& message, DebuggerTarget& target,
                         const ValueDescription& value);
void AddArrayDescription(DebuggerMessage& message, const ArrayDescription& array);

// Strings behind pointers: zero-terminated bytes, zero-terminated UTF-16
// units, and a length byte with its text.
enum class PointerForm { kCString, kWString, kPString };
void ReadPointerString(DebuggerTarget& target, uint32_t pointer, PointerForm form,
                       DebuggerString* out);
