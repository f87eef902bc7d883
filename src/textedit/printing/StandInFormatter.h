#pragma once
// Text panes whose control formats nothing draw their blocks through this formatter.
#include <vector>

#include "textedit/printing/BlockFormatter.h"
#include "textedit/printing/StandInLayout.h"
#include "textedit/styled/StyleRunValue.h"

class StyledTextInterface;

// Our own small formatter over a styled text's runs, for where the control's
// range formatting does nothing: the text from the block's first character
// broken at spaces within the block's width, as many whole lines as fit,
// each run drawn in its font, size, colour and style. Positions are UTF-16
// units with CR LF counted once.
class StandInFormatter final : public BlockFormatter {
 public:
  // The source outlives the formatter.
  explicit StandInFormatter(StyledTextInterface* source) : source_(source) {}
  ~StandInFormatter() override;

  int32_t FormatBlock(const BlockRequest& request) override;
  void DisplayBlock(const RECT& block) override;
  int32_t TextLength() override;
  void FreeLayout() override;

 private:
  struct RunStyle {
    HFONT font;
    COLORREF color;
  };

  void LoadRuns();
  void MakeFonts(HDC dc);

  StyledTextInterface* source_;
  bool loaded_ = false;
  LaidOutText text_;
  std::vector<StyleRunValue> runs_;
  std::vector<RunStyle> styles_;
  int32_t fontsDpi_ = 0;
  HDC dc_ = nullptr;
  LaidOutBlock block_;
};
