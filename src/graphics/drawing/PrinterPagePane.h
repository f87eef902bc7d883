#pragma once
// A port whose printer flag is set draws on a page surface of this kind; the
// Graphics exports ask it whether the job was cancelled.
#include <cstdint>

#include "controls/panes/DrawablePane.h"

// The surface of a printer page: after the pane's operations, its size and
// whether its print job was cancelled.
class PrinterPagePane : public DrawablePane {
 public:
  virtual void PrinterPaneGetSize(int32_t* width, int32_t* height) = 0;
  virtual bool PrintingCancelled() = 0;

 protected:
  using DrawablePane::DrawablePane;
};
