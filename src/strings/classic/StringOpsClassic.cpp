/*
 * Carries out the string operations on records of differing encodings. The character functions get
 * a CharModel for the record's encoding, turn character positions into byte offsets with it and
 * leave the cutting to ByteRange; the byte functions do without a model. ByteRange shares the
 * record if the range covers it and copies otherwise. Strings leave through Detach or
 * StringRetain, so the caller gets one count either way.
 */
#include "strings/classic/StringOpsClassic.h"

#include <cstring>
#include <new>

#include "strings/classic/CharModel.h"
#include "strings/classic/ClassicCharIterator.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/encodings/UnicodeForms.h"
#include "strings/encodings/Utf8.h"

namespace {

// Bytes [from, to) of s: s itself (one more count) when that is all of it.
StringRecord* ByteRange(StringRecord* s, size_t from, size_t to) {
  // An empty range gives null. When from is above 0, to must not pass the length, because the copy
  // below does not cut it.
  if (RecordIsEmpty(s) || from >= to) return nullptr;
  if (from == 0 && to >= s->length) return StringRetain(s);
  return MORVstring::FromBytes(s->Text() + from, static_cast<uint32_t>(to - from), s->mEncoding)
      .Detach();
}

// MidFrom, Asc and CharStart have undetermined text treated as the system encoding; Len, Mid, Left
// and Right do not.
CharModel ModelOf(const StringRecord* s, bool undeterminedAsSystem = false) {
  return CharModelOf(RecordEncoding(s), undeterminedAsSystem);
}

// Returns 0 for the other forms, so a caller that multiplies by it has to put 1 in its place for
// single bytes, as Right does.
size_t FixedWidth(CharForm form) {
  return form == CharForm::Utf16 ? 2 : form == CharForm::Utf32 ? 4 : 0;
}

bool StartsWithLead(const StringRecord* s, const CharModel& model) {
  // The form is tested first because other forms may have no lead table. The length test lets Asc
  // read the second byte.
  return model.form == CharForm::DoubleByte && s->length >= 2 && model.leadTable[s->Text()[0]];
}

}  // namespace

StringOps* GetStringOps() {
  // Made on the first call and not deleted, so it can still be used while static objects are
  // destroyed at exit.
  static StringOps* ops = new (std::nothrow) StringOpsClassic;
  return ops;
}

StringRecord* StringOpsClassic::NewString(const void* bytes, TextEncodingCode encoding,
                                          int32_t length) {
  if (length < 0) {
    if (!bytes) return nullptr;
    // Counts up to the first zero byte; text with zeros inside needs its length given.
    length = static_cast<int32_t>(std::strlen(static_cast<const char*>(bytes)));
  }
  return MORVstring::FromBytes(bytes, length, encoding).Detach();
}

StringRecord* StringOpsClassic::Retain(StringRecord* s) { return StringRetain(s); }

void StringOpsClassic::Release(StringRecord* s) { StringRelease(s); }

int32_t StringOpsClassic::Len(const StringRecord* s) {
  if (RecordIsEmpty(s)) return 0;
  return static_cast<int32_t>(ModelOf(s).CountChars(s->Text(), s->length));
}

int32_t StringOpsClassic::LenB(const StringRecord* s) { return RecordLength(s); }

const uint8_t* StringOpsClassic::Data(const StringRecord* s) { return s ? s->Text() : nullptr; }

StringRecord* StringOpsClassic::Mid(StringRecord* s, int32_t start, int32_t count) {
  int64_t first = start, n = count;
  if (n < 1 || RecordIsEmpty(s)) return nullptr;
  // Positions before the first character use up part of the count: start -1 with count 4 becomes
  // start 1 with count 2.
  if (first < 1) n += first - 1, first = 1;
  CharModel model = ModelOf(s);
  size_t from = model.SkipChars(s->Text(), s->length, 0, first - 1);
  // The second walk goes on from where the first stopped, so the text before it is not walked
  // twice.
  return ByteRange(s, from, model.SkipChars(s->Text(), s->length, from, n));
}

