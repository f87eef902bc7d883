#pragma once
// The in-memory styled text's runs: plain C++ over SimpleVector, so that it
// also builds natively for fuzzing.
#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "textedit/styled/StyleRunValue.h"

// One run with its place in the text and the alignment of its paragraph.
// The first record starts at 0 and each one starts where the one before it
// ends. A run cut from another keeps bytes [pieceFrom, pieceTo) of that
// run's text in `whole` until its own text is asked for, so that a cut
// copies nothing; run.text is then empty.
struct StyleRunRecord {
  StyleRunValue run;
  int32_t start = 0;
  int32_t length = 0;  // characters
  int32_t alignment = 0;
  MORVstring whole;
  uint32_t pieceFrom = 0;
  uint32_t pieceTo = 0;
};

// Indexes of the records a range touches; first > last when it touches none.
struct RecordSpan {
  int32_t first;
  int32_t last;
};

class StyleRunRecords {
 public:
  // One empty run.
  StyleRunRecords();
  ~StyleRunRecords();
  StyleRunRecords(const StyleRunRecords&) = delete;
  StyleRunRecords& operator=(const StyleRunRecords&) = delete;

  // Runs are merged lazily, once, before the next read: empty runs go while
  // any run holds characters (a text without any keeps its last run), equal
  // neighbours join.
  void Normalize();

  // As they stand, without normalizing, their texts made: for checks and
  // tests.
  int32_t RecordCount() const { return static_cast<int32_t>(records_.Count()); }
  const StyleRunRecord& Record(int32_t index) const;
  // The records of [start, start + length]: the record holding the start
  // (the later of two on a boundary, unless the earlier also holds the end)
  // and the one holding the end; past the text, from the first or to the last.
  RecordSpan Find(int64_t start, int64_t length) const;

  // Splits the records at the range's ends where they differ from the value
  // and sets it on the records between; no characters, no change.
  void SetAttribute(int32_t start, int32_t length, const StyleChange& change);

  // Over the records of a range, after normalizing: the common value and
  // *mixed false, or the mixed answer (true for a flag, -1 for a size,
  // 0xFFFFFFFF for a colour, the empty String for a font) and *mixed true.
  // A range that touches no record gives the neutral value.
  uint8_t GetFlag(int32_t start, int32_t length, int32_t attribute, bool* mixed);
  float GetSize(int32_t start, int32_t length, bool* mixed);
  uint32_t GetColor(int32_t start, int32_t length, bool* mixed);
  MORVstring GetFont(int32_t start, int32_t length, bool* mixed);

  // The first touched record's alignment, 0 for none; or every touched
  // record gets the code.
  int32_t GetAlignment(int32_t start, int32_t length);
  void SetAlignment(int32_t start, int32_t length, int32_t code);

  // The runs' texts joined, encodings converted where they differ.
  MORVstring WholeText();

  // Run indexes are those of the normalized records; an index outside them
  // answers nil or false and changes nothing. Inserting at the count appends.
  int32_t RunCount();
  const StyleRunValue* Run(int32_t index);
  bool RangeOfRun(int32_t index, int32_t* start, int32_t* length);
  bool InsertRun(int32_t index, const StyleRunValue& run);
  void AppendRun(const StyleRunValue& run);
  bool RemoveRun(int32_t index);

 private:
  int64_t EndOf(int32_t index) const;
  // The record near the last search's that alone holds [start, end], or -1.
  int32_t NearRecordHolding(int64_t start, int64_t end) const;
  RecordSpan SearchRecords(int64_t start, int64_t end) const;
  bool InsertRecord(int32_t index, const StyleRunValue& run, int64_t start, int64_t length);
  void RecomputeStartsFrom(int32_t index);
  // Splits record *index where the range [from, to) leaves some of its
  // characters out, moving *index and *last past the pieces inserted; the
  // record left at *index is the part inside the range.
  bool SplitForRange(int32_t* index, int32_t* last, int64_t from, int64_t to);
  template <typename T, typename Read, typename Same>
  T MixedValue(int32_t start, int32_t length, Read read, Same same, T mixedAnswer, bool* mixed);

  SimpleVector<StyleRunRecord*> records_;
  mutable int32_t hint_ = 0;  // where the last search began
};
