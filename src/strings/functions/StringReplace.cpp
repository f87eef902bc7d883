#include "strings/functions/StringReplace.h"

#include <cstring>

#include "core/exceptions/Assert.h"
#include "core/containers/SimpleVector.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/classic/GrowableBytes.h"
#include "strings/functions/StringFields.h"
#include "strings/text/TextSearch.h"

namespace {

MORVstring Borrowed(const StringRecord* s) { return MORVstring(const_cast<StringRecord*>(s)); }

MORVstring InEncoding(TextEncodingCode e, const StringRecord* s) {
  MORVstring converted = Borrowed(s);
  if (converted.IsEmpty() || converted.Encoding() == e) return converted;
  return ConvertStringEncoding(e, converted);
}

struct Span {
  size_t offset;
  size_t length;
};

// Every occurrence found by the scanner, or only the first.
void CollectSpans(DelimiterScanner& scanner, bool all, SimpleVector<Span>& spans) {
  Span span;
  while (scanner.Next(&span.offset, &span.length)) {
    if (!spans.Append(span) || !all) return;
  }
}

// One allocation: the pieces of s between the spans, each span replaced.
MORVstring Rebuilt(const MORVstring& s, const SimpleVector<Span>& spans,
                   const MORVstring& replacement, TextEncodingCode encoding) {
  int64_t total = s.ByteLength();
  for (uint32_t i = 0; i < spans.Count(); ++i)
    total += static_cast<int64_t>(replacement.ByteLength()) - static_cast<int64_t>(spans[i].length);
  if (total <= 0 || total > UINT32_MAX) return MORVstring();
  MORVstring result = MORVstring::FromBytes(nullptr, static_cast<uint32_t>(total), encoding);
  if (result.IsEmpty()) return result;
  uint8_t* out = result.Record()->Text();
  const uint8_t* text = s.DataPtr();
  size_t from = 0;
  for (uint32_t i = 0; i < spans.Count(); ++i) {
    memcpy(out, text + from, spans[i].offset - from);
    out += spans[i].offset - from;
    memcpy(out, replacement.DataPtr(), replacement.ByteLength());
    out += replacement.ByteLength();
    from = spans[i].offset + spans[i].length;
  }
  memcpy(out, text + from, s.ByteLength() - from);
  return result;
}

// The occurrences to replace; none when s goes back as it is.
void SpansToReplace(StringRecord* s, const StringRecord* find, bool exact, bool all,
                    SimpleVector<Span>& spans) {
  if (RecordIsEmpty(s) || RecordIsEmpty(find)) return;
  DelimiterScanner scanner(s, find, exact);
  CollectSpans(scanner, all, spans);
}

// s itself, or nil for the empty string.
StringRecord* Unchanged(StringRecord* s) { return RecordIsEmpty(s) ? nullptr : StringRetain(s); }

StringRecord* Replaced(StringRecord* s, const StringRecord* find, const StringRecord* replacement,
                       bool all) {
  SimpleVector<Span> spans;
  SpansToReplace(s, find, false, all, spans);
  if (spans.Count() == 0) return Unchanged(s);
  MORVstring text(s);
  return Rebuilt(text, spans, InEncoding(text.Encoding(), replacement), text.Encoding()).Detach();
}

// Pieces converted one by one where the replacement's encoding wins.
MORVstring RebuiltConverted(const MORVstring& s, const SimpleVector<Span>& spans,
                            const MORVstring& replacement, TextEncodingCode encoding) {
  MORVstring converted = InEncoding(encoding, replacement.Record());
  GrowableBytes out;
  size_t from = 0;
  auto appendPiece = [&](size_t to) {
    MORVstring piece = MORVstring::FromBytes(s.DataPtr() + from, static_cast<uint32_t>(to - from),
                                             s.Encoding());
    piece = InEncoding(encoding, piece.Record());
    out.Append(piece.DataPtr(), piece.ByteLength());
  };
  for (uint32_t i = 0; i < spans.Count(); ++i) {
    appendPiece(spans[i].offset);
    out.Append(converted.DataPtr(), converted.ByteLength());
    from = spans[i].offset + spans[i].length;
  }
  appendPiece(s.ByteLength());
  if (out.Failed()) return MORVstring();
  return MORVstring::FromBytes(out.Data(), static_cast<uint32_t>(out.Length()), encoding);
}

struct JoinedItem {
  MORVstring kept;  // the item converted to the result's encoding, when it had to be
};

TextEncodingCode JoinEncoding(JoinItemGetter getter, void* data, int32_t last,
                              const StringRecord* separator) {
  TextEncodingCode e = RecordIsEmpty(separator) ? kEncodingASCII : separator->mEncoding;
  for (int32_t i = 0; i <= last; ++i) {
    MORVstring item = MORVstring::Adopt(getter(data, i));
    if (item.IsEmpty()) continue;
    e = i == 0 ? item.Encoding() : CommonEncodingOf(e, item.Encoding(), true);
  }
  return e;
}

}  // namespace

