#pragma once
#include <cstdint>

#include "debugger/protocol/DebuggerFields.h"

// One line to the debugger without its stop number and line end: a keyword,
// then each field after one blank.
class DebuggerMessage {
 public:
  explicit DebuggerMessage(const char* keyword) { bytes_.Append(keyword); }
  DebuggerMessage(const DebuggerMessage&) = delete;
  DebuggerMessage& operator=(const DebuggerMessage&) = delete;

  void AddHex(uint64_t value, uint32_t width) {
    Blank();
    AppendHex(bytes_, value, width);
  }
  void AddHex32(uint32_t value) { AddHex(value, 4); }
  void AddName(const char* text) {
    Blank();
    bytes_.Append(text);
  }
  void AddName(const uint8_t* text, uint32_t length) {
    Blank();
    bytes_.Append(text, length);
  }
  void AddString(const DebuggerString& text) {
    Blank();
    AppendStringField(bytes_, text);
  }
  void AddNilString() { AddString(DebuggerString()); }
  void AddDecimal(uint64_t value) {
    Blank();
    AppendDecimal(bytes_, value);
  }
  // The request's arguments as they came: everything after its second blank
  // (nothing when it has fewer than two).
  void AddEcho(ByteSpan request) {
    if (!HasBlanks(request, 2)) return;
    ByteSpan arguments = LineAfterBlank(request, 2);
    AddName(arguments.data, arguments.length);
  }

  const uint8_t* Data() const { return bytes_.Data(); }
  uint32_t Length() const { return static_cast<uint32_t>(bytes_.Length()); }
  bool Failed() const { return bytes_.Failed(); }

 private:
  void Blank() { bytes_.Append(static_cast<uint8_t>(' ')); }
  GrowableBytes bytes_;
};
