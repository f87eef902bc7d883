#pragma once
// The list's column widths are written as these expressions; the column table
// and the ListColumn exports read them through this header.
#include <cstddef>
#include <cstdint>

// Told apart by the last character: a digit, "%", "*" (or nothing), anything else.
enum class WidthExpressionKind : int32_t { Absolute = 0, Percent = 1, Star = 2, Unrecognized = 3 };

struct WidthExpression {
  WidthExpressionKind kind;
  double number;  // pixels, percent or weight as Val reads it; never negative
  bool negative;  // Val read below zero (a maximum then means none)
};

// A Val result as a pixel count: truncated, held inside the 32-bit range.
int32_t TruncatedPixels(double value);

// An empty text and a lone "*" weigh 1.
WidthExpression ParseWidthExpression(const uint8_t* text, size_t n);

// One column's pixels: absolute and percent widths directly, star columns 0
// (their weight joins starSum), an unrecognised text an even part of what
// remains. The result is taken off remaining.
int32_t EvaluateWidthExpression(const WidthExpression& expression, int32_t listWidth, int32_t columnsLeft,
                                int32_t& remaining, double& starSum);
