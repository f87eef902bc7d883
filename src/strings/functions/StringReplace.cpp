/*
 * Replaces occurrences of one classic string in another and joins lists of strings. The four
 * replace functions normally meet in Replaced, where Rebuilt scans the text once, collects the
 * matches in a SpanList, and then copies gaps and replacements into one allocation of the exact
 * size. ReplaceAllB leaves that path when the replacement calls for an encoding other than the
 * text's; RebuiltConverted then converts piece by piece into a growing buffer. Join walks its
 * items to settle the encoding, to measure and to copy, which is why its getter has to answer
 * alike on repeated calls.
 */
#include "strings/functions/StringReplace.h"

#include <cstring>

#include "core/containers/GrowableBytes.h"
#include "core/containers/SimpleVector.h"
#include "core/exceptions/Assert.h"
#include "core/memory/SmallBlocks.h"
#include "strings/encodings/EncodingConversion.h"
#include "strings/functions/StringFields.h"
#include "strings/textrules/TextSearch.h"

namespace {

MORVstring Borrowed(const StringRecord* s) { return MORVstring(const_cast<StringRecord*>(s)); }

MORVstring InEncoding(TextEncodingCode e, const StringRecord* s) {
  MORVstring converted = Borrowed(s);
  if (converted.IsEmpty() || converted.Encoding() == e) return converted;
  return ConvertStringEncoding(e, converted);
}

// Calls visit(offset, length) for every occurrence the scanner finds, or only
// the first; gives how many there were.
template <typename Visit>
uint32_t EachOccurrence(DelimiterScanner& scanner, bool all, Visit visit) {
  uint32_t count = 0;
  for (size_t offset, length; scanner.Next(&offset, &length);) {
    visit(offset, length);
    ++count;
    if (!all) break;
  }
  return count;
}

// Short pieces, the usual ones, are copied inline without a byte loop: four
// bytes at a time with the last four placed flush with the end (overlapping
// what came before); one to three bytes as the first, middle and last byte,
// which overlap as needed.
inline uint8_t* CopyPiece(uint8_t* out, const uint8_t* bytes, size_t n) {
  if (n > 16) return static_cast<uint8_t*>(memcpy(out, bytes, n)) + n;
  // For n = 1 the three indexes are all 0, for n = 2 they are 0, 1 and 1, and for n = 3 they are
  // 0, 1 and 2.
  if (n < 4) {
    if (n == 0) return out;
    const uint8_t first = bytes[0], middle = bytes[n / 2], last = bytes[n - 1];
    out[0] = first;
    out[n / 2] = middle;
    out[n - 1] = last;
    return out + n;
  }
  uint32_t word;
  // The loop stops short of the last word, which the copy after it handles. With n = 10 it copies
  // at 0 and 4 and the tail goes to 6, rewriting bytes 6 and 7; with n = 4 it does not run.
  for (size_t i = 0; i + 4 < n; i += 4) {
    memcpy(&word, bytes + i, 4);
    memcpy(out + i, &word, 4);
  }
  memcpy(&word, bytes + n - 4, 4);
  memcpy(out + n - 4, &word, 4);
  return out + n;
}

struct Span {
  uint32_t offset;
  uint32_t length;
};

// The occurrences found, in blocks that never move: the first lives in the
// object, later ones come from the small-block lists, so collecting costs no
// copying and, once warm, no heap call.
class SpanList {
 public:
  SpanList() = default;
  // Copying is off because last_ can point at the object's own first_, and two lists sharing a
  // chain would free its blocks twice.
  SpanList(const SpanList&) = delete;
  SpanList& operator=(const SpanList&) = delete;
  ~SpanList() {
    // The walk starts at first_.next because first_ is a member, not a small block; next is read
    // before its chunk is freed.
    for (Chunk* chunk = first_.next; chunk;) {
      Chunk* next = chunk->next;
      SmallBlockFree(chunk);
      chunk = next;
    }
  }

