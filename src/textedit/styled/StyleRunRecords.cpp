#include "textedit/styled/StyleRunRecords.h"

#include <new>

#include "core/exceptions/Assert.h"
#include "strings/classic/CharModel.h"
#include "strings/classic/StringDerivations.h"
#include "textedit/styled/RunText.h"

namespace {

// Positions and lengths as the records keep them.
int32_t Clamped(int64_t value) {
  return value < 0 ? 0 : value > INT32_MAX ? INT32_MAX : static_cast<int32_t>(value);
}

bool IsPiece(const StyleRunRecord& record) { return !record.whole.IsEmpty(); }

// The bytes of the record's text: its own, or its piece of a longer one.
struct TextBytes {
  MORVstring text;
  size_t from;
  size_t to;
};

TextBytes BytesOf(const StyleRunRecord& record) {
  if (IsPiece(record)) return {record.whole, record.pieceFrom, record.pieceTo};
  return {record.run.text, 0, record.run.text.ByteLength()};
}

void KeepPiece(StyleRunRecord* record, const TextBytes& text, size_t from, size_t to) {
  record->run.text = MORVstring();
  record->whole = from < to ? text.text : MORVstring();
  record->pieceFrom = static_cast<uint32_t>(from);
  record->pieceTo = static_cast<uint32_t>(to);
}

// The piece becomes the record's own text.
void MakeText(StyleRunRecord* record) {
  if (!IsPiece(*record)) return;
  const MORVstring& whole = record->whole;
  uint32_t bytes = record->pieceTo - record->pieceFrom;
  record->run.text = bytes == whole.ByteLength()
                         ? whole
                         : MORVstring::FromBytes(whole.DataPtr() + record->pieceFrom, bytes, whole.Encoding());
  record->whole = MORVstring();
}

// Pieces of one text that meet join without copying.
void AppendText(StyleRunRecord* to, StyleRunRecord* from) {
  if (IsPiece(*to) && IsPiece(*from) && to->whole.Record() == from->whole.Record() && to->pieceTo == from->pieceFrom) {
    to->pieceTo = from->pieceTo;
    return;
  }
  MakeText(to);
  MakeText(from);
  StringAppend(to->run.text, from->run.text);
}

}  // namespace

const StyleRunRecord& StyleRunRecords::Record(int32_t index) const {
  MakeText(records_[index]);
  return *records_[index];
}

StyleRunRecords::StyleRunRecords() { InsertRecord(0, StyleRunValue(), 0, 0); }

StyleRunRecords::~StyleRunRecords() {
  for (int32_t i = RecordCount() - 1; i >= 0; --i) delete records_[i];
}

int64_t StyleRunRecords::EndOf(int32_t index) const {
  const StyleRunRecord& r = *records_[index];
  return int64_t(r.start) + r.length;
}

bool StyleRunRecords::InsertRecord(int32_t index, const StyleRunValue& run, int64_t start, int64_t length) {
  StyleRunRecord* record = new (std::nothrow) StyleRunRecord;
  if (!QV_CHECK(record)) return false;
  record->run = run;
  record->start = Clamped(start);
  record->length = Clamped(length);
  if (records_.InsertAt(static_cast<uint32_t>(index), record)) return true;
  delete record;
  return false;
}

void StyleRunRecords::RecomputeStartsFrom(int32_t index) {
  for (int32_t i = index < 0 ? 0 : index; i < RecordCount(); ++i) records_[i]->start = i ? Clamped(EndOf(i - 1)) : 0;
}

void StyleRunRecords::Normalize() {
  uint32_t count = records_.Count();
  if (count < 2) return;
  // Survivors are packed at the front; the last one kept is compared with
  // each record that follows. An empty survivor goes as soon as another record
  // follows it, and the one before it is then compared with that record, so
  // an empty run between equal neighbours does not keep them apart.
  uint32_t kept = 0;
  for (uint32_t i = 0; i < count; ++i) {
    StyleRunRecord* next = records_[i];
    while (kept > 0 && records_[kept - 1]->length == 0) delete records_[--kept];
    StyleRunRecord* top = kept > 0 ? records_[kept - 1] : nullptr;
    if (top && SameStyle(top->run, next->run)) {
      top->length = Clamped(int64_t(top->length) + next->length);
      AppendText(top, next);
      delete next;
      continue;
    }
    records_[kept++] = next;
  }
  // Nor does an empty last run stay behind runs that hold the text.
  if (kept > 1 && records_[kept - 1]->length == 0) delete records_[--kept];
  records_.Truncate(kept);
}

