// The panes' scrolling and position queries; positions here are 1-based,
// lines 0-based.
#include "textedit/panes/RichEditLibrary.h"
#include "textedit/panes/RichEditPane.h"

int32_t RichEditPane::ScrollPosition() {
  return static_cast<int32_t>(Send(EM_GETFIRSTVISIBLELINE, 0, 0));
}

void RichEditPane::SetScrollPosition(int32_t line) {
  Send(EM_LINESCROLL, 0, line - ScrollPosition());
}

int32_t RichEditPane::ScrollPositionX() {
  if (RichEditVersion() < 3) return 0;
  POINT position = {};
  Send(EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&position));
  return position.x;
}

void RichEditPane::SetScrollPositionX(int32_t x) {
  if (RichEditVersion() < 3) return;
  POINT position = {};
  // EM_SETSCROLLPOS sets both axes, so the current point is read first and its y goes back
  // unchanged.
  Send(EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&position));
  position.x = x;
  Send(EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&position));
}

int32_t RichEditPane::LineNumAtCharPos(int32_t position) {
  if (position < 1) return 0;
  if (position < GetWindowTextLengthA(Window()))
    return static_cast<int32_t>(Send(EM_LINEFROMCHAR, position - 1, 0));
  // Positions past the text answer the last line: a count of 3 gives 2.
  return static_cast<int32_t>(Send(EM_GETLINECOUNT, 0, 0)) - 1;
}

int32_t RichEditPane::CharPosAtLineNum(int32_t line) {
  if (line < 0) return 0;
  if (line == 0) return 1;
  if (line < Send(EM_GETLINECOUNT, 0, 0))
    return static_cast<int32_t>(Send(EM_LINEINDEX, line, 0)) + 1;
  // A line past the last one answers one past the text's length.
  return TextLength() + 1;
}

int32_t RichEditPane::CharPosAtXY(int32_t x, int32_t y) {
  if (rich_) {
    POINTL point = {x, y};
    return static_cast<int32_t>(Send(EM_CHARFROMPOS, 0, reinterpret_cast<LPARAM>(&point))) + 1;
  }
  // A plain edit control takes the point packed in lParam and answers the character index in the
  // low word, the line in the high word.
  LRESULT answer = Send(EM_CHARFROMPOS, 0, MAKELPARAM(x, y));
  return static_cast<int32_t>(LOWORD(answer)) + 1;
}
