// The platform's code-page data and converters, for native builds that join
// or compare texts of different encodings: Shift-JIS has its real lead bytes,
// and texts are joined in UTF-8, decoded by their Unicode form or byte by byte
// (Latin-1, a double-byte character becoming "?", as the system replaces
// what it cannot convert). They stand for the platform, not for code under
// test, so their loops are not traced.
#include <vector>

#include "FuzzInput.h"

#include "strings/classic/CharModel.h"
#include "strings/encodings/CodePageTables.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/encodings/UnicodeForms.h"
#include "strings/encodings/Utf8.h"

namespace {

struct LeadBytes {
  uint8_t shiftJis[256] = {};
  LeadBytes() {
    for (int b = 0x81; b <= 0xFC; ++b) shiftJis[b] = b <= 0x9F || b >= 0xE0;
  }
};
const LeadBytes kLeadBytes;

bool BigEndian(TextEncodingCode code) { return code == kEncodingUTF16BE || code == kEncodingUTF32BE; }

FUZZ_UNTRACED std::vector<uint32_t> CodePoints(const MORVstring& s) {
  std::vector<uint32_t> codes;
  codes.reserve(s.ByteLength());
  const uint8_t* p = s.DataPtr();
  const size_t length = s.ByteLength();
  CharModel model = CharModelOf(s.Encoding(), false);
  for (size_t at = 0; at < length;) {
    size_t next = model.SkipChars(p, length, at, 1);
    size_t width = next - at;
    uint32_t code = p[at];
    if (model.form == CharForm::Utf8) code = Utf8DecodeAt(p + at, p + next);
    if (model.form == CharForm::Utf16 || model.form == CharForm::Utf32) {
      uint8_t unit[4] = {};
      for (size_t i = 0; i < width; ++i) unit[i] = p[at + (BigEndian(s.Encoding()) ? width - 1 - i : i)];
      code = width == 2 ? ReadUnit16(unit, 2) : ReadUnit32(unit, width);
    }
    if (model.form == CharForm::DoubleByte && width == 2) code = '?';
    codes.push_back(code);
    at = next > at ? next : length;
  }
  return codes;
}

FUZZ_UNTRACED MORVstring AsUtf8(const MORVstring& s) {
  if (s.IsEmpty() || s.Encoding() == kEncodingUTF8) return s;
  std::vector<uint8_t> bytes;
  bytes.reserve(4 * s.ByteLength());
  for (uint32_t code : CodePoints(s)) {
    uint8_t out[5];
    size_t n = Utf8Encode(code < 0x110000 ? code : 0xFFFD, out);
    bytes.insert(bytes.end(), out, out + n);
  }
  return MORVstring::FromBytes(bytes.data(), static_cast<uint32_t>(bytes.size()), kEncodingUTF8);
}

}  // namespace

const uint8_t* DoubleByteLeadTable(TextEncodingCode encoding) {
  return encoding == kEncodingShiftJIS ? kLeadBytes.shiftJis : nullptr;
}

TextEncodingCode SystemTextEncoding() { return kEncodingUTF8; }

MORVstring ConvertStringEncoding(TextEncodingCode destination, MORVstring s) {
  if (destination == kEncodingUTF8) return AsUtf8(s);
  return s;
}

TextEncodingCode MakeCommonEncoding(MORVstring& a, MORVstring& b) {
  a = AsUtf8(a);
  b = AsUtf8(b);
  return kEncodingUTF8;
}