StringRecord* Replace(StringRecord* s, const StringRecord* find, const StringRecord* replacement) {
  return Replaced(s, find, replacement, false);
}

StringRecord* ReplaceAll(StringRecord* s, const StringRecord* find,
                         const StringRecord* replacement) {
  return Replaced(s, find, replacement, true);
}

StringRecord* ReplaceB(StringRecord* s, const StringRecord* find, const StringRecord* replacement) {
  SimpleVector<Span> spans;
  SpansToReplace(s, find, true, false, spans);
  if (spans.Count() == 0) return Unchanged(s);
  MORVstring text(s);
  return Rebuilt(text, spans, Borrowed(replacement), text.Encoding()).Detach();
}

StringRecord* ReplaceAllB(StringRecord* s, const StringRecord* find,
                          const StringRecord* replacement) {
  SimpleVector<Span> spans;
  SpansToReplace(s, find, true, true, spans);
  if (spans.Count() == 0) return Unchanged(s);
  MORVstring text(s), with = Borrowed(replacement);
  TextEncodingCode e = with.IsEmpty() ? text.Encoding()
                                      : CommonEncodingOf(text.Encoding(), with.Encoding(), true);
  if (e == text.Encoding()) return Rebuilt(text, spans, InEncoding(e, replacement), e).Detach();
  return RebuiltConverted(text, spans, with, e).Detach();
}

StringRecord* RecordArrayItem(void* records, int32_t index) {
  return StringRetain(static_cast<StringRecord**>(records)[index]);
}

StringRecord* Join(JoinItemGetter getter, void* data, int32_t last, const StringRecord* separator) {
  if (!data || last < 0) return nullptr;
  if (last == 0) return getter(data, 0);
  TextEncodingCode e = JoinEncoding(getter, data, last, separator);
  SimpleVector<JoinedItem> kept;
  if (!kept.SetCapacity(static_cast<uint32_t>(last) + 1)) return nullptr;
  uint64_t total = 0;
  for (int32_t i = 0; i <= last; ++i) {
    MORVstring item = MORVstring::Adopt(getter(data, i));
    JoinedItem* slot = kept.At(static_cast<uint32_t>(i));
    if (item.Encoding() != e && !item.IsEmpty()) slot->kept = InEncoding(e, item.Record());
    total += slot->kept.IsEmpty() ? item.ByteLength() : slot->kept.ByteLength();
  }
  MORVstring sep = InEncoding(e, separator);
  total += static_cast<uint64_t>(sep.ByteLength()) * static_cast<uint64_t>(last);
  if (total == 0 || total > UINT32_MAX) return nullptr;
  MORVstring result = MORVstring::FromBytes(nullptr, static_cast<uint32_t>(total), e);
  if (result.IsEmpty()) return nullptr;
  uint8_t* out = result.Record()->Text();
  uint8_t* end = out + total;
  for (int32_t i = 0; i <= last; ++i) {
    MORVstring item = kept[static_cast<uint32_t>(i)].kept;
    if (item.IsEmpty()) item = MORVstring::Adopt(getter(data, i));
    size_t n = item.ByteLength() < static_cast<size_t>(end - out) ? item.ByteLength() : end - out;
    memcpy(out, item.DataPtr(), n);
    out += n;
    if (i == last) break;
    n = sep.ByteLength() < static_cast<size_t>(end - out) ? sep.ByteLength() : end - out;
    memcpy(out, sep.DataPtr(), n);
    out += n;
  }
  QV_CHECK_TEXT(out == end, "ptr - buffer == totalLen");
  return result.Detach();
}
