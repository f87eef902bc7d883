/*
 * Keeps file types in a singly linked list and answers questions about names, type lists and
 * dialog filters from it. A type list is split by NextListField, and each field is looked up by
 * record name through NamedAs. Extensions inside a record are walked by ForEachPiece instead,
 * which also reports a trailing empty piece. Registration order matters, as the earliest record
 * wins a name lookup or a tie in score. Spans only point into Strings, so those must outlive each
 * call.
 */
#include "files/filetypes/FileTypeRegistry.h"

#include <new>

#include "core/exceptions/Assert.h"

namespace {

constexpr uint8_t kSeparator = ';';

template <typename Unit>
Unit FoldAscii(Unit c) {
  // Only A to Z change, so the bytes of non-ASCII characters must match exactly.
  return c >= 'A' && c <= 'Z' ? Unit(c + ('a' - 'A')) : c;
}

template <typename Unit>
bool SameNoCase(const Unit* a, const Unit* b, uint32_t n) {
  for (uint32_t i = 0; i < n; ++i)
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  return true;
}

bool SpanEqualsNoCase(TextSpan a, TextSpan b) {
  // Lengths are compared first because SameNoCase reads n units from both sides.
  return a.length == b.length && SameNoCase(a.data, b.data, a.length);
}

bool NamedAs(const FileTypeRecord& record, TextSpan name) {
  return SpanEqualsNoCase(SpanOf(record.mName), name);
}

// Calls visit(piece) for every ";"-separated piece, empty ones included (a
// trailing ";" gives a last empty piece), until it answers false.
template <typename Unit, typename Visit>
void ForEachPiece(const Unit* text, uint32_t length, Visit visit) {
  uint32_t start = 0;
  // Runs one step past the text so that its end closes the last piece: "a;b;" gives "a", "b" and
  // "".
  for (uint32_t i = 0; i <= length; ++i) {
    if (i < length && text[i] != kSeparator) continue;
    if (!visit(text + start, i - start)) return;
    start = i + 1;
  }
}

bool AppendSpan(GrowableBytes* out, TextSpan text) {
  out->Append(text.data, text.length);
  return !out->Failed();
}

// "*.txt;*.text" as the display text shows it: "*.txt; *.text".
void AppendSpacedPattern(GrowableBytes* out, const GrowableBytes& pattern) {
  for (size_t i = 0; i < pattern.Length(); ++i) {
    out->Append(pattern.Data()[i]);
    if (pattern.Data()[i] == kSeparator) out->Append(' ');
  }
}

// The field's pattern from every record of that name.
void CollectPattern(const FileTypeRegistry& registry, TextSpan field, GrowableBytes* pattern,
                    MORVstring* defaultExtension) {
  // Records sharing a name add up: ".txt;.text" in one and ".md" in another give
  // "*.txt;*.text;*.md" with default extension "txt".
  for (const FileTypeRecord* r = registry.First(); r; r = r->mNext) {
    if (!NamedAs(*r, field)) continue;
    if (r->mExtensions.IsEmpty()) {
      TextSpan type = SpanOf(r->mMacType);
      bool anyType = type.length == 0 ||
                     (type.length >= 4 && SameNoCase(type.data, reinterpret_cast<const uint8_t*>("????"), 4));
      // The catch-all is added only while the pattern is empty, so it never follows extensions
      // already collected.
      if (anyType && pattern->Length() == 0) pattern->Append("*.*");
      continue;
    }
    TextSpan extensions = SpanOf(r->mExtensions);
    ForEachPiece(extensions.data, extensions.length, [&](const uint8_t* item, uint32_t n) {
      if (n == 0) return true;
      if (pattern->Length() == 0) {
        pattern->Append('*');
        // Only a piece that opens the pattern sets this, and without its dot.
        if (item[0] == '.') *defaultExtension = MORVstring::FromBytes(item + 1, n - 1, kEncodingUTF8);
      } else {
        pattern->Append(";*");
      }
      pattern->Append(item, n);
      return true;
    });
  }
}

bool IsBlank(uint8_t c) { return c == ' ' || c == '\t'; }

}  // namespace

FileTypeRegistry::~FileTypeRegistry() {
  while (head_) {
    // The successor is read before the record holding it is deleted.
    FileTypeRecord* next = head_->mNext;
    delete head_;
    head_ = next;
  }
}