RecordSpan StyleRunRecords::Find(int64_t start, int64_t length) const {
  if (start < 0 || length < 0) return {0, -1};
  const int64_t end = start + length;
  const int32_t near = NearRecordHolding(start, end);
  if (near >= 0) return {near, near};
  const RecordSpan span = SearchRecords(start, end);
  if (span.first <= span.last) hint_ = span.first;
  return span;
}

// Edits tend to follow one another through the text, so the record the
// last search began at and the two after it (where a cut leaves the rest)
// are tried first: a range that lies in one of them, neither starting on
// its end nor empty on its start, where a neighbour could also hold it, is
// that record's alone.
int32_t StyleRunRecords::NearRecordHolding(int64_t start, int64_t end) const {
  const int32_t n = RecordCount();
  for (int32_t i = hint_ < n ? hint_ : 0; i < n && i <= hint_ + 2; ++i) {
    const int64_t recordStart = records_[i]->start, recordEnd = EndOf(i);
    if (recordStart > start) return -1;
    if (start < recordEnd && end <= recordEnd && (recordStart < start || start < end)) {
      hint_ = i;
      return i;
    }
  }
  return -1;
}

RecordSpan StyleRunRecords::SearchRecords(int64_t start, int64_t end) const {
  const int32_t n = RecordCount();
  // Starts and ends both rise through the records, so each bound is a
  // binary search: the first record ending at or after a position, and the
  // last starting at or before one.
  auto firstEndingFrom = [&](int64_t position) {
    int32_t low = 0, high = n;
    while (low < high) {
      int32_t mid = low + (high - low) / 2;
      if (EndOf(mid) < position) low = mid + 1; else high = mid;
    }
    return low;
  };
  const int32_t holdsStart = firstEndingFrom(start);
  if (holdsStart == n) return {0, n - 1};
  int32_t low = holdsStart, high = n;
  while (low < high) {
    int32_t mid = low + (high - low) / 2;
    if (records_[mid]->start <= start) low = mid + 1; else high = mid;
  }
  const int32_t lastHoldingStart = low - 1;
  const int32_t holdsEnd = firstEndingFrom(end);
  if (holdsEnd == n) return {lastHoldingStart, n - 1};
  return {lastHoldingStart < holdsEnd ? lastHoldingStart : holdsEnd, holdsEnd};
}

bool StyleRunRecords::SplitForRange(int32_t* index, int32_t* last, int64_t from, int64_t to) {
  StyleRunRecord* record = records_[*index];
  const int64_t start = record->start, end = EndOf(*index);
  const bool left = from > start, right = to < end;
  // Offsets into the record's own text: the pieces join to the whole text
  // whatever its length says. Both outer pieces are cut from the run as it
  // was, before the middle one takes the new value.
  const TextBytes text = BytesOf(*record);
  const CharModel model = CharModelOf(text.text.Encoding(), false);
  const uint8_t* bytes = text.text.DataPtr();
  const int64_t cutChars = left ? from - start : 0;
  const size_t cut = left ? model.SkipChars(bytes, text.to, text.from, cutChars) : text.from;
  const size_t stop = right ? model.SkipChars(bytes, text.to, cut, to - start - cutChars) : text.to;
  if (left) {
    if (!InsertRecord(*index, record->run, start, from - start)) return false;
    KeepPiece(records_[*index], text, text.from, cut);
    ++*index, ++*last;
  }
  if (right) {
    if (!InsertRecord(*index + 1, record->run, to, end - to)) return false;
    KeepPiece(records_[*index + 1], text, stop, text.to);
    ++*last;
  }
  KeepPiece(record, text, cut, stop);
  record->start = Clamped(start + cutChars);
  record->length = Clamped((right ? to : end) - (start + cutChars));
  record->alignment = 0;
  return true;
}

void StyleRunRecords::SetAttribute(int32_t start, int32_t length, const StyleChange& change) {
  if (!IsKnownAttribute(change.attribute)) {
    AssertFailed(__FILE__, __LINE__, "false", "Trying to set a range with an unknown attribute.", "");
    return;
  }
  const RecordSpan span = Find(start, length);
  const int64_t from = start, to = int64_t(start) + length;
  int32_t last = span.last;
  for (int32_t i = span.first; i <= last; ++i) {
    StyleRunRecord* record = records_[i];
    if (RunHasValue(record->run, change)) continue;
    const int64_t recordStart = record->start, recordEnd = EndOf(i);
    // A range that starts at the record's end or beyond holds none of its
    // characters.
    bool whole = from <= recordStart && to >= recordEnd;
    if (!whole && from >= recordEnd) continue;
    const bool right = to < recordEnd;
    if (!whole && !SplitForRange(&i, &last, from, to)) return;
    ApplyChange(records_[i]->run, change);
    if (!whole && right) ++i;
  }
}

