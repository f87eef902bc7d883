#include "controls/control/TextStyles.h"

TextStyle TextStyleFromControl(const ControlTextStyle& fields) {
  TextStyle style;
  style.fontName = MORVstring(fields.font);
  style.bold = fields.bold;
  style.italic = fields.italic;
  style.underline = fields.underline;
  style.unit = fields.textUnit;
  style.size = fields.size;
  return style;
}

void CopyTextStyle(TextStyle* target, const TextStyle& source) {
  if (target && target != &source) *target = source;
}
