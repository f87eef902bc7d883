#include "textedit/styled/StyleRunValue.h"

bool SameFont(const MORVstring& a, const MORVstring& b) { return a.EqualsNoCase(b); }

bool SameStyle(const StyleRunValue& a, const StyleRunValue& b) {
  return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.size == b.size &&
         a.color == b.color && SameFont(a.font, b.font);
}

bool IsKnownAttribute(int32_t attribute) { return attribute >= kStyleBold && attribute <= kStyleSize; }

uint8_t RunFlag(const StyleRunValue& run, int32_t attribute) {
  switch (attribute) {
    case kStyleBold: return run.bold;
    case kStyleItalic: return run.italic;
    case kStyleUnderline: return run.underline;
    default: return 0;
  }
}

bool RunHasValue(const StyleRunValue& run, const StyleChange& change) {
  switch (change.attribute) {
    case kStyleColor: return run.color == change.color;
    case kStyleFont: return SameFont(run.font, change.font);
    case kStyleSize: return run.size == change.size;
    default: return RunFlag(run, change.attribute) == change.flag;
  }
}

void ApplyChange(StyleRunValue& run, const StyleChange& change) {
  switch (change.attribute) {
    case kStyleBold: run.bold = change.flag; break;
    case kStyleItalic: run.italic = change.flag; break;
    case kStyleUnderline: run.underline = change.flag; break;
    case kStyleColor: run.color = change.color; break;
    case kStyleFont: run.font = change.font; break;
    case kStyleSize: run.size = change.size; break;
    default: break;
  }
}