  bool Append(size_t offset, size_t length) {
    if (last_->count == kPerChunk) {
      auto* chunk = static_cast<Chunk*>(SmallBlockAlloc(sizeof(Chunk)));
      if (!chunk) return false;
      // The block is raw memory, so the fields that Append and Each rely on are set by hand before
      // it is linked in.
      chunk->next = nullptr;
      chunk->count = 0;
      last_ = last_->next = chunk;
    }
    last_->spans[last_->count++] = {static_cast<uint32_t>(offset), static_cast<uint32_t>(length)};
    return true;
  }

  template <typename Visit>
  void Each(Visit visit) const {
    for (const Chunk* chunk = &first_; chunk; chunk = chunk->next)
      for (uint32_t i = 0; i < chunk->count; ++i) visit(chunk->spans[i]);
  }

 private:
  // Eight bytes are set aside for next and count; the static_assert below stops the build if a
  // chunk would outgrow the largest small block.
  static constexpr uint32_t kPerChunk = (kSmallBlockLargest - 8) / sizeof(Span);
  struct Chunk {
    Chunk* next;
    uint32_t count;
    Span spans[kPerChunk];
  };
  static_assert(sizeof(Chunk) <= kSmallBlockLargest);

  Chunk first_{nullptr, 0, {}};
  Chunk* last_ = &first_;
};

// s with the occurrences of find replaced, in one allocation after one
// search. *found tells whether find occurs.
MORVstring Rebuilt(const MORVstring& s, const StringRecord* find, bool exact, bool all,
                   const MORVstring& replacement, TextEncodingCode encoding, bool* found) {
  *found = false;
  if (s.IsEmpty() || RecordIsEmpty(find)) return MORVstring();
  DelimiterScanner scanner(s.Record(), find, exact);
  SpanList spans;
  // Signed 64-bit, so that growing and shrinking replacements both add up without wrapping: two
  // 3-byte matches replaced by 5 bytes each in a 10-byte text give 10 + 2 + 2 = 14.
  int64_t total = s.ByteLength();
  int64_t with = replacement.ByteLength();
  bool complete = true;
  *found = EachOccurrence(scanner, all, [&](size_t offset, size_t length) {
    // After a failed Append no more spans are stored, though the scan runs on; complete then keeps
    // the partial list from being used.
    complete = complete && spans.Append(offset, length);
    total += with - static_cast<int64_t>(length);
  }) > 0;
  if (!*found || !complete || total <= 0 || total > UINT32_MAX) return MORVstring();
  MORVstring result = MORVstring::FromBytes(nullptr, static_cast<uint32_t>(total), encoding);
  if (result.IsEmpty()) return result;
  uint8_t* out = result.Record()->Text();
  const uint8_t* text = s.DataPtr();
  const uint8_t* withBytes = replacement.DataPtr();
  const size_t withLength = replacement.ByteLength();
  size_t from = 0;
  // With text "a,b", find "," and replacement "; " the total is 4: the gap "a" goes out, then ";
  // ", and from becomes 2, so the tail copy adds "b".
  spans.Each([&](const Span& span) {
    out = CopyPiece(out, text + from, span.offset - from);
    out = CopyPiece(out, withBytes, withLength);
    from = span.offset + span.length;
  });
  CopyPiece(out, text + from, s.ByteLength() - from);
  return result;
}

// Whether find occurs in s at all.
bool Occurs(StringRecord* s, const StringRecord* find, bool exact) {
  if (RecordIsEmpty(s) || RecordIsEmpty(find)) return false;
  DelimiterScanner scanner(s, find, exact);
  size_t offset, length;
  return scanner.Next(&offset, &length);
}

// s itself, or nil for the empty string.
StringRecord* Unchanged(StringRecord* s) { return RecordIsEmpty(s) ? nullptr : StringRetain(s); }

StringRecord* Replaced(StringRecord* s, const StringRecord* find, const StringRecord* replacement,
                       bool exact, bool all) {
  MORVstring text = Borrowed(s);
  MORVstring with = exact && !all ? Borrowed(replacement) : InEncoding(text.Encoding(), replacement);
  bool found = false;
  MORVstring result = Rebuilt(text, find, exact, all, with, text.Encoding(), &found);
  // The flag decides, not an empty result: a text that matched as a whole and was replaced by
  // nothing must not come back as s.
  return found ? result.Detach() : Unchanged(s);
}

// Pieces converted one by one where the replacement's encoding wins.
MORVstring RebuiltConverted(const MORVstring& s, const StringRecord* find,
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
  // Offsets count bytes of s before conversion, so the search runs on s itself and a piece is
  // converted only once it is cut out.
  DelimiterScanner scanner(s.Record(), find, true);
  EachOccurrence(scanner, true, [&](size_t offset, size_t length) {
    appendPiece(offset);
    out.Append(converted.DataPtr(), converted.ByteLength());
    from = offset + length;
  });
  appendPiece(s.ByteLength());
  if (out.Failed()) return MORVstring();
  return MORVstring::FromBytes(out.Data(), static_cast<uint32_t>(out.Length()), encoding);
}

// An empty kept means that the item is used as the getter gives it. Join tests for this both when
// measuring and when copying, so the two passes agree on sizes.
struct JoinedItem {
  MORVstring kept;  // the item converted to the result's encoding, when it had to be
};

// The separator's encoding is just the starting value: a non-empty item 0 replaces it, later
// non-empty items are merged in, and empty items have no say. Adopt takes over the count that the
// getter hands out.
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
  return Replaced(s, find, replacement, false, false);
}

