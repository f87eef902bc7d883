#pragma once
// The Label's exports make and drive its pane through this header.
#include <cstdint>

#include "controls/binding/DataReceiverBinding.h"
#include "app/panes/SubPane.h"
#include "core/events/SharedAccessors.h"
#include "core/objects/ClassRef.h"
#include "graphics/text/TextStyle.h"

class Drawable;

// A caption drawn by the framework in a pane window of its own: one style
// and colour, aligned, on one line per line break or wrapped, opaque over
// the window's (or tab panel's) background through a 32-bit buffer, or
// transparent over what lies behind. A "&" mnemonic makes Alt and the
// letter fire AcceleratorKey.
class LabelPane : public SubPane {
 public:
  LabelPane(RuntimeObject* label, SubPane* parent, int32_t panelIndex, PackedPoint topLeft, PackedPoint bottomRight);
  ~LabelPane() override;

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void MouseDrag(int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  bool GetTextBaseline(int32_t* y) override;
  void SettingsChanged(WPARAM) override { Invalidate(false); }
  void AcceleratorPressed() override { FireAcceleratorKey(); }
  void SetBounds(const Rect16& rect, bool repaint) override;
  void SetBoundsAndLayout(const Rect16& rect, bool live) override;
  void InvalidateRect(const Rect16* rect, bool erase) override;
  void Update(const Rect16* rect) override;
  void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) override;

  // AcceleratorKey, when the label is enabled.
  virtual void FireAcceleratorKey();
  virtual void SetLabelAlign(int16_t align);
  virtual void SetLabelText(const MORVstring& text);
  virtual void SetLabelStyle(const ControlTextStyle& style);
  virtual void SetLabelMultiline(bool multiline);
  virtual void SetLabelColor(uint32_t color);
  virtual void SetLabelSelectable(bool selectable) { selectable_ = selectable; }
  virtual bool IsLabelSelectable() { return selectable_; }

  DataReceiverBinding& Binding() { return binding_; }
  const MORVstring& Text() const { return text_; }

 private:
  void* Handler(int32_t event) const;
  // The key text of the caption's mnemonic registered for this pane, or its
  // old one removed when the caption has none.
  void RegisterMnemonic();
  void InvalidateWhole();
  // The caption in the pane's style and colour, embossed when disabled.
  void DrawLabelText(GraphicsPort* port, const Rect16& rect);
  void DrawLabelLines(GraphicsPort* port, const Rect16& rect);
  void DrawLabelLine(GraphicsPort* port, const Rect16& rect, const MORVstring& line, bool hidePrefix);
  // The buffer of the pane's size, made again when the size changed.
  Drawable* Buffer();
  void FillBackground(GraphicsPort* bufferPort);
  bool DrawTabPanelBackground(GraphicsPort* bufferPort);

  RuntimeObject* label_;
  DataReceiverBinding binding_;
  MORVstring text_;
  int16_t align_ = 0;
  uint32_t color_ = 0;
  bool multiline_ = false;
  bool selectable_ = false;
  TextStyle style_;
  Drawable* buffer_ = nullptr;
};

ClassRef* LabelClassRef();
