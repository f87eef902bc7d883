#include "controls/panels/PanelStrips.h"

namespace {

Rect16 ZeroWhenInverted(const Rect16& rect) {
  return rect.top > rect.bottom || rect.left > rect.right ? Rect16{} : rect;
}

}  // namespace

PanelMove PanelMoveOf(const Rect16& old, const Rect16& now) {
  return {now, int32_t{now.right} - old.right, int32_t{now.bottom} - old.bottom, now.left != old.left,
          now.top != old.top};
}

Rect16 RightEdgeStrip(const PanelMove& m) {
  const Rect16& n = m.now;
  if (m.dw < 0) return MakeRect16(n.top, n.right, n.bottom, n.right - m.dw);
  return MakeRect16(n.top, n.right - m.dw, n.bottom, n.right);
}

Rect16 WidenAcross(Rect16 strip, int32_t widen) {
  return ZeroWhenInverted(MakeRect16(strip.top, strip.left - widen, strip.bottom, strip.right + widen));
}

Rect16 ReachOldHeight(Rect16 strip, const PanelMove& m) {
  if (m.dh > 0) strip.top = Narrow16(m.now.top - m.dh);
  if (m.dh < 0) strip.bottom = Narrow16(m.now.bottom - m.dh);
  return strip;
}

Rect16 BottomEdgeStrip(const PanelMove& m, int32_t widen) {
  const Rect16& n = m.now;
  Rect16 strip = m.dh < 0 ? MakeRect16(n.bottom, n.left, n.bottom - m.dh, n.right)
                          : MakeRect16(n.bottom - m.dh, n.left, n.bottom, n.right);
  strip = ZeroWhenInverted(MakeRect16(strip.top - widen, strip.left, strip.bottom + widen, strip.right));
  if (m.dw < 0) strip.right = Narrow16(n.right - m.dw);
  return strip;
}

bool SecondBottomStrip(const PanelMove& m, Rect16* strip) {
  const Rect16& n = m.now;
  if (m.dh > 0 && m.topChanged) *strip = MakeRect16(n.top - m.dh, n.left, n.top, n.right);
  else if (m.dh < 0) *strip = MakeRect16(n.bottom, n.left, n.bottom - m.dh, n.right);
  else return false;
  return true;
}
