#include "listbox/columns/ColumnTable.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/exceptions/Raise.h"
#include "strings/classic/StringDerivations.h"
#include "strings/numbers/NumberStrings.h"

namespace {

MORVstring Ascii(const char* text) { return MORVstring(text, kEncodingASCII); }

MORVstring DecimalText(int32_t value) {
  char text[16];
  snprintf(text, sizeof text, "%d", static_cast<int>(value));
  return Ascii(text);
}

// Str of a Double, as the language writes it, then the kind's mark.
MORVstring NumberWithMark(double value, const char* mark) {
  return StringConcat(NumberToStr(NumberMode::Automatic, 7, value), Ascii(mark));
}

void RaiseFormat(const std::string& message) {
  RaiseExceptionNamed("UnsupportedFormatException", 0, message.c_str());
}

void RaiseUnrecognized(const MORVstring& expression) {
  std::string message = "Unrecognized expression '";
  message.append(reinterpret_cast<const char*>(expression.DataPtr()), expression.ByteLength());
  RaiseFormat(message + "'");
}

bool IsStar(const MORVstring& expression) { return ParsedExpression(expression).kind == WidthExpressionKind::Star; }

}  // namespace

WidthExpression ParsedExpression(const MORVstring& expression) {
  return ParseWidthExpression(expression.DataPtr(), expression.ByteLength());
}

ColumnTable::ColumnTable(int32_t firstWidth) {
  for (int32_t c = 0; c < kMaxColumns; ++c) {
    columns_[c].minWidthExpression = Ascii("0");
    columns_[c].maxWidthExpression = Ascii("-1");
    sortDirection_[c] = 1;
    headings_[c] = DecimalText(c);
  }
  columns_[0].width = firstWidth;
}

int32_t ColumnTable::ListWidth() {
  int32_t left = 0, right = 0;
  ListSpan(left, right);
  return right - left;
}

MORVstring ColumnTable::RebuiltExpression(const MORVstring& expression, int32_t actual, const char* starForm) {
  switch (ParsedExpression(expression).kind) {
    case WidthExpressionKind::Percent: {
      int32_t listWidth = ListWidth();
      return NumberWithMark(listWidth ? actual * 100.0 / listWidth : 0.0, "%");
    }
    case WidthExpressionKind::Absolute: return DecimalText(actual);
    case WidthExpressionKind::Star: return Ascii(starForm);
    case WidthExpressionKind::Unrecognized: break;
  }
  return expression;
}

MORVstring ColumnTable::GetWidthExpression(int32_t column) {
  ListColumnRecord& record = columns_[column];
  if (record.widthExpressionStale) record.widthExpression = RebuiltExpression(record.widthExpression, record.width, "100%");
  record.widthExpressionStale = 0;
  return record.widthExpression;
}

MORVstring ColumnTable::GetMinWidthExpression(int32_t column) {
  ListColumnRecord& record = columns_[column];
  if (record.minWidthExpressionStale)
    record.minWidthExpression = RebuiltExpression(record.minWidthExpression, record.minWidth, "0");
  record.minWidthExpressionStale = 0;
  return record.minWidthExpression;
}

MORVstring ColumnTable::GetMaxWidthExpression(int32_t column) {
  ListColumnRecord& record = columns_[column];
  if (record.maxWidthExpressionStale)
    record.maxWidthExpression = RebuiltExpression(record.maxWidthExpression, record.maxWidth, "100%");
  record.maxWidthExpressionStale = 0;
  return record.maxWidthExpression;
}

bool ColumnTable::SetWidthExpression(int32_t column, const MORVstring& expression) {
  WidthExpression old = ParsedExpression(GetWidthExpression(column));
  // The old weight leaves the total even when the new text is refused; the
  // next computation sums the weights again.
  if (old.kind == WidthExpressionKind::Star) starTotal_ -= old.number;
  WidthExpression parsed = ParsedExpression(expression);
  ListColumnRecord& record = columns_[column];
  switch (parsed.kind) {
    case WidthExpressionKind::Percent: record.width = TruncatedPixels(ListWidth() * parsed.number) / 100; break;
    case WidthExpressionKind::Absolute: record.width = TruncatedPixels(parsed.number); break;
    case WidthExpressionKind::Star: starTotal_ += parsed.number; break;
    case WidthExpressionKind::Unrecognized: RaiseUnrecognized(expression); return false;
  }
  record.widthExpression = expression;
  if (starTotal_ > 0) ComputeColumnWidths();
  return true;
}