bool FileTypeRegistry::Register(const MORVstring& name, const MORVstring& macCreator,
                                const MORVstring& macType, const MORVstring& extensions) {
  FileTypeRecord* record = new (std::nothrow) FileTypeRecord;
  if (!record) return false;
  record->mName = name;
  record->mMacCreator = macCreator;
  record->mMacType = macType;
  record->mExtensions = extensions;
  // Walks the links rather than the records, so an empty list needs no case of its own: last then
  // still points at head_.
  FileTypeRecord** last = &head_;
  while (*last) last = &(*last)->mNext;
  *last = record;
  return true;
}

void FileTypeRegistry::Deregister(const MORVstring& name) {
  for (FileTypeRecord** link = &head_; *link; link = &(*link)->mNext) {
    if (!NamedAs(**link, SpanOf(name))) continue;
    // link is the pointer that leads to the record, be it head_ or some mNext, so unlinking is the
    // same for both. A second record of that name stays registered.
    FileTypeRecord* found = *link;
    *link = found->mNext;
    delete found;
    return;
  }
}

bool NextListField(TextSpan list, uint32_t* position, TextSpan* field) {
  if (!list.data || *position >= list.length) return false;
  // For "A;;B" the calls yield "A", "" and "B", leaving the position at 2, 3 and 4; an empty field
  // in the middle counts, which keeps list positions aligned.
  uint32_t end = *position;
  while (end < list.length && list.data[end] != kSeparator) ++end;
  *field = {list.data + *position, end - *position};
  *position = end < list.length ? end + 1 : list.length;
  return true;
}

bool EndsWithNoCase(TextSpan text, TextSpan suffix) {
  // Keeps the subtraction below from wrapping when the suffix is longer than the text.
  if (suffix.length > text.length) return false;
  return SameNoCase(text.data + (text.length - suffix.length), suffix.data, suffix.length);
}

int32_t FileTypeMatchName(const FileTypeRecord& record, TextSpan name) {
  if (record.mExtensions.IsEmpty()) return 1;
  int32_t score = 0;
  TextSpan extensions = SpanOf(record.mExtensions);
  ForEachPiece(extensions.data, extensions.length, [&](const uint8_t* piece, uint32_t n) {
    if (EndsWithNoCase(name, {piece, n})) score = 3;
    // Returning false ends the walk at the first extension that fits.
    return score == 0;
  });
  return score;
}

const FileTypeRecord* BestFileType(const FileTypeRegistry& registry, TextSpan name) {
  const FileTypeRecord* best = nullptr;
  int32_t bestScore = 0;
  for (const FileTypeRecord* r = registry.First(); r; r = r->mNext) {
    int32_t score = FileTypeMatchName(*r, name);
    // Strictly greater keeps the earlier record on a tie. A record that fits by extension scores 3
    // and so beats an accept-any record with 1, even one registered before it.
    if (score > bestScore) {
      best = r;
      bestScore = score;
    }
  }
  return best;
}

bool FileTypeListMatches(const FileTypeRegistry& registry, TextSpan list, TextSpan name,
                         uint32_t code) {
  uint32_t position = 0;
  TextSpan field;
  while (NextListField(list, &position, &field)) {
    for (const FileTypeRecord* r = registry.First(); r; r = r->mNext)
      if (NamedAs(*r, field) && FileTypeMatchName(*r, name) != 0) return true;
    // A field that matched by name has returned already; one of four bytes gets a second chance as
    // a type code, compared with case.
    if (field.length != 4) continue;
    if (SameNoCase(field.data, reinterpret_cast<const uint8_t*>("????"), 4)) return true;
    if (FourCharCodeOfBytes(field.data, 4, 0) == code) return true;
  }
  return false;
}

void FileTypeListFromNames(const FileTypeRegistry& registry,
                           SimpleVector<const FileTypeRecord*>* outTypeList, TextSpan list) {
  if (!QV_CHECK_TEXT(outTypeList, "outTypeList")) return;
  outTypeList->SetCapacity(0);
  uint32_t position = 0;
  TextSpan field;
  while (NextListField(list, &position, &field)) {
    const FileTypeRecord* found = registry.First();
    while (found && !NamedAs(*found, field)) found = found->mNext;
    // found is null for an unknown name and is appended all the same, since skipping it would
    // shift the later entries.
    outTypeList->Append(found);
  }
}

