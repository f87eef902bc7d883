/*
 * Declares the events of a canvas, the pane that fires them and the exported functions through
 * which a canvas object is used. CanvasCreatePane makes the pane and records it in the control's
 * fields, where the other functions find it. Most setters only store a flag that the pane reads
 * when it next needs it; those for the backdrop, transparency and focus ring also tell the pane.
 */
#pragma once
// Canvases and the ContainerControl host, which is a canvas, make their panes through this header.
#include <cstdint>

#include "app/panes/SubPane.h"
#include "app/standard/DoubleClickTracker.h"
#include "controls/control/ControlFields.h"
#include "core/Export.h"

class Drawable;

// The values index the table of event names in Canvas.cpp, so a new event needs a row at the same
// place there.
enum class CanvasEvent : int32_t {
  Paint,
  GotFocus,
  LostFocus,
  MouseDown,
  MouseDrag,
  MouseUp,
  EnableMenuItems,
  DoubleClick,
  Activate,
  Deactivate,
  // The number of events, not an event; it must stay last.
  Count,
};
ClassRef* CanvasClassRef();
// Callers take null to mean that the canvas does not handle the event.
void* CanvasEventHandler(RuntimeObject* canvas, CanvasEvent event);

// The pane of a canvas: its own "QV_CanvasPane" window, drawn through an
// off-screen buffer when the canvas is opaque (DoubleBuffer set or
// Transparent clear), else straight on the window.
class CanvasPane : public SubPane {
 public:
  // The canvas must already have its control and canvas fields, which supply the panel index,
  // visibility and transparency.
  CanvasPane(RuntimeObject* canvas, SubPane* parent, PackedPoint topLeft, PackedPoint bottomRight);
  ~CanvasPane() override;

  bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  bool DispatchMouseDown(int32_t x, int32_t y, uint16_t modifiers) override;
  void MouseDrag(int32_t x, int32_t y) override;
  void MouseUp(int32_t x, int32_t y) override;
  bool GetBackgroundColor(uint32_t* colorRef) override;
  // Accepts null, to detach, or the canvas that the pane was made for.
  void SetRunControl(RuntimeObject* control) override;
  bool ArrowKeysMoveFocus() override { return false; }
  void Activate() override;
  void Deactivate() override;
  void LostFocus() override;
  void GotFocus() override;
  bool AcceptsFocus() override;
  // The repaint argument has no effect; the canvas's EraseBackground flag is used.
  void SetBounds(const Rect16& rect, bool repaint) override;
  bool KeyDown(uint32_t character, int32_t key, uint16_t modifiers) override;
  void InvalidateRect(const Rect16* rect, bool erase) override;
  void EnableMenuItems() override;
  bool MenuItemAction(RuntimeObject* item) override;
  bool GetInvalidateRect(Rect16* rect) override;
  void SetBoundsAndLayout(const Rect16& rect, bool live) override;
  void PaintInto(GraphicsPort* port) override;
  // May return without drawing, for instance when an opaque canvas gets no buffer.
  void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) override;
  void SetTransparent(bool transparent) override;
  bool WantsMouseEnterExit() override;
  bool WantsMouseMove() override;

  virtual bool IsOpaque();
  // A focus ring is not drawn; the switch is kept for the pane's users.
  virtual void SetUseFocusRing(bool use) {}

 private:
  bool IsHost() const;
  RuntimeObject* TemplateWindow() const;
  void FireLocal(CanvasEvent event, int32_t x, int32_t y);
  void FireFocusEvent(CanvasEvent event);
  bool PrepareBuffer();
  void FillHostBackground(GraphicsPort* port);
  void DrawBackdrop(GraphicsPort* port);
  void CallPaintHandler(void* handler, GraphicsPort* port, const Rect16* rects, int32_t count);
  void PaintHandlerInto(void* handler, GraphicsPort* port);

  DoubleClickTracker tracker_ = {};
  // The pane holds one use of it. Null until the first opaque paint, and again after a paint that
  // finds the canvas transparent.
  Drawable* buffer_ = nullptr;
  // How many Paint handlers are drawing into buffer_ now, counting nested ones; above zero, the
  // buffer must be neither replaced nor dropped.
  int32_t bufferUsers_ = 0;
  // Not locked by the pane. Null once detached, so methods test it before use.
  RuntimeObject* canvas_;
};

QV_EXPORT void CanvasCreatePane(RuntimeObject* canvas);
QV_EXPORT void RuntimeCanvasInitializer(RuntimeObject* canvas);
QV_EXPORT void RuntimeCanvasDestructor(RuntimeObject* canvas);
// The caller owns the returned reference and must unlock it.
QV_EXPORT RuntimeObject* CanvasBackdropGetter(RuntimeObject* canvas);
QV_EXPORT void canvasBackdropSetter(RuntimeObject* canvas, int32_t unused, RuntimeObject* picture);
// The canvas's Graphics for drawing outside Paint, made once.
QV_EXPORT RuntimeObject* canvasGraphicsGetter(RuntimeObject* canvas);
QV_EXPORT uint8_t CanvasTransparentGetter(RuntimeObject* canvas);
QV_EXPORT void CanvasTransparentSetter(RuntimeObject* canvas, int32_t unused, uint8_t value);
QV_EXPORT uint8_t CanvasDoubleBufferGetter(RuntimeObject* canvas);
QV_EXPORT void CanvasDoubleBufferSetter(RuntimeObject* canvas, int32_t unused, uint8_t value);
QV_EXPORT uint8_t CanvasAcceptFocusGetter(RuntimeObject* canvas);
QV_EXPORT void CanvasAcceptFocusSetter(RuntimeObject* canvas, int32_t unused, uint8_t value);
QV_EXPORT uint8_t CanvasAcceptTabsGetter(RuntimeObject* canvas);
QV_EXPORT void CanvasAcceptTabsSetter(RuntimeObject* canvas, int32_t unused, uint8_t value);
QV_EXPORT uint8_t CanvasEraseBackgroundGetter(RuntimeObject* canvas);
QV_EXPORT void CanvasEraseBackgroundSetter(RuntimeObject* canvas, int32_t unused, uint8_t value);
QV_EXPORT uint8_t CanvasUseFocusRingGetter(RuntimeObject* canvas);
QV_EXPORT void CanvasUseFocusRingSetter(RuntimeObject* canvas, int32_t unused, uint8_t value);
// A width or height of -10000 stands for the canvas's own.
QV_EXPORT void canvasScroll(RuntimeObject* canvas, int32_t dx, int32_t dy, int32_t left, int32_t top,
                            int32_t width, int32_t height, uint8_t scrollControls);