StringRecord* StringOpsClassic::MidB(StringRecord* s, int32_t start, int32_t count) {
  if (RecordIsEmpty(s)) return nullptr;
  int64_t first = start, n = count, length = s->length;
  if (first < 1) n += first - 1, first = 1;
  if (n < 1 || first > length) return nullptr;
  // Start 8 with count 5 in 10 bytes leaves 3, which is the range from offset 7 up to 10.
  if (n > length - first + 1) n = length - first + 1;
  return ByteRange(s, first - 1, first - 1 + n);
}

StringRecord* StringOpsClassic::Left(StringRecord* s, int32_t n) {
  if (n < 1 || RecordIsEmpty(s)) return nullptr;
  return ByteRange(s, 0, ModelOf(s).SkipChars(s->Text(), s->length, 0, n));
}

StringRecord* StringOpsClassic::Right(StringRecord* s, int32_t n) {
  if (n < 1 || RecordIsEmpty(s)) return nullptr;
  CharModel model = ModelOf(s);
  size_t length = s->length;
  if (model.form == CharForm::Utf8) {
    const uint8_t* p = s->Text() + length;
    // UTF-8 can be walked backwards, since continuation bytes are recognisable, so the front of
    // the text need not be read. The call moves p itself.
    Utf8RetreatChars(p, s->Text(), n);
    return ByteRange(s, p - s->Text(), length);
  }
  if (model.form == CharForm::DoubleByte) {
    // A trail byte may have the value of a lead byte, so characters are counted from the front.
    // For the last 3 of 7 the first 4 are skipped.
    size_t chars = model.CountChars(s->Text(), length);
    if (size_t(n) >= chars) return StringRetain(s);
    return ByteRange(s, model.SkipChars(s->Text(), length, 0, chars - n), length);
  }
  // Taken in 64 bits because a large n times 4 would overflow 32. In 10 bytes of UTF-16 the last 3
  // characters take 6 bytes and start at offset 4.
  uint64_t bytes = uint64_t(n) * (FixedWidth(model.form) ? FixedWidth(model.form) : 1);
  return ByteRange(s, bytes >= length ? 0 : length - bytes, length);
}

StringRecord* StringOpsClassic::MidFrom(StringRecord* s, int32_t start) {
  if (RecordIsEmpty(s)) return nullptr;
  int64_t skipped = start > 1 ? int64_t(start) - 1 : 0;
  CharModel model = ModelOf(s, true);
  return ByteRange(s, model.SkipChars(s->Text(), s->length, 0, skipped), s->length);
}

StringRecord* StringOpsClassic::Chr(int32_t code, TextEncodingCode encoding) {
  if (code < 0) return nullptr;
  uint8_t bytes[5];
  size_t n = Utf8Encode(static_cast<uint32_t>(code), bytes);
  // The code is first made as ASCII or UTF-8 and converted only if another encoding is asked for;
  // asking for the undetermined encoding takes it as it is.
  MORVstring s = MORVstring::FromBytes(bytes, static_cast<uint32_t>(n),
                                       code < 0x80 ? kEncodingASCII : kEncodingUTF8);
  if (encoding != kEncodingUndetermined && encoding != s.Encoding())
    s = ConvertStringEncoding(encoding, s);
  return s.Detach();
}

StringRecord* StringOpsClassic::ChrB(int32_t byte) {
  // Only the low eight bits count: 321 gives byte 65.
  uint8_t low = static_cast<uint8_t>(byte);
  return MORVstring::FromBytes(&low, 1, kEncodingUndetermined).Detach();
}

