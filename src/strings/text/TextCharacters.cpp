/*
 * Cuts and trims text, with an ICU character break iterator turning character positions into
 * UTF-16 offsets. The exported functions check positions and counts against the character count
 * and raise for bad ones, then call the Text functions, which quietly shorten or return the empty
 * Text instead. Trimming goes by code point and needs no iterator. A character may span several
 * code points, so offsets, code points and characters must not be mixed.
 */
#include "strings/text/TextCharacters.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"

namespace {

const UChar* AsUChars(const uint16_t* units) { return reinterpret_cast<const UChar*>(units); }

Text CopyUnits(const uint16_t* units, uint32_t count, int32_t characterCount) {
  TextBuffer* copy = NewTextBuffer(count, characterCount);
  if (!copy) return Text();
  for (uint32_t i = 0; i < count; ++i) copy->data[i] = units[i];
  return Text::Adopt(copy);
}

// Tests the code point that starts at unit i and reports its width in units: 2 for a surrogate
// pair, else 1. An unpaired surrogate is tested as it stands.
bool IsWhiteSpaceAt(const uint16_t* units, uint32_t length, uint32_t i, uint32_t* width) {
  UChar32 code = units[i];
  *width = 1;
  if (U16_IS_LEAD(code) && i + 1 < length && U16_IS_TRAIL(units[i + 1])) {
    code = U16_GET_SUPPLEMENTARY(code, units[i + 1]);
    *width = 2;
  }
  return u_isUWhiteSpace(code);
}

int32_t CharactersOf(TextBuffer* text) { return TextCharacterCount(text); }

TextBuffer* RaiseOutOfBounds() {
  RaiseOutOfBoundsException();
  return nullptr;
}

}  // namespace

CharacterBreaks::CharacterBreaks(const Text& text, const char* icuLocale) {
  UErrorCode status = U_ZERO_ERROR;
  // ICU reads the units in place, so the text must outlive this object.
  UBreakIterator* it = ubrk_open(UBRK_CHARACTER, icuLocale, AsUChars(text.Units()),
                                 static_cast<int32_t>(text.Length()), &status);
  // On failure iterator_ stays null, which Ok() reports; check it before stepping.
  if (U_FAILURE(status)) {
    ubrk_close(it);
    return;
  }
  iterator_ = it;
}

CharacterBreaks::~CharacterBreaks() { ubrk_close(iterator_); }

int32_t CharacterBreaks::First() { return ubrk_first(iterator_); }

int32_t CharacterBreaks::Next() {
  int32_t boundary = ubrk_next(iterator_);
  return boundary == UBRK_DONE ? -1 : boundary;
}

int32_t CharacterBreaks::Current() const { return ubrk_current(iterator_); }

int32_t CharacterBreaks::Advance(int32_t count) {
  int32_t boundary = Current();
  // A count of 0 returns the current boundary without moving, and the first -1 ends the loop.
  for (int32_t i = 0; i < count && boundary >= 0; ++i) boundary = Next();
  return boundary;
}

Text TextSubstring(const Text& text, int32_t start, int32_t count, const char* icuLocale) {
  if (text.IsEmpty()) return Text();
  auto characters = static_cast<uint32_t>(CharactersOf(text.Buffer()));
  // The unsigned comparison also turns away a negative start: -1 becomes 4294967295.
  if (static_cast<uint32_t>(start) >= characters || count == 0) return Text();
  CharacterBreaks breaks(text, icuLocale);
  if (!QV_CHECK_TEXT(breaks.Ok(), "U_SUCCESS(errorCode)")) return Text();
  breaks.First();
  int32_t from = breaks.Advance(start);
  if (from < 0) return Text();
  // With a negative count the loop below does not run: the copy reaches the end of the text, and
  // taken stays 0, which marks the new buffer as not counted yet.
  int32_t to = static_cast<int32_t>(text.Length());
  int32_t taken = 0;
  // For "e", U+0301, "x" with start 0 and count 1, the boundaries are 0, 2 and 3, so to becomes 2
  // and two units are copied as one character. If the text ends early, to keeps the last boundary
  // and taken the number of characters really found.
  for (; count > 0 && taken < count; ++taken) {
    int32_t next = breaks.Next();
    if (next < 0) break;
    to = next;
  }
  return CopyUnits(text.Units() + from, static_cast<uint32_t>(to - from), taken);
}

