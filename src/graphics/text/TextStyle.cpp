/*
 * Builds, compares and copies text styles, and holds the default one, which has an empty name and
 * size 0 until InitDefaultTextStyle has run.
 */
#include "graphics/text/TextStyle.h"

namespace {

TextStyle gDefaultTextStyle;

}  // namespace

TextStyle PlainTextStyle(const char* fontName, float size, uint8_t unit) {
  TextStyle style;
  style.fontName = MORVstring(fontName, kEncodingASCII);
  style.size = size;
  style.unit = unit;
  return style;
}

bool TextStyleAssignIfChanged(TextStyle* target, const TextStyle& source) {
  if (!target) return false;
  // Names are compared exactly, so a change from "Arial" to "arial" counts as a change here
  // although the font cache treats the two as equal.
  if (target->fontName.CompareExact(source.fontName) == 0 && target->size == source.size &&
      target->bold == source.bold && target->italic == source.italic &&
      target->underline == source.underline && target->unit == source.unit)
    return false;
  *target = source;
  return true;
}

TextStyle* CopyTextStyle(TextStyle* target, const TextStyle* source) {
  if (!target || !source || target == source) return target;
  // When both already share one String record, the name and its reference count are left alone.
  if (target->fontName.Record() != source->fontName.Record()) target->fontName = source->fontName;
  target->bold = source->bold;
  target->italic = source->italic;
  target->underline = source->underline;
  target->unit = source->unit;
  target->size = source->size;
  return target;
}

const TextStyle& DefaultTextStyle() { return gDefaultTextStyle; }

void InitDefaultTextStyle() {
  gDefaultTextStyle = PlainTextStyle("System", 10.0f, kTextUnitDefault);
}
