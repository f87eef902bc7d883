// Text areas print through StyledTextPrinters over their pane.
#include <new>

#include "textedit/panes/RichEditLibrary.h"
#include "textedit/panes/RichEditPane.h"
#include "textedit/printing/ControlFormatter.h"
#include "textedit/printing/StandInFormatter.h"
#include "textedit/printing/StyledTextPrinter.h"

// The control's own formatting where it lays text out; else (Wine's
// RichEdit formats nothing) our stand-in over the pane's runs.
RuntimeObject* RichEditPane::NewStyledTextPrinter(RuntimeObject* graphics, int32_t width) {
  if (!formatter_) {
    if (rich_ && ControlFormatsBlocks(RichEditClassName()))
      formatter_.reset(new (std::nothrow) ControlFormatter(Window()));
    else
      formatter_.reset(new (std::nothrow) StandInFormatter(this));
  }
  return ::NewStyledTextPrinter(graphics, width, formatter_.get());
}
