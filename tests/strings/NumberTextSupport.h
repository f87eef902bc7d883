#pragma once
#include <string>

#include "core/exceptions/Raise.h"
#include "strings/text/TextValue.h"

// Text arguments and results of the number-text conversions.
inline Text TextOf(const std::u16string& units) {
  return Text::Adopt(TextFromUtf16(reinterpret_cast<const uint16_t*>(units.data()),
                                   static_cast<uint32_t>(units.size())));
}

// Takes over a result and gives its units.
inline std::u16string UnitsOf(TextBuffer* result) {
  Text text = Text::Adopt(result);
  return std::u16string(reinterpret_cast<const char16_t*>(text.Units()), text.Length());
}

// "Class: message" of the last raise since the last clear, "" for none.
inline std::string RaisedSinceClear() {
  const RaisedException& raised = LastRaisedException();
  if (raised.count == 0) return "";
  return std::string(raised.className) + ": " + raised.message;
}
