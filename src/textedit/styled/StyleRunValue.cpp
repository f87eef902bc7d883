/*
 * Compares style runs and puts one attribute change into a run. The records' SetAttribute calls
 * IsKnownAttribute first, skips a record for which RunHasValue is true, and calls ApplyChange once
 * the record has been cut to the range.
 */
#include "textedit/styled/StyleRunValue.h"

bool SameFont(const MORVstring& a, const MORVstring& b) { return a.EqualsNoCase(b); }

// The texts take no part, as runs found equal here are joined and their texts appended.
bool SameStyle(const StyleRunValue& a, const StyleRunValue& b) {
  return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.size == b.size &&
         a.color == b.color && SameFont(a.font, b.font);
}

// Relies on the identifiers running without a gap from bold to size; one added after size is
// refused until this bound moves.
bool IsKnownAttribute(int32_t attribute) { return attribute >= kAttributeBold && attribute <= kAttributeSize; }

uint8_t RunFlag(const StyleRunValue& run, int32_t attribute) {
  switch (attribute) {
    case kAttributeBold: return run.bold;
    case kAttributeItalic: return run.italic;
    case kAttributeUnderline: return run.underline;
    default: return 0;
  }
}

bool RunHasValue(const StyleRunValue& run, const StyleChange& change) {
  switch (change.attribute) {
    case kAttributeColor: return run.color == change.color;
    // A font name that differs only in case counts as already set, so the run keeps its old
    // spelling.
    case kAttributeFont: return SameFont(run.font, change.font);
    case kAttributeSize: return run.size == change.size;
    default: return RunFlag(run, change.attribute) == change.flag;
  }
}

void ApplyChange(StyleRunValue& run, const StyleChange& change) {
  switch (change.attribute) {
    case kAttributeBold: run.bold = change.flag; break;
    case kAttributeItalic: run.italic = change.flag; break;
    case kAttributeUnderline: run.underline = change.flag; break;
    case kAttributeColor: run.color = change.color; break;
    case kAttributeFont: run.font = change.font; break;
    case kAttributeSize: run.size = change.size; break;
    default: break;
  }
}