// The minimum and maximum take pixels or a percentage, never a share.
bool ColumnTable::SetLimitExpression(int32_t column, const MORVstring& expression, bool maximum) {
  WidthExpression parsed = ParsedExpression(expression);
  ListColumnRecord& record = columns_[column];
  int32_t& pixels = maximum ? record.maxWidth : record.minWidth;
  switch (parsed.kind) {
    case WidthExpressionKind::Percent: pixels = TruncatedPixels(ListWidth() * parsed.number) / 100; break;
    case WidthExpressionKind::Absolute: pixels = TruncatedPixels(parsed.number); break;
    case WidthExpressionKind::Star:
      RaiseFormat(maximum ? "MaxWidthExpression doesn't support the Asterisk ('*') format."
                          : "MinWidthExpression doesn't support the Asterisk ('*') format.");
      return false;
    case WidthExpressionKind::Unrecognized: RaiseUnrecognized(expression); return false;
  }
  if (maximum && parsed.negative) pixels = -1;
  (maximum ? record.maxWidthExpression : record.minWidthExpression) = expression;
  return true;
}

void ColumnTable::ComputeColumnWidths() {
  int32_t listWidth = ListWidth();
  int32_t widthLeft = listWidth, minLeft = listWidth, maxLeft = listWidth;
  double widthStars = 0, minStars = 0, maxStars = 0;
  for (int32_t c = 0; c < columnCount_; ++c) {
    int32_t columnsLeft = columnCount_ - c;
    ListColumnRecord& record = columns_[c];
    record.width = EvaluateWidthExpression(ParsedExpression(GetWidthExpression(c)), listWidth, columnsLeft,
                                           widthLeft, widthStars);
    record.minWidth = EvaluateWidthExpression(ParsedExpression(GetMinWidthExpression(c)), listWidth, columnsLeft,
                                              minLeft, minStars);
    WidthExpression maximum = ParsedExpression(GetMaxWidthExpression(c));
    record.maxWidth =
        maximum.negative ? -1 : EvaluateWidthExpression(maximum, listWidth, columnsLeft, maxLeft, maxStars);
  }
  if (columnCount_ < kMaxColumns) {
    ListColumnRecord& filler = columns_[columnCount_];
    filler.width = widthLeft;
    filler.minWidth = 0;
    filler.maxWidth = -1;
  }
  starTotal_ = widthStars;
  if (starTotal_ != 0) ShareStarWidth(widthLeft);
  ComputeColumnPositions();
  PositionsChanged();
  WidthsComputed();
}

// Truncation losses go to the last column, which takes all that is left.
void ColumnTable::ShareStarWidth(int32_t remaining) {
  double perStar = remaining / starTotal_;
  int32_t rest = remaining;
  for (int32_t c = 0; c < columnCount_; ++c) {
    rest = std::max(rest, 0);
    WidthExpression expression = ParsedExpression(columns_[c].widthExpression);
    if (expression.kind != WidthExpressionKind::Star) continue;
    int32_t share = TruncatedPixels(expression.number * perStar);
    if (c < columnCount_ - 1) {
      columns_[c].width = share;
    } else {
      lastStarWidth_ = share;
      columns_[c].width = rest;
    }
    rest = TruncatedPixels(static_cast<double>(rest) - share);
  }
}

// The positions are 16-bit, as the rectangles the pane draws in.
void ColumnTable::ComputeColumnPositions() {
  if (columnCount_ == 0) return;
  int32_t left = 0, right = 0;
  ListSpan(left, right);
  int16_t x = static_cast<int16_t>(left - scrollX_);
  for (ListColumnRecord& record : columns_) {
    record.left = x;
    x = static_cast<int16_t>(x + record.width);
    record.right = x;
  }
}

void ColumnTable::SetActualColumnWidth(int32_t column, int32_t width, bool notify) {
  ListColumnRecord& record = columns_[column];
  if (starTotal_ == 0) {
    record.width = width;
    record.widthExpressionStale = 1;
  } else {
    if (column + 1 >= columnCount_) return;
    int32_t delta = width - record.width;
    ListColumnRecord& next = columns_[column + 1];
    record.width += delta;
    next.width -= delta;
    if (column + 1 == columnCount_ - 1) lastStarWidth_ -= delta;
    bool starHere = IsStar(record.widthExpression), starNext = IsStar(next.widthExpression);
    if (!starHere) record.widthExpressionStale = 1;
    if (!starNext) next.widthExpressionStale = 1;
    if (starHere || starNext) RebuildStarRatios();
  }
  ComputeColumnPositions();
  PositionsChanged();
  if (notify) ColumnLayoutChanged(column);
}

