/*
 * Lays out and draws blocks of text by sending range formatting messages to a RichEdit window.
 * FormatBlock leaves its layout in the control, DisplayBlock draws from it and FreeLayout drops
 * it, so they run in that order. Whether a control can do this is probed with a throwaway window,
 * and the answer stays in one static that ChooseBlockFormatter can overwrite.
 */
#include "textedit/printing/ControlFormatter.h"

#include <richedit.h>

namespace {

BlockFormatterChoice& Choice() {
  static BlockFormatterChoice choice = BlockFormatterChoice::kAsk;
  return choice;
}

// A one-character text laid out in a block an inch square.
bool ProbeControl(const char* windowClass) {
  HWND control = CreateWindowExA(0, windowClass, "x", WS_POPUP | ES_MULTILINE, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  if (!control) return false;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  ControlFormatter formatter(control);
  BlockRequest request = {dc, {0, 0, 1440, 1440}, {0, 0, 1440, 1440}, 0};
  // EM_FORMATRANGE returns the index after the last character that fits: 1 when the text was laid
  // out, 0 when nothing was.
  bool formats = formatter.FormatBlock(request) > 0;
  formatter.FreeLayout();
  DeleteDC(dc);
  DestroyWindow(control);
  return formats;
}

}  // namespace

int32_t ControlFormatter::FormatBlock(const BlockRequest& request) {
  FORMATRANGE range = {};
  range.hdc = range.hdcTarget = request.dc;
  range.rc = request.block;
  range.rcPage = request.page;
  range.chrg.cpMin = request.first;
  // With -1 the range runs to the end of the text.
  range.chrg.cpMax = -1;
  return static_cast<int32_t>(SendMessageW(control_, EM_FORMATRANGE, FALSE, reinterpret_cast<LPARAM>(&range)));
}

void ControlFormatter::DisplayBlock(const RECT& block) {
  RECT band = block;
  SendMessageW(control_, EM_DISPLAYBAND, 0, reinterpret_cast<LPARAM>(&band));
}

int32_t ControlFormatter::TextLength() {
  GETTEXTLENGTHEX ask = {GTL_PRECISE | GTL_NUMCHARS, GetACP()};
  return static_cast<int32_t>(SendMessageW(control_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&ask), 0));
}

// A null range makes the control drop its cached layout.
void ControlFormatter::FreeLayout() { SendMessageW(control_, EM_FORMATRANGE, FALSE, 0); }

bool ControlFormatsBlocks(const char* windowClass) {
  if (Choice() == BlockFormatterChoice::kAsk)
    Choice() = ProbeControl(windowClass) ? BlockFormatterChoice::kControl : BlockFormatterChoice::kStandIn;
  return Choice() == BlockFormatterChoice::kControl;
}

void ChooseBlockFormatter(BlockFormatterChoice choice) { Choice() = choice; }
BlockFormatterChoice ChosenBlockFormatter() { return Choice(); }
