// The edit controls' selection formatting, alignment, scrolling and position
// exports: each forwards to the pane operation of the same meaning and
// answers a neutral value without a pane.
#include "graphics/port/GraphicsPort.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/panes/RichEditPane.h"

namespace {

template <typename Result, typename Ask>
Result Asked(RuntimeObject* control, Ask ask) {
  RichEditPane* pane = EditPaneOf(control);
  return pane ? ask(pane) : Result{};
}

template <typename Do>
void Told(RuntimeObject* control, Do act) {
  if (RichEditPane* pane = EditPaneOf(control)) act(pane);
}

}  // namespace

QV_EXPORT uint8_t editSelBoldGetter(RuntimeObject* c) { return Asked<uint8_t>(c, [](RichEditPane* p) { return p->SelBold(); }); }
QV_EXPORT uint8_t editSelItalicGetter(RuntimeObject* c) {
  return Asked<uint8_t>(c, [](RichEditPane* p) { return p->SelItalic(); });
}
QV_EXPORT uint8_t editSelUnderlineGetter(RuntimeObject* c) {
  return Asked<uint8_t>(c, [](RichEditPane* p) { return p->SelUnderline(); });
}
QV_EXPORT uint8_t editSelPlainGetter(RuntimeObject* c) {
  return Asked<uint8_t>(c, [](RichEditPane* p) { return p->SelAllStyles(); });
}
QV_EXPORT void editSelBoldSetter(RuntimeObject* c, int32_t, uint8_t on) { Told(c, [&](RichEditPane* p) { p->SetSelBold(on); }); }
QV_EXPORT void editSelItalicSetter(RuntimeObject* c, int32_t, uint8_t on) {
  Told(c, [&](RichEditPane* p) { p->SetSelItalic(on); });
}
QV_EXPORT void editSelUnderlineSetter(RuntimeObject* c, int32_t, uint8_t on) {
  Told(c, [&](RichEditPane* p) { p->SetSelUnderline(on); });
}
QV_EXPORT void editSelPlainSetter(RuntimeObject* c, int32_t, uint8_t) { Told(c, [](RichEditPane* p) { p->SetSelPlain(); }); }
QV_EXPORT void editToggleSelectionBold(RuntimeObject* c) { Told(c, [](RichEditPane* p) { p->ToggleSelBold(); }); }
QV_EXPORT void editToggleSelectionItalic(RuntimeObject* c) { Told(c, [](RichEditPane* p) { p->ToggleSelItalic(); }); }
QV_EXPORT void editToggleSelectionUnderline(RuntimeObject* c) {
  Told(c, [](RichEditPane* p) { p->ToggleSelUnderline(); });
}

QV_EXPORT StringRecord* editSelTextFontGetter(RuntimeObject* c) {
  return Asked<StringRecord*>(c, [](RichEditPane* p) { return p->SelTextFont().Detach(); });
}
QV_EXPORT void editSelTextFontSetter(RuntimeObject* c, int32_t, StringRecord* font) {
  Told(c, [&](RichEditPane* p) { p->SetSelTextFont(MORVstring(font)); });
}
QV_EXPORT double editSelTextSizeGetter(RuntimeObject* c) {
  return Asked<double>(c, [](RichEditPane* p) { return p->SelTextSize(); });
}
QV_EXPORT void editSelTextSizeSetter(RuntimeObject* c, int32_t, float size) {
  Told(c, [&](RichEditPane* p) { p->SetSelTextSize(size); });
}
// The pane's colour back as 0xRRGGBB, alpha 0.
QV_EXPORT uint32_t editSelTextColorGetter(RuntimeObject* c) {
  return Asked<uint32_t>(c, [](RichEditPane* p) { return RGBAFromPortColor(p->SelTextColor()); });
}
QV_EXPORT void editSelTextColorSetter(RuntimeObject* c, int32_t, uint32_t color) {
  Told(c, [&](RichEditPane* p) { p->SetSelTextColor(PortColorFromRGBA(color)); });
}
QV_EXPORT int32_t EditSelAlignmentGetter(RuntimeObject* c) {
  return Asked<int32_t>(c, [](RichEditPane* p) { return p->SelAlignment(); });
}
QV_EXPORT void EditSelAlignmentSetter(RuntimeObject* c, int32_t, int32_t alignment) {
  Told(c, [&](RichEditPane* p) { p->SetSelAlignment(alignment); });
}

QV_EXPORT int32_t editScrollPositionGetter(RuntimeObject* c) {
  return Asked<int32_t>(c, [](RichEditPane* p) { return p->ScrollPosition(); });
}
QV_EXPORT void editScrollPositionSetter(RuntimeObject* c, int32_t line) {
  Told(c, [&](RichEditPane* p) { p->SetScrollPosition(line); });
}
QV_EXPORT int32_t EditScrollPositionXGetter(RuntimeObject* c) {
  return Asked<int32_t>(c, [](RichEditPane* p) { return p->ScrollPositionX(); });
}
QV_EXPORT void EditScrollPositionXSetter(RuntimeObject* c, int32_t x) {
  Told(c, [&](RichEditPane* p) { p->SetScrollPositionX(x); });
}
QV_EXPORT int32_t editLineNumAtCharPos(RuntimeObject* c, int32_t position) {
  return Asked<int32_t>(c, [&](RichEditPane* p) { return p->LineNumAtCharPos(position); });
}
QV_EXPORT int32_t editCharPosAtLineNum(RuntimeObject* c, int32_t line) {
  return Asked<int32_t>(c, [&](RichEditPane* p) { return p->CharPosAtLineNum(line); });
}
QV_EXPORT int32_t editCharPosAtXY(RuntimeObject* c, int32_t x, int32_t y) {
  return Asked<int32_t>(c, [&](RichEditPane* p) { return p->CharPosAtXY(x, y); });
}
QV_EXPORT int32_t editInsertionPosAtXY(RuntimeObject* c, int32_t x, int32_t y) {
  return Asked<int32_t>(c, [&](RichEditPane* p) { return p->InsertionPosAtXY(x, y); });
}