StringRecord* ReplaceAll(StringRecord* s, const StringRecord* find,
                         const StringRecord* replacement) {
  return Replaced(s, find, replacement, false, true);
}

StringRecord* ReplaceB(StringRecord* s, const StringRecord* find, const StringRecord* replacement) {
  return Replaced(s, find, replacement, true, false);
}

StringRecord* ReplaceAllB(StringRecord* s, const StringRecord* find,
                          const StringRecord* replacement) {
  MORVstring text(s), with = Borrowed(replacement);
  TextEncodingCode e = with.IsEmpty() ? text.Encoding()
                                      : CommonEncodingOf(text.Encoding(), with.Encoding(), true);
  if (e == text.Encoding()) return Replaced(s, find, replacement, true, true);
  // Asked first so that a text without a match comes back as s itself, not as a copy in the common
  // encoding.
  if (!Occurs(s, find, true)) return Unchanged(s);
  return RebuiltConverted(text, find, with, e).Detach();
}

StringRecord* RecordArrayItem(void* records, int32_t index) {
  return StringRetain(static_cast<StringRecord**>(records)[index]);
}

StringRecord* Join(JoinItemGetter getter, void* data, int32_t last, const StringRecord* separator) {
  if (!data || last < 0) return nullptr;
  // A single item goes straight to the caller with the getter's count, without separator or
  // conversion.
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
  // There is one separator fewer than there are items: items of 2, 3 and 4 bytes with a 2-byte
  // separator give 9 + 2 * 2 = 13.
  total += static_cast<uint64_t>(sep.ByteLength()) * static_cast<uint64_t>(last);
  if (total == 0 || total > UINT32_MAX) return nullptr;
  MORVstring result = MORVstring::FromBytes(nullptr, static_cast<uint32_t>(total), e);
  if (result.IsEmpty()) return nullptr;
  uint8_t* out = result.Record()->Text();
  uint8_t* end = out + total;
  for (int32_t i = 0; i <= last; ++i) {
    MORVstring item = kept[static_cast<uint32_t>(i)].kept;
    if (item.IsEmpty()) item = MORVstring::Adopt(getter(data, i));
    // Copies are cut to the room left, so a getter that gives a longer string this time cannot
    // push the write past end; a shorter total fails the check after the loop.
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
