// Reads and writes of numbers, strings and Text at the debugger's addresses.
#include "debugger/protocol/DebuggerCommands.h"

namespace {

// Counts characters, not bytes, so the UTF-8 sent can be longer than 50 bytes.
constexpr int32_t kTextCharactersShown = 50;

// The reply keyword, then the address the request named.
struct AddressReply : DebuggerMessage {
  // The address is written anew as eight digits, not echoed: a request for "1000" is answered with
  // "00001000".
  AddressReply(const char* keyword, const DebuggerRequest& request) : DebuggerMessage(keyword) {
    AddHex32(request.Hex32(0));
  }
};

// DB, DH, DW, DL: the form is the width in bytes.
void ReadNumberAt(const DebuggerRequest& r, int32_t width) {
  // Indexed by width. The null entries are not reached, since the table below passes only 1, 2, 4
  // and 8.
  static const char* const kReplies[] = {nullptr, "VAL8", "VAL16", nullptr, "VAL32",
                                         nullptr, nullptr, nullptr, "VAL64"};
  AddressReply reply(kReplies[width], r);
  // Unreadable memory shows as zeros in the reply, so the debugger gets an answer even then.
  reply.AddHex(ReadNumber(r.target, r.Hex32(0), width), width);
  r.Send(reply);
}

// DCS, DWS, DPS: the form is the PointerForm.
void ReadPointerStringAt(const DebuggerRequest& r, int32_t form) {
  static const char* const kReplies[] = {"VALCS", "VALWS", "VALPS"};
  AddressReply reply(kReplies[form], r);
  DebuggerString text;
  // Two steps: the address names a variable, and the word in it points to the text. With 2000
  // stored at 1000, a request for 1000 shows the text at 2000.
  ReadPointerString(r.target, ReadWord(r.target, r.Hex32(0)), static_cast<PointerForm>(form), &text);
  reply.AddString(text);
  r.Send(reply);
}

// SB, SH, SW, SLW: the form is the width in bytes.
void StoreNumber(const DebuggerRequest& r, int32_t width) {
  uint64_t value = r.Hex(1, width);
  uint8_t bytes[8];
  // Lowest byte first, the order x86 keeps in memory: 0x1234 at width 2 is written as 34, 12.
  for (int32_t i = 0; i < width; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  r.target.Write(r.Hex32(0), bytes, width);
}

void ReadString(const DebuggerRequest& r, int32_t) {
  AddressReply reply("VALS", r);
  uint32_t count = r.Hex32(1);
  reply.AddHex32(count);
  DebuggerString text;
  // The count is echoed as sent but used as signed: FFFFFFFF becomes -1 and, like 0, asks for the
  // whole string.
  r.target.StringAt(r.Hex32(0), static_cast<int32_t>(count), &text);
  reply.AddString(text);
  r.Send(reply);
}

void ReadText(const DebuggerRequest& r, int32_t) {
  AddressReply reply("VALT", r);
  uint32_t text = ReadWord(r.target, r.Hex32(0));
  // The Text's own address goes out before its characters, so a null Text (zero word, nil string)
  // differs from one whose text is empty.
  reply.AddHex32(text);
  DebuggerString shown;
  if (text) r.target.TextUtf8(text, kTextCharactersShown, &shown);
  reply.AddString(shown);
  r.Send(reply);
}

// Reads no memory: the reply is nil whatever the address holds.
void ReadPlatformString(const DebuggerRequest& r, int32_t) {
  AddressReply reply("VALCFS", r);
  reply.AddNilString();
  r.Send(reply);
}

void ReadBytes(const DebuggerRequest& r, int32_t) {
  uint32_t address = r.Hex32(0), count = r.Hex32(1);
  if (!address) return;
  AddressReply reply("VALSS", r);
  reply.AddHex32(count);
  GrowableBytes bytes;
  // The result is not needed: a failed read appends nothing, which SetStringBytes turns into nil,
  // and the reply still carries the requested count. Only a failed buffer or a null address gives
  // no reply.
  ReadRange(r.target, address, count, &bytes);
  if (bytes.Failed()) return;
  DebuggerString text;
  SetStringBytes(&text, kEncodingUndetermined, bytes);
  reply.AddString(text);
  r.Send(reply);
}

// Read through the platform's guard: nothing at all when it faults.
void ReadGuarded(const DebuggerRequest& r, int32_t) {
  uint32_t count = r.Hex32(1);
  GrowableBytes bytes;
  // Unlike ReadBytes, a failed read or a zero count is answered with silence. Address 0 is not
  // singled out but left to the platform's read.
  if (!count || !r.platform.ReadMemory(r.Hex32(0), count, &bytes)) return;
  AddressReply reply("VALAD", r);
  reply.AddHex32(count);
  DebuggerString text;
  SetStringBytes(&text, kEncodingUndetermined, bytes);
  reply.AddString(text);
  r.Send(reply);
}

// Both commands carry raw bit patterns, not decimal text: 1.0 comes as 3FF0000000000000 for a
// double and as 3F800000 for a single.
void StoreDouble(const DebuggerRequest& r, int32_t) { r.target.StoreDouble(r.Hex32(0), r.Hex(1, 8)); }
void StoreSingle(const DebuggerRequest& r, int32_t) { r.target.StoreSingle(r.Hex32(0), r.Hex32(1)); }

void ReplaceString(const DebuggerRequest& r, int32_t) {
  DebuggerString text;
  ParseStringField(r.Argument(1), &text);
  // A nil string is passed on too, so the target decides what it does to the variable;
  // StoreStringBytes drops nil instead.
  r.target.ReplaceString(r.Hex32(0), text);
}

void StoreStringBytes(const DebuggerRequest& r, int32_t) {
  uint32_t address = r.Hex32(0);
  if (!address) return;
  DebuggerString text;
  ParseStringField(r.Argument(1), &text);
  // Writes just the parsed bytes at the address itself: no terminator or length is added, and the
  // encoding code is unused.
  if (!text.nil) r.target.Write(address, text.bytes.Data(), static_cast<uint32_t>(text.bytes.Length()));
}

// The enum values as table forms; they also index kReplies in ReadPointerStringAt, so the two
// orders must agree.
constexpr int32_t kCString = static_cast<int32_t>(PointerForm::kCString);
constexpr int32_t kWString = static_cast<int32_t>(PointerForm::kWString);
constexpr int32_t kPString = static_cast<int32_t>(PointerForm::kPString);

}  // namespace

// SL and SLW both store eight bytes, but SL goes through the target's StoreDouble and SLW through
// its plain Write. Keywords must also differ from those in the control table, which is searched
// first.
const DebuggerKeyword kMemoryCommands[] = {
    {"DB", ReadNumberAt, 1},   {"DH", ReadNumberAt, 2},         {"DW", ReadNumberAt, 4},
    {"DL", ReadNumberAt, 8},   {"DS", ReadString, 0},           {"DT", ReadText, 0},
    {"DCS", ReadPointerStringAt, kCString}, {"DCFS", ReadPlatformString, 0},
    {"DPS", ReadPointerStringAt, kPString}, {"DWS", ReadPointerStringAt, kWString},
    {"DSS", ReadBytes, 0},     {"SB", StoreNumber, 1},          {"SH", StoreNumber, 2},
    {"SW", StoreNumber, 4},    {"SL", StoreDouble, 0},          {"SLW", StoreNumber, 8},
    {"SF", StoreSingle, 0},    {"GAD", ReadGuarded, 0},         {"SS", ReplaceString, 0},
    {"SSS", StoreStringBytes, 0},
};
const uint32_t kMemoryCommandCount = sizeof kMemoryCommands / sizeof kMemoryCommands[0];
