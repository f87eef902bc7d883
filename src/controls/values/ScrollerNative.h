#pragma once
// The scroller pane makes and asks its Windows control through this header.
#include <cstdint>

#include "controls/native/Win32Control.h"

class ScrollerPane;

// The Windows scroll bar or track bar inside a scroller's wrapper: its scroll
// requests and focus go to the wrapper, and arrow keys stay in it.
class ScrollerNative : public Win32Control {
 public:
  ScrollerNative(ScrollerPane* owner, int32_t panelIndex, const char* windowClass, uint32_t style,
                 PackedPoint topLeft, PackedPoint bottomRight);

  SubPane* GetOwner() override;
  bool ArrowKeysMoveFocus() override { return false; }
  void GotFocus() override;
  void LostFocus() override;
  bool AcceptsFocus() override;
  // Never enabled while its wrapper is not.
  void SetEnabled(bool enabled, bool redraw) override;
  void DrawNativeInto(GraphicsPort* port) override;
  void OnHScroll(uint16_t code) override;
  void OnVScroll(uint16_t code) override { OnHScroll(code); }

  // The slider's picture: channel and thumb at the value, ticks left out.
  void DrawSliderInto(GraphicsPort* port);

 private:
  ScrollerPane* owner_;
};

// The track-bar style of a tick style: 1 ticks on top, 2 below, else none.
uint32_t TrackBarTickBits(int32_t tickStyle);
