#pragma once
// A text pane lays out and draws its text for StyledTextPrinters through this header.
#include <windows.h>

#include <cstdint>

#include "core/containers/SimpleVector.h"
#include "core/objects/RuntimeObject.h"

// One block to lay out: the device context drawn on (also the one measured
// with), the block and the page in twips, and the first character.
struct BlockRequest {
  HDC dc;
  RECT block;
  RECT page;
  int32_t first;
};

// What a StyledTextPrinter asks of the text it draws: the control's range
// formatting, or a stand-in where the control formats nothing. Layout stays
// kept between blocks until FreeLayout. A formatter that goes makes its
// printers forget it, so they never reach a pane that has been destroyed.
class BlockFormatter {
 public:
  BlockFormatter() = default;
  BlockFormatter(const BlockFormatter&) = delete;
  BlockFormatter& operator=(const BlockFormatter&) = delete;
  virtual ~BlockFormatter();

  // Lays out from request.first on, as many whole lines as fit, without
  // drawing; answers the first character that did not fit.
  virtual int32_t FormatBlock(const BlockRequest& request) = 0;
  // Draws what the last FormatBlock laid out.
  virtual void DisplayBlock(const RECT& block) = 0;
  virtual int32_t TextLength() = 0;
  virtual void FreeLayout() = 0;

  // The printer draws this formatter's text until one of them goes; false,
  // with nothing kept, when there is no memory for that.
  bool AddPrinter(RuntimeObject* printer);

 private:
  // Each slot is cleared when its printer goes (weak references).
  SimpleVector<RuntimeObject**> printers_;
};
