/*
 * Prints a styled text in successive blocks onto a Graphics object. The printer object carries the
 * state between calls: the target, the width, the next character and the end flag.
 * styledPrinterDrawBlock checks that state and borrows a device context, then DrawStyledTextBlock
 * formats from the next character, draws, and moves the position on. Callers repeat this until
 * styledPrinterEOF reports the end.
 */
#include "textedit/printing/StyledTextPrinter.h"

#include "core/events/SharedAccessors.h"
#include "core/exceptions/Assert.h"
#include "textedit/printing/PrinterTarget.h"
#include "textedit/styled/StyledTextFields.h"
#include "textedit/styled/StyledTextObjects.h"

namespace {

StyledTextPrinterFields* PrinterFields(RuntimeObject* printer) {
  return StyledFieldsOf<StyledTextPrinterFields>(printer);
}

// The line comes from the caller, so that a report points at the check that failed and not at this
// helper.
bool Check(bool condition, int32_t line, const char* text, const char* message) {
  if (!condition) AssertFailed(kStyledPrinterSource, line, text, message, "");
  return condition;
}

// What a block changes on the device context, given back afterwards.
class MappingScope {
 public:
  explicit MappingScope(HDC dc) : dc_(dc) {
    GetViewportOrgEx(dc, &viewportOrigin_);
    GetWindowExtEx(dc, &windowExtent_);
    GetViewportExtEx(dc, &viewportExtent_);
    // The extents are read before this call because MM_TEXT resets them.
    mode_ = SetMapMode(dc, MM_TEXT);
  }
  ~MappingScope() {
    // The mode comes back first, since extents can be set only in the isotropic and anisotropic
    // modes. The window extent then goes before the viewport extent, as MM_ISOTROPIC requires.
    SetMapMode(dc_, mode_);
    SetViewportOrgEx(dc_, viewportOrigin_.x, viewportOrigin_.y, nullptr);
    SetWindowExtEx(dc_, windowExtent_.cx, windowExtent_.cy, nullptr);
    SetViewportExtEx(dc_, viewportExtent_.cx, viewportExtent_.cy, nullptr);
  }
  MappingScope(const MappingScope&) = delete;
  MappingScope& operator=(const MappingScope&) = delete;

 private:
  HDC dc_;
  POINT viewportOrigin_;
  SIZE windowExtent_, viewportExtent_;
  int mode_;
};

}  // namespace

RuntimeObject* NewStyledTextPrinter(RuntimeObject* graphics, int32_t width, BlockFormatter* formatter) {
  if (!Check(graphics, __LINE__, "dest", "Trying to set up a styled text printer object with a nil Graphics object"))
    return nullptr;
  RuntimeObject* printer = ClassRefNewObject(StyledTextPrinterClassRef());
  if (!Check(printer, __LINE__, "retVal", "Could not create a style text printer object")) return nullptr;
  StyledTextPrinterFields* fields = PrinterFields(printer);
  RuntimeLockObject(graphics);
  fields->dest = graphics;
  fields->width = width;
  fields->eof = 0;
  fields->next = 0;
  // Without a formatter, or when it refuses the printer, the field stays null and
  // styledPrinterDrawBlock reports that instead of drawing.
  fields->editControl = formatter && formatter->AddPrinter(printer) ? formatter : nullptr;
  // Layout left from earlier printing is dropped, as this printer starts again at character 0.
  if (formatter) formatter->FreeLayout();
  return printer;
}

// The printer must have a formatter; it is used here without a check, even for an empty block.
void DrawStyledTextBlock(RuntimeObject* printer, HDC dc, const BlockSurface& surface, int32_t x, int32_t y,
                         int32_t height) {
  StyledTextPrinterFields* fields = PrinterFields(printer);
  BlockFormatter* formatter = fields->editControl;
  MappingScope mapping(dc);
  const BlockGeometry block = ComputeBlockGeometry(surface, x, y, fields->width, height);
  const int32_t before = fields->next;
  if (!block.empty) {
    const int32_t next = formatter->FormatBlock({dc, block.twips, block.page, before});
    formatter->DisplayBlock(block.twips);
    // The position only moves forward. With 100 characters and a start at 40, a result of 70
    // leaves eof at 0; from 70, a result of 100 sets it, and so does another 70.
    if (next > before) fields->next = next;
  }
  // A block that moves nothing on would be drawn again and again.
  if (fields->next >= formatter->TextLength() || fields->next == before) {
    formatter->FreeLayout();
    fields->eof = 1;
  }
}

QV_EXPORT void styledPrinterDrawBlock(RuntimeObject* printer, int32_t x, int32_t y, int32_t height) {
  if (!Check(printer, __LINE__, "obj", "Styled text printer passed in to DrawBlock was nil")) return;
  StyledTextPrinterFields* fields = PrinterFields(printer);
  if (!Check(fields->dest, __LINE__, "obj->dest", "Styled text printer has a nil graphics object")) return;
  if (!Check(fields->editControl, __LINE__, "obj->mEditControl", "Styled text printer has no edit control")) return;
  // The target gives its context back when it is destroyed, so it has to live until the drawing is
  // done. Surface() uses the pane and the context unchecked, hence the checks before it.
  PrinterTarget target(fields->dest);
  if (!Check(target.HasPort(), __LINE__, "gfx", "The internal graphics object was nil")) return;
  if (!Check(target.HasPane(), __LINE__, "graphicsPane", "The internal graphics object does not have a pane"))
    return;
  if (!Check(target.DC(), __LINE__, "printerDC", "Unable to get a graphics context for the printer")) return;
  DrawStyledTextBlock(printer, target.DC(), target.Surface(), x, y, height);
}

QV_EXPORT uint8_t styledPrinterEOF(RuntimeObject* printer) {
  return BooleanGetter<FieldsAfterHeader, offsetof(StyledTextPrinterFields, eof)>(printer);
}

// The width is read anew for each block, so a change takes effect from the next one and leaves the
// position alone.
QV_EXPORT void styledPrinterWidthSetter(RuntimeObject* printer, int32_t unread, int32_t width) {
  IntegerSetter<FieldsAfterHeader, offsetof(StyledTextPrinterFields, width)>(printer, unread, width);
}
