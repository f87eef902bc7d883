// Property getters and inspection functions run for the debugger.
#include "debugger/protocol/DebuggerCommands.h"

namespace {

constexpr int32_t kTextCharactersShown = 50;

// The result's own fields after the echoed request.
void AddGetterValue(DebuggerMessage& reply, DebuggerTarget& target, GetterKind kind, uint64_t result) {
  // Narrow kinds and addresses use the low 32 bits; only the 8-byte kinds send all of result.
  uint32_t word = static_cast<uint32_t>(result);
  // Stays nil unless a case fills it. Cases that break end in the AddString below; those that
  // return have already added all their fields.
  DebuggerString text;
  switch (kind) {
    case GetterKind::kInt8: return reply.AddHex(result, 1);
    case GetterKind::kInt16: return reply.AddHex(result, 2);
    case GetterKind::kInt32:
    case GetterKind::kSingle: return reply.AddHex32(word);
    case GetterKind::kInt64:
    case GetterKind::kDouble: return reply.AddHex(result, 8);
    case GetterKind::kObject:
      reply.AddHex32(word);
      // A null object sends its zero word with no class name after it, so the reply is one field
      // shorter.
      if (word) AddClassName(reply, target, word);
      return;
    case GetterKind::kArray: {
      reply.AddHex32(word);
      ArrayDescription array;
      // When the array is null or cannot be described, the reply ends after the address.
      if (word && target.DescribeArray(word, &array)) AddArrayDescription(reply, array);
      return;
    }
    case GetterKind::kAuto:
    case GetterKind::kVariant: {
      ValueDescription value;
      if (kind == GetterKind::kAuto) target.DescribeAuto(word, &value);
      else target.DescribeVariant(word, &value);
      reply.AddHex32(word);
      return AddValueDescription(reply, target, value);
    }
    case GetterKind::kString: ReadStringRecord(target, word, &text); break;
    // Of the kinds that end in a string, only this one sends its address first. A null Text gives
    // a zero word and nil.
    case GetterKind::kText:
      reply.AddHex32(word);
      if (word) target.TextUtf8(word, kTextCharactersShown, &text);
      break;
    // The getter's result is itself the pointer to the text, so no word is read from memory first
    // as the DCS command does.
    case GetterKind::kCString: ReadPointerString(target, word, PointerForm::kCString, &text); break;
    case GetterKind::kWString: ReadPointerString(target, word, PointerForm::kWString, &text); break;
    case GetterKind::kPString: ReadPointerString(target, word, PointerForm::kPString, &text); break;
    case GetterKind::kPlatformString: break;
  }
  reply.AddString(text);
}

// The DPV commands: the form is the result's GetterKind.
void RunGetter(const DebuggerRequest& r, int32_t form) {
  // Indexed by GetterKind's numeric value, so its order must follow the enum. The string kinds
  // other than kText share "VALPVS".
  static const char* const kReplies[] = {"VALPVA", "VALPVB", "VALPVH", "VALPVI",  "VALPVL", "VALPVF",
                                         "VALPVD", "VALPVO", "VALPVAU", "VALPVS", "VALPVT", "VALPVS",
                                         "VALPVS", "VALPVS", "VALPVS",  "VALPVV"};
  auto kind = static_cast<GetterKind>(form);
  uint32_t object = r.Hex32(0);
  // The arguments are object, getter name and index, as in "7 DPVI 00A01000 Left 00000000".
  uint32_t getter = r.target.LookupGetter(object, r.Argument(1));
  uint64_t result = 0;
  // An unknown name or a getter that raised gets no reply, and there is then no result to adopt.
  if (!getter || !r.target.CallGetter(getter, object, r.Hex32(2), kind, &result)) return;
  DebuggerMessage reply(kReplies[form]);
  // The echo ties the reply to its request: a result of 42 for the line above gives "VALPVI
  // 00A01000 Left 00000000 0000002A".
  reply.AddEcho(r.line);
  AddGetterValue(reply, r.target, kind, result);
  r.Send(reply);
  // Must come last: adopting releases Strings, Autos and Variants, whose memory AddGetterValue
  // still reads.
  r.target.AdoptResult(kind, result);
}

// DMVI: only the inspection functions, called directly.
void RunInspectionFunction(const DebuggerRequest& r, int32_t) {
  // Object 0 stands for no object; the name is argument 0 here, where RunGetter has it in argument
  // 1. The result goes out as a plain word and is not adopted.
  uint32_t function = r.target.LookupGetter(0, r.Argument(0));
  if (!function) return;
  uint32_t result = r.target.CallFunction(function, r.Hex32(1));
  DebuggerMessage reply("VALMVI");
  reply.AddEcho(r.line);
  reply.AddHex32(result);
  r.Send(reply);
}

constexpr int32_t Kind(GetterKind kind) { return static_cast<int32_t>(kind); }

}  // namespace

// The form reaches RunGetter as both the kind and the reply's index, so a new entry needs a
// matching place in kReplies.
const DebuggerKeyword kGetterCommands[] = {
    {"DPVA", RunGetter, Kind(GetterKind::kArray)},   {"DPVB", RunGetter, Kind(GetterKind::kInt8)},
    {"DPVH", RunGetter, Kind(GetterKind::kInt16)},   {"DPVI", RunGetter, Kind(GetterKind::kInt32)},
    {"DPVL", RunGetter, Kind(GetterKind::kInt64)},   {"DPVF", RunGetter, Kind(GetterKind::kSingle)},
    {"DPVD", RunGetter, Kind(GetterKind::kDouble)},  {"DPVO", RunGetter, Kind(GetterKind::kObject)},
    {"DPVAU", RunGetter, Kind(GetterKind::kAuto)},   {"DPVS", RunGetter, Kind(GetterKind::kString)},
    {"DPVT", RunGetter, Kind(GetterKind::kText)},    {"DPVCS", RunGetter, Kind(GetterKind::kCString)},
    {"DPVWS", RunGetter, Kind(GetterKind::kWString)}, {"DPVPS", RunGetter, Kind(GetterKind::kPString)},
    {"DPVCFS", RunGetter, Kind(GetterKind::kPlatformString)},
    {"DPVV", RunGetter, Kind(GetterKind::kVariant)},
    {"DMVI", RunInspectionFunction, 0},
};
// The header's extern declaration gives this const external linkage, which the dispatcher's table
// of groups relies on.
const uint32_t kGetterCommandCount = sizeof kGetterCommands / sizeof kGetterCommands[0];
