/*
 * Carries the styled-text interface over to the run records. A range setter packs its value into a
 * StyleChange, which SetAttribute applies to the records in the range. Runs cross this layer as
 * runtime objects: unpacked into a StyleRunValue on the way in, built anew on the way out. The
 * records answer a bad index with false or nil, and it is here that this becomes an out-of-bounds
 * exception.
 */
#include "textedit/styled/StyledTextBaseImp.h"

#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "textedit/styled/StyledTextObjects.h"

void StyledTextBaseImp::SetFlag(int32_t start, int32_t length, int32_t attribute, bool value) {
  StyleChange change{attribute};
  // The bool is stored as 0 or 1, so flags set here compare equal as bytes when runs are tested
  // for merging.
  change.flag = value;
  records_.SetAttribute(start, length, change);
}

void StyledTextBaseImp::SetBold(int32_t start, int32_t length, bool value) {
  SetFlag(start, length, kAttributeBold, value);
}
void StyledTextBaseImp::SetItalic(int32_t start, int32_t length, bool value) {
  SetFlag(start, length, kAttributeItalic, value);
}
void StyledTextBaseImp::SetUnderline(int32_t start, int32_t length, bool value) {
  SetFlag(start, length, kAttributeUnderline, value);
}

void StyledTextBaseImp::SetFont(int32_t start, int32_t length, MORVstring font) {
  StyleChange change{kAttributeFont};
  // The cast is a move: the parameter is this call's own string and is not used again.
  change.font = static_cast<MORVstring&&>(font);
  records_.SetAttribute(start, length, change);
}

void StyledTextBaseImp::SetSize(int32_t start, int32_t length, float size) {
  StyleChange change{kAttributeSize};
  change.size = size;
  records_.SetAttribute(start, length, change);
}

void StyledTextBaseImp::SetColor(int32_t start, int32_t length, uint32_t color) {
  StyleChange change{kAttributeColor};
  change.color = color;
  records_.SetAttribute(start, length, change);
}

bool StyledTextBaseImp::GetBold(int32_t start, int32_t length, bool* mixed) {
  return records_.GetFlag(start, length, kAttributeBold, mixed);
}
bool StyledTextBaseImp::GetItalic(int32_t start, int32_t length, bool* mixed) {
  return records_.GetFlag(start, length, kAttributeItalic, mixed);
}
bool StyledTextBaseImp::GetUnderline(int32_t start, int32_t length, bool* mixed) {
  return records_.GetFlag(start, length, kAttributeUnderline, mixed);
}
MORVstring StyledTextBaseImp::GetFont(int32_t start, int32_t length, bool* mixed) {
  return records_.GetFont(start, length, mixed);
}
float StyledTextBaseImp::GetSize(int32_t start, int32_t length, bool* mixed) {
  return records_.GetSize(start, length, mixed);
}
uint32_t StyledTextBaseImp::GetColor(int32_t start, int32_t length, bool* mixed) {
  return records_.GetColor(start, length, mixed);
}

int32_t StyledTextBaseImp::RunCount() { return records_.RunCount(); }

RuntimeObject* StyledTextBaseImp::Run(int32_t index) {
  // The pointer leads into the record itself, so it is used at once, before another call can merge
  // or remove runs.
  const StyleRunValue* run = records_.Run(index);
  if (!run) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  return NewStyleRunObject(*run);
}

void StyledTextBaseImp::InsertRun(RuntimeObject* run, int32_t index) {
  if (!QV_CHECK_TEXT(run, "sr")) return;
  // The index counts merged runs and may equal their number: with 3 runs, 0 to 3 are accepted and
  // 4 raises.
  if (!records_.InsertRun(index, StyleRunValueOf(run))) RaiseOutOfBoundsException();
}

void StyledTextBaseImp::AppendRun(RuntimeObject* run) {
  if (!QV_CHECK_TEXT(run, "sr")) return;
  // Unlike InsertRun this needs no index and does not merge first, so a series of appends leaves
  // the merging to the next read.
  records_.AppendRun(StyleRunValueOf(run));
}

// Removing the only run leaves no records at all, not the single empty run a new text starts with;
// range getters then give their neutral values.
void StyledTextBaseImp::RemoveRun(int32_t index) {
  if (!records_.RemoveRun(index)) RaiseOutOfBoundsException();
}

RuntimeObject* StyledTextBaseImp::RangeOfRun(int32_t index) {
  int32_t start = 0, length = 0;
  if (!records_.RangeOfRun(index, &start, &length)) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  return NewRangeObject(start, length);
}

int32_t StyledTextBaseImp::GetRangeAlignment(int32_t start, int32_t length) {
  return records_.GetAlignment(start, length);
}

// Alignment is kept per record and no record is cut for it, so a run reaching beyond the range
// takes the code as a whole.
void StyledTextBaseImp::SetRangeAlignment(int32_t start, int32_t length, int32_t code) {
  records_.SetAlignment(start, length, code);
}

MORVstring StyledTextBaseImp::WholeText() { return records_.WholeText(); }