bool BuildFileDialogFilter(const FileTypeRegistry& registry, TextSpan list, GrowableBytes* filter,
                           MORVstring* defaultExtension) {
  if (list.length == 0 || list.data[list.length - 1] == 0) return AppendSpan(filter, list);
  uint32_t position = 0;
  TextSpan field;
  while (NextListField(list, &position, &field)) {
    // Field "Text" with pattern "*.txt;*.text" becomes "Text (*.txt; *.text)", NUL,
    // "*.txt;*.text", NUL. The spaces go into the display text alone.
    GrowableBytes pattern;
    CollectPattern(registry, field, &pattern, defaultExtension);
    filter->Append(field.data, field.length);
    filter->Append(" (");
    AppendSpacedPattern(filter, pattern);
    filter->Append(')');
    filter->Append(uint8_t(0));
    filter->Append(pattern.Data(), pattern.Length());
    filter->Append(uint8_t(0));
    // The pattern ends with this turn of the loop, so its failure has to be caught here; the
    // filter is asked once at the end.
    if (pattern.Failed()) return false;
  }
  filter->Append(uint8_t(0));
  filter->Append(uint8_t(0));
  return !filter->Failed();
}

MORVstring FileTypePrimaryExtension(const FileTypeRecord& record) {
  uint32_t position = 0;
  TextSpan first;
  if (!NextListField(SpanOf(record.mExtensions), &position, &first)) return MORVstring();
  // For " .jpg , .jpeg;.png" the first field is " .jpg , .jpeg"; the comma cuts it to " .jpg ",
  // the blanks go, then the dot, leaving "jpg".
  uint32_t end = 0;
  while (end < first.length && first.data[end] != ',') ++end;
  uint32_t start = 0;
  while (start < end && IsBlank(first.data[start])) ++start;
  while (end > start && IsBlank(first.data[end - 1])) --end;
  if (start < end && first.data[start] == '.') ++start;
  return MORVstring::FromBytes(first.data + start, end - start, kEncodingUTF8);
}

bool ApplyFileExtension(char16_t* name, uint32_t* length, uint32_t maxLength,
                        const char16_t* accepted, uint32_t acceptedLength,
                        const char16_t* extension, uint32_t extensionLength) {
  if (extensionLength == 0) return false;
  bool hasAccepted = false;
  ForEachPiece(accepted, acceptedLength, [&](const char16_t* item, uint32_t n) {
    // The length test guarantees a unit before the extension, where the dot must be: "a.txt" with
    // "txt" looks at index 1.
    hasAccepted = n != 0 && *length > n && name[*length - n - 1] == u'.' &&
                  SameNoCase(name + (*length - n), item, n);
    return !hasAccepted;
  });
  // Counts the dot as well. The test below ensures added is at most maxLength, so the later
  // subtraction cannot wrap.
  uint32_t added = extensionLength + 1;
  // A name that could not hold even the new extension is left alone.
  if (hasAccepted || added > maxLength) return false;
  // Stops before index 0, so a leading dot does not start an extension: ".profile" becomes
  // ".profile.txt". Only the last dot found is cut at.
  for (uint32_t i = *length; i-- > 1;) {
    if (name[i] != u'.') continue;
    *length = i;
    break;
  }
  // With maxLength 12 and extension "txt", added is 4 and the stem keeps at most 8 units.
  if (*length >= maxLength - added) {
    *length = maxLength - added;
    // Never keep half of a surrogate pair.
    if (*length && name[*length - 1] >= 0xD800 && name[*length - 1] < 0xDC00) --*length;
  }
  name[(*length)++] = u'.';
  for (uint32_t i = 0; i < extensionLength; ++i) name[(*length)++] = extension[i];
  return true;
}

uint32_t FourCharCodeOfBytes(const uint8_t* bytes, uint32_t length, uint8_t pad) {
  uint32_t code = 0;
  // "TEXT" gives 0x54455854, and "AB" with pad 0 gives 0x41420000.
  for (uint32_t i = 0; i < 4; ++i) code = code << 8 | (i < length ? bytes[i] : pad);
  return code;
}
