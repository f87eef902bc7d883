#pragma once
// Rich text panes lay out their blocks with the control's own range formatting through this header.
#include "textedit/printing/BlockFormatter.h"

// The RichEdit control's range formatting: EM_FORMATRANGE lays a block out,
// EM_DISPLAYBAND draws it; the length counts characters in the process's
// code page, line ends once.
class ControlFormatter final : public BlockFormatter {
 public:
  // The window outlives the formatter.
  explicit ControlFormatter(HWND control) : control_(control) {}

  int32_t FormatBlock(const BlockRequest& request) override;
  void DisplayBlock(const RECT& block) override;
  int32_t TextLength() override;
  void FreeLayout() override;

 private:
  HWND control_;
};

// Whether a RichEdit control of the class lays out anything of a
// one-character text on a memory device context; asked once per process.
bool ControlFormatsBlocks(const char* windowClass);
// Tests choose either formatter for panes that make their first printer
// later; kAsk asks the control again on next use.
enum class BlockFormatterChoice { kAsk, kControl, kStandIn };
void ChooseBlockFormatter(BlockFormatterChoice choice);
BlockFormatterChoice ChosenBlockFormatter();