template <typename T, typename Read, typename Same>
T StyleRunRecords::MixedValue(int32_t start, int32_t length, Read read, Same same, T mixedAnswer, bool* mixed) {
  Normalize();
  bool ignored;
  if (!mixed) mixed = &ignored;
  *mixed = false;
  const RecordSpan span = Find(start, length);
  if (span.first > span.last) return T();
  T value = read(records_[span.first]->run);
  for (int32_t i = span.first + 1; i <= span.last; ++i) {
    if (same(read(records_[i]->run), value)) continue;
    *mixed = true;
    return mixedAnswer;
  }
  return value;
}

uint8_t StyleRunRecords::GetFlag(int32_t start, int32_t length, int32_t attribute, bool* mixed) {
  if (attribute != kAttributeBold && attribute != kAttributeItalic && attribute != kAttributeUnderline) {
    AssertFailed(__FILE__, __LINE__, "false", "Trying to get a boolean range on a non-boolean attribute", "");
    if (mixed) *mixed = false;
    return 0;
  }
  return MixedValue<uint8_t>(
      start, length, [attribute](const StyleRunValue& run) { return RunFlag(run, attribute); },
      [](uint8_t a, uint8_t b) { return a == b; }, 1, mixed);
}

float StyleRunRecords::GetSize(int32_t start, int32_t length, bool* mixed) {
  return MixedValue<float>(
      start, length, [](const StyleRunValue& run) { return run.size; }, [](float a, float b) { return a == b; },
      -1.0f, mixed);
}

uint32_t StyleRunRecords::GetColor(int32_t start, int32_t length, bool* mixed) {
  return MixedValue<uint32_t>(
      start, length, [](const StyleRunValue& run) { return run.color; },
      [](uint32_t a, uint32_t b) { return a == b; }, 0xFFFFFFFFu, mixed);
}

MORVstring StyleRunRecords::GetFont(int32_t start, int32_t length, bool* mixed) {
  return MixedValue<MORVstring>(
      start, length, [](const StyleRunValue& run) { return run.font; }, SameFont, MORVstring(), mixed);
}

int32_t StyleRunRecords::GetAlignment(int32_t start, int32_t length) {
  Normalize();
  const RecordSpan span = Find(start, length);
  return span.first > span.last ? 0 : records_[span.first]->alignment;
}

void StyleRunRecords::SetAlignment(int32_t start, int32_t length, int32_t code) {
  Normalize();
  const RecordSpan span = Find(start, length);
  for (int32_t i = span.first; i <= span.last; ++i) records_[i]->alignment = code;
}

MORVstring StyleRunRecords::WholeText() {
  Normalize();
  MORVstring text;
  for (int32_t i = 0; i < RecordCount(); ++i) {
    MakeText(records_[i]);
    StringAppend(text, records_[i]->run.text);
  }
  return text;
}

int32_t StyleRunRecords::RunCount() {
  Normalize();
  return RecordCount();
}

const StyleRunValue* StyleRunRecords::Run(int32_t index) {
  Normalize();
  if (index < 0 || index >= RecordCount()) return nullptr;
  MakeText(records_[index]);
  return &records_[index]->run;
}

bool StyleRunRecords::RangeOfRun(int32_t index, int32_t* start, int32_t* length) {
  Normalize();
  if (index < 0 || index >= RecordCount()) return false;
  *start = records_[index]->start;
  *length = records_[index]->length;
  return true;
}

bool StyleRunRecords::InsertRun(int32_t index, const StyleRunValue& run) {
  Normalize();
  const int32_t n = RecordCount();
  if (index < 0 || index > n) return false;
  const int64_t start = index < n ? records_[index]->start : n ? EndOf(n - 1) : 0;
  if (InsertRecord(index, run, start, RunTextChars(run.text))) RecomputeStartsFrom(index + 1);
  return true;
}

void StyleRunRecords::AppendRun(const StyleRunValue& run) {
  const int32_t n = RecordCount();
  InsertRecord(n, run, n ? EndOf(n - 1) : 0, RunTextChars(run.text));
}

bool StyleRunRecords::RemoveRun(int32_t index) {
  Normalize();
  if (index < 0 || index >= RecordCount()) return false;
  delete records_[index];
  records_.RemoveAt(static_cast<uint32_t>(index));
  RecomputeStartsFrom(index);
  return true;
}
