#include "graphics/text/TextStyle.h"

void TextStyleInit(TextStyle* style) {
  if (style) *style = TextStyle{};
}

bool TextStyleAssignIfChanged(TextStyle* target, const TextStyle& source) {
  if (!target) return false;
  if (target->fontName.CompareExact(source.fontName) == 0 && target->size == source.size &&
      target->bold == source.bold && target->italic == source.italic &&
      target->underline == source.underline && target->unit == source.unit)
    return false;
  *target = source;
  return true;
}

TextStyle* CopyTextStyle(TextStyle* target, const TextStyle* source) {
  if (!target || !source || target == source) return target;
  if (target->fontName.Record() != source->fontName.Record()) target->fontName = source->fontName;
  target->bold = source->bold;
  target->italic = source->italic;
  target->underline = source->underline;
  target->unit = source->unit;
  target->size = source->size;
  return target;
}

// Nothing draws text yet: the defaults come with the graphics ports.
void InitDefaultTextStyle() {}