// Star expressions become their widths over the narrowest star column's.
void ColumnTable::RebuildStarRatios() {
  auto starWidth = [this](int32_t c) { return c == columnCount_ - 1 ? lastStarWidth_ : columns_[c].width; };
  int32_t unit = 0;
  for (int32_t c = 0; c < columnCount_; ++c)
    if (IsStar(columns_[c].widthExpression) && starWidth(c) > 0 && (unit == 0 || starWidth(c) < unit))
      unit = starWidth(c);
  if (unit == 0) unit = 1;
  for (int32_t c = 0; c < columnCount_; ++c)
    if (IsStar(columns_[c].widthExpression))
      columns_[c].widthExpression = NumberWithMark(static_cast<double>(starWidth(c)) / unit, "*");
}

WidthLimit ColumnTable::ConstrainColumnResize(int32_t column, int32_t& width, int32_t mouseX) {
  const ListColumnRecord& record = columns_[column];
  int32_t low = width, high = width;
  WidthLimit limit = WidthLimit::None;
  if (width <= record.minWidth) {
    low = record.minWidth;
    limit = WidthLimit::Lower;
  } else if (record.maxWidth != -1 && width >= record.maxWidth) {
    high = record.maxWidth;
    limit = WidthLimit::Upper;
  }
  if (starTotal_ == 0 || column + 1 >= columnCount_) {
    if (limit == WidthLimit::Lower) width = std::max(width, low);
    if (limit == WidthLimit::Upper) width = std::min(width, high);
    return limit;
  }
  const ListColumnRecord& next = columns_[column + 1];
  bool nextIsLast = column + 1 == columnCount_ - 1;
  int32_t nextWidth = nextIsLast ? lastStarWidth_ : next.width;
  int32_t nextAfter = nextWidth + (record.width - width);
  if (nextAfter > 0 && nextAfter > next.minWidth) {
    if (next.maxWidth != -1 && nextAfter >= next.maxWidth) {
      low = std::max(low, record.width - next.maxWidth + nextWidth);
      limit = WidthLimit::Lower;
    }
  } else {
    high = std::min(high, record.width - next.minWidth + nextWidth + (nextIsLast ? 1 : 0));
    limit = WidthLimit::Upper;
  }
  int32_t left = 0, right = 0;
  ListSpan(left, right);
  if (mouseX <= left) {
    width += left - mouseX;
    limit = WidthLimit::Lower;
  } else if (mouseX > right) {
    width += right - mouseX + 1;
    limit = WidthLimit::Upper;
  }
  if (limit == WidthLimit::Lower) width = std::max(width, low);
  if (limit == WidthLimit::Upper) width = std::min(width, high);
  return limit;
}

MORVstring ColumnTable::GetHeading(int32_t column) const {
  if (column < -1 || column >= kMaxColumns) return MORVstring();
  if (column >= 0) return headings_[column];
  MORVstring joined;
  for (int32_t c = 0; c < columnCount_; ++c) {
    if (!joined.IsEmpty()) joined = StringPlusByte(joined, '\t');
    joined = StringConcat(joined, headings_[c]);
  }
  return joined;
}

void ColumnTable::SetHeading(int32_t column, const MORVstring& text) {
  if (column < -1 || column >= kMaxColumns) return;
  if (column >= 0) {
    headings_[column] = text.IsEmpty() ? DecimalText(column) : text;
  } else {
    const uint8_t* bytes = text.DataPtr();
    uint32_t n = text.ByteLength(), start = 0;
    for (uint32_t i = 0; i < n; ++i)
      if (bytes[i] == '\r') n = i;
    for (int32_t c = 0; c < columnCount_; ++c) {
      uint32_t end = start;
      while (end < n && (columnCount_ == 1 || bytes[end] != '\t')) ++end;
      MORVstring field = MORVstring::FromBytes(bytes + start, end - start, text.Encoding());
      headings_[c] = end > start ? field : DecimalText(c);
      start = end < n ? end + 1 : n;
    }
  }
  HeadingsChanged();
}
