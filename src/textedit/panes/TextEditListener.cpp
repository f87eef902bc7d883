#include "textedit/panes/TextEditListener.h"

#include "strings/encodings/EncodingConversion.h"

bool TextEditListener::KeyDown(RichEditPane* pane, MORVstring key, int32_t scanCode, int32_t reserved) {
  MORVstring converted = ConvertStringEncoding(kEncodingMacRoman, key);
  int32_t code = converted.IsEmpty() ? 0 : static_cast<int8_t>(converted.DataPtr()[0]);
  return KeyDownChar(pane, code, scanCode, reserved);
}
