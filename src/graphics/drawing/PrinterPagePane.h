#pragma once
// A port whose printer flag is set draws on a page surface of this kind; the
// Graphics exports ask it whether the job was cancelled, and the print job
// for the resolution it maps each sheet to.
#include <cstdint>

#include "graphics/panes/DrawablePane.h"

class GraphicsPort;

// The surface of a printer page: after the pane's operations, its size and
// whether its print job was cancelled.
class PrinterPagePane : public DrawablePane {
 public:
  virtual void PrinterPaneGetSize(int32_t* width, int32_t* height) = 0;
  virtual bool PrintingCancelled() = 0;

  // Logical units per inch across and down the page (72 unless the job's
  // settings ask for more).
  int32_t HorizontalResolution() const { return horizontalResolution_; }
  int32_t VerticalResolution() const { return verticalResolution_; }

 protected:
  using DrawablePane::DrawablePane;
  void SetResolution(int32_t horizontal, int32_t vertical) {
    horizontalResolution_ = horizontal;
    verticalResolution_ = vertical;
  }

 private:
  int32_t horizontalResolution_ = 72;
  int32_t verticalResolution_ = 72;
};

// The page a printer port draws on; nil for any other port.
PrinterPagePane* PrinterPageOf(GraphicsPort* port);