int32_t StringOpsClassic::Asc(const StringRecord* s) {
  if (RecordIsEmpty(s)) return 0;
  const uint8_t* text = s->Text();
  CharModel model = ModelOf(s, true);
  switch (model.form) {
    case CharForm::Utf8: return static_cast<int32_t>(Utf8DecodeAt(text, text + s->length));
    case CharForm::Utf16: return static_cast<int32_t>(ReadUnit16(text, s->length));
    case CharForm::Utf32: return static_cast<int32_t>(ReadUnit32(text, s->length));
    // A pair such as 0x81 0x40 gives 129 * 256 + 64 = 33088. A lead byte with nothing after it
    // gives its own value.
    default: return StartsWithLead(s, model) ? text[0] * 256 + text[1] : text[0];
  }
}

int32_t StringOpsClassic::AscB(const StringRecord* s) {
  return RecordIsEmpty(s) ? 0 : s->Text()[0];
}

int32_t StringOpsClassic::AscAt(StringRecord* s, int32_t position) {
  // Mid returns a string with a count for its caller; adopting it lets the handle release it after
  // the code is read. No character at the position gives 0.
  MORVstring character = MORVstring::Adopt(Mid(s, position, 1));
  return Asc(character.Record());
}

int32_t StringOpsClassic::CharStart(const StringRecord* s, int32_t offset) {
  if (!s) return 0;
  TextEncodingCode encoding = s->mEncoding;
  if (encoding == kEncodingMacRoman || encoding == kEncodingASCII) return offset;
  CharModel model = ModelOf(s, true);
  // Rounds down to the start of the unit: offset 5 becomes 4 here, and 7 becomes 4 in UTF-32.
  if (model.form == CharForm::Utf16) return offset & ~1;
  if (model.form == CharForm::Utf32) return offset & ~3;
  // Offset 0 already starts a character, and offsets outside the text come back unchanged.
  if (offset < 1 || uint32_t(offset) >= s->length) return offset;
  const uint8_t* text = s->Text();
  if (model.form == CharForm::Utf8) {
    // Steps back over continuation bytes: in C3 A9 offset 1 gives 0. Offset 0 counts as a start
    // without being looked at.
    for (int32_t i = offset; i >= 1; --i)
      if (!IsUtf8Continuation(text[i])) return i;
    return 0;
  }
  if (model.form == CharForm::DoubleByte && model.leadTable[text[offset - 1]]) return offset - 1;
  return offset;
}

int32_t StringOpsClassic::CopyBytes(StringRecord* s, void* destination, int32_t size,
                                    TextEncodingCode encoding) {
  uint8_t* out = static_cast<uint8_t*>(destination);
  size_t room = size > 0 ? size_t(size) : 0;
  MORVstring text(s);
  if (!text.IsEmpty() && encoding != kEncodingUndetermined && encoding != text.Encoding())
    text = ConvertStringEncoding(encoding, text);
  size_t length = text.ByteLength();
  // The full converted length, whatever size says; StringToWString measures its buffer this way.
  if (!out) return static_cast<int32_t>(length);
  // Six bytes into a size of 4 copy 4, with no zero after them; into a size of 10 they are
  // followed by 4 zeros, and the result is still 6.
  size_t copied = length < room ? length : room;
  std::memcpy(out, text.DataPtr(), copied);
  std::memset(out + copied, 0, room - copied);
  return static_cast<int32_t>(copied);
}

StringCharIterator* StringOpsClassic::NewCharIterator(const StringRecord* s, int32_t start,
                                                      int32_t count) {
  auto* iterator = new (std::nothrow) ClassicCharIterator;
  if (iterator) iterator->Init(s, start, count);
  return iterator;
}

bool StringOpsClassic::IsEmpty(const StringRecord* s) { return RecordIsEmpty(s); }

const uint8_t* StringOpsClassic::DataIfEncoding(const StringRecord* s, TextEncodingCode encoding,
                                                int32_t* outLength) {
  // A null string leaves outLength as it was, so callers that read it afterwards must set it
  // beforehand.
  if (!s) return nullptr;
  bool matches = s->mEncoding == encoding;
  if (outLength) *outLength = matches ? static_cast<int32_t>(s->length) : 0;
  return matches ? s->Text() : nullptr;
}