Text TextLeftCharacters(const Text& text, int32_t n) { return TextSubstring(text, 0, n, nullptr); }

Text TextRightCharacters(const Text& text, int32_t n) {
  int32_t characters = CharactersOf(text.Buffer());
  if (n <= 0) return Text();
  // The whole text is wanted, so it is returned without a new buffer or a break iterator.
  if (n >= characters) return text;
  return TextSubstring(text, characters - n, n, nullptr);
}

Text TextTrimStart(const Text& text) {
  const uint16_t* units = text.Units();
  uint32_t length = text.Length();
  uint32_t i = 0;
  uint32_t width = 1;
  while (i < length && IsWhiteSpaceAt(units, length, i, &width)) i += width;
  // If everything was white space, the count is 0 and CopyUnits gives the empty Text.
  return CopyUnits(units + i, length - i, 0);
}

Text TextTrimEnd(const Text& text) {
  const uint16_t* units = text.Units();
  uint32_t end = text.Length();
  while (end > 0) {
    uint32_t i = end - 1;
    // Going backwards, a trail surrogate is joined with the lead before it so that a pair is
    // tested as one code point.
    if (U16_IS_TRAIL(units[i]) && i > 0 && U16_IS_LEAD(units[i - 1])) --i;
    uint32_t width = 1;
    if (!IsWhiteSpaceAt(units, end, i, &width)) break;
    end = i;
  }
  return CopyUnits(units, end, 0);
}

QV_EXPORT TextBuffer* RuntimeTextLeft(TextBuffer* buffer, int32_t count) {
  Text text(buffer);
  if (count < 0 || count > CharactersOf(buffer)) return RaiseOutOfBounds();
  return TextLeftCharacters(text, count).Detach();
}

QV_EXPORT TextBuffer* RuntimeTextRight(TextBuffer* buffer, int32_t count) {
  Text text(buffer);
  if (count < 0 || count > CharactersOf(buffer)) return RaiseOutOfBounds();
  return TextRightCharacters(text, count).Detach();
}

QV_EXPORT TextBuffer* RuntimeTextMid2(TextBuffer* buffer, int32_t start) {
  Text text(buffer);
  // A start equal to the character count is allowed and gives the empty Text: with 5 characters, 5
  // passes and 6 raises.
  if (start < 0 || start > CharactersOf(buffer)) return RaiseOutOfBounds();
  return TextSubstring(text, start, -1, nullptr).Detach();
}

QV_EXPORT TextBuffer* RuntimeTextMid3(TextBuffer* buffer, int32_t start, int32_t count) {
  Text text(buffer);
  // The sum is taken in 64 bits, since 1 + 2147483647 would overflow int32_t and slip past the
  // check.
  if (start < 0 || count < 0 || int64_t{start} + count > CharactersOf(buffer)) {
    return RaiseOutOfBounds();
  }
  return TextSubstring(text, start, count, nullptr).Detach();
}

QV_EXPORT TextBuffer* RuntimeTextLTrim(TextBuffer* text) { return TextTrimStart(Text(text)).Detach(); }
QV_EXPORT TextBuffer* RuntimeTextRTrim(TextBuffer* text) { return TextTrimEnd(Text(text)).Detach(); }
QV_EXPORT TextBuffer* RuntimeTextTrim(TextBuffer* text) { return TextTrimBoth(Text(text)).Detach(); }

QV_EXPORT TextBuffer* RuntimeTextFromUnicodePoint(uint32_t codePoint) {
  if (codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint)) return nullptr;
  uint16_t units[2];
  uint32_t count = 0;
  // Writes one unit up to U+FFFF and two above it: U+1F600 becomes D83D DE00 and count 2, still
  // one character.
  U16_APPEND_UNSAFE(units, count, codePoint);
  TextBuffer* copy = NewTextBuffer(count, 1);
  if (!copy) return nullptr;
  for (uint32_t i = 0; i < count; ++i) copy->data[i] = units[i];
  return copy;
}

QV_EXPORT uint32_t RuntimeGetUnicodePoint(TextBuffer* buffer) {
  Text text(buffer);
  if (text.IsEmpty()) return 0;
  const uint16_t* units = text.Units();
  uint32_t i = 0;
  UChar32 code;
  // Joins a lead surrogate with a trail after it; an unpaired one is returned as its own value.
  U16_NEXT(units, i, text.Length(), code);
  return static_cast<uint32_t>(code);
}
