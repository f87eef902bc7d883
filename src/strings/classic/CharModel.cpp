#include "strings/classic/CharModel.h"

#include "strings/encodings/CodePageTables.h"
#include "strings/encodings/DoubleByteText.h"
#include "strings/encodings/Utf8.h"

CharModel CharModelOf(TextEncodingCode encoding, bool undeterminedAsSystem) {
  if (encoding == kEncodingUTF8) return {CharForm::Utf8, nullptr};
  if (IsUtf16Code(encoding)) return {CharForm::Utf16, nullptr};
  if (IsUtf32Code(encoding)) return {CharForm::Utf32, nullptr};
  if (encoding == kEncodingASCII || (encoding == kEncodingUndetermined && !undeterminedAsSystem))
    return {CharForm::SingleByte, nullptr};
  const uint8_t* lead = DoubleByteLeadTable(encoding);
  return {lead ? CharForm::DoubleByte : CharForm::SingleByte, lead};
}

size_t CharModel::SkipChars(const uint8_t* text, size_t length, size_t offset, int64_t n) const {
  if (n <= 0) return offset < length ? offset : length;
  switch (form) {
    case CharForm::Utf8: {
      const uint8_t* p = text + (offset < length ? offset : length);
      Utf8AdvanceChars(p, text + length, n);
      return static_cast<size_t>(p - text);
    }
    case CharForm::DoubleByte: return DbcsSkipChars(text, length, leadTable, offset, n);
    default: {
      uint64_t width = form == CharForm::Utf16 ? 2 : form == CharForm::Utf32 ? 4 : 1;
      uint64_t end = offset + width * static_cast<uint64_t>(n);
      return end < length ? static_cast<size_t>(end) : length;
    }
  }
}

size_t CharModel::CountChars(const uint8_t* text, size_t length) const {
  switch (form) {
    case CharForm::Utf8: return Utf8CountChars(text, length);
    case CharForm::Utf16: return length / 2;
    case CharForm::Utf32: return length / 4;
    case CharForm::DoubleByte: return DbcsCountChars(text, length, leadTable);
    default: return length;
  }
}
