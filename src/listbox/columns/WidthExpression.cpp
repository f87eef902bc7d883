/*
 * Turns a column's width text into a kind and a number, and that into pixels.
 * EvaluateWidthExpression handles one column per call; remaining and starSum carry over from call
 * to call.
 */
#include "listbox/columns/WidthExpression.h"

#include <climits>

#include "strings/numbers/ValParser.h"

int32_t TruncatedPixels(double value) {
  // The negated test also catches NaN, which gives 0; casting NaN or a value out of range would be
  // undefined.
  if (!(value > -2147483648.0)) return value != value ? 0 : INT32_MIN;
  if (value >= 2147483647.0) return INT32_MAX;
  return static_cast<int32_t>(value);
}

WidthExpression ParseWidthExpression(const uint8_t* text, size_t n) {
  if (n == 0) return {WidthExpressionKind::Star, 1.0, false};
  uint8_t last = text[n - 1];
  WidthExpressionKind kind = WidthExpressionKind::Unrecognized;
  if (last >= '0' && last <= '9')
    kind = WidthExpressionKind::Absolute;
  else if (last == '%')
    kind = WidthExpressionKind::Percent;
  else if (last == '*')
    kind = WidthExpressionKind::Star;
  if (kind == WidthExpressionKind::Star && n == 1) return {kind, 1.0, false};
  double number = ValParse(text, n, nullptr);
  bool negative = number < 0;
  // NaN becomes 0 as well; "-1" gives an absolute 0 with negative set.
  if (!(number > 0)) number = 0;
  return {kind, number, negative};
}

int32_t EvaluateWidthExpression(const WidthExpression& expression, int32_t listWidth, int32_t columnsLeft,
                                int32_t& remaining, double& starSum) {
  // With 90 pixels remaining and 3 columns left, an unrecognised text gets 30.
  int32_t fallback = columnsLeft > 0 ? remaining / columnsLeft : 0;
  if (fallback < 0) fallback = 0;
  int32_t width = fallback;
  switch (expression.kind) {
    case WidthExpressionKind::Absolute: width = TruncatedPixels(expression.number); break;
    case WidthExpressionKind::Percent:
      width = TruncatedPixels(expression.number / 100.0 * listWidth);
      break;
    case WidthExpressionKind::Star:
      width = 0;
      starSum += expression.number;
      break;
    case WidthExpressionKind::Unrecognized: break;
  }
  // Subtracted as doubles so that it cannot overflow; remaining may go below zero, which the
  // fallback above holds at 0.
  remaining = TruncatedPixels(static_cast<double>(remaining) - width);
  return width;
}
