#pragma once
// The OLEContainer control, the movie host and the site objects reach a hosted ActiveX control through this header.
#include "core/win32/ComHeaders.h"

#include "app/panes/SubPane.h"
#include "ole/container/OLEContainerPaneListener.h"

class OLEClientSite;

// The pane that hosts one ActiveX control: it creates the control from a
// ProgID or a braced CLSID, sites and activates it in place (windowed or
// windowless), keeps its extent and rectangles in step with the bounds,
// forwards a windowless control's messages and paints it, routes focus and
// accelerators to it and shows its property pages. Its "QV_CanvasPane"
// window is the control's parent window.
class OLEContainerPane : public SubPane {
 public:
  // The pane of an OLEContainer control (not counted), under the control's
  // parent pane with its bounds; transparent adds WS_EX_TRANSPARENT.
  OLEContainerPane(OLEContainerPaneListener* listener, RuntimeObject* owner, bool transparent);
  // A pane without owner control, which starts in design mode.
  OLEContainerPane(OLEContainerPaneListener* listener, SubPane* parent, int32_t panelIndex,
                   PackedPoint topLeft, PackedPoint bottomRight);
  ~OLEContainerPane() override;

  // Any previous control goes first. False for an unknown class, a class
  // without IOleObject, a refused client site or a failed activation; what
  // was obtained stays until the next DestroyActiveXControl.
  bool CreateActiveXControl(const MORVstring& programID, bool activate);
  void DestroyActiveXControl();
  // Shows the control in place: UI-activatable unless it declares
  // OLEMISC_NOUIACTIVATE. S_FALSE without a control.
  virtual HRESULT ActivateControl();
  // True once the system's property frame showed the control's pages.
  bool ShowControlPropertyPages();
  // The automation object of the control, with a reference; nil without one.
  RuntimeObject* ContentObject();
  // Ends the current subscription; a non-empty interface identifier text
  // then connects to that connection point of the control.
  void SubscribeEvents(const MORVstring& interfaceID);
  void UnsubscribeEvents();

  void SetBounds(const Rect16& rect, bool repaint) override;
  void Invalidate(bool erase) override;
  void GotFocus() override;
  void LostFocus() override;
  bool AcceptsFocus() override;
  bool ArrowKeysMoveFocus() override { return false; }
  bool PreTranslateKey(MSG* message) override;
  bool PreTranslateMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                           LRESULT* result) override;
  void Paint(GraphicsPort* port, const Rect16* rects, int32_t count) override;
  void PaintInto(GraphicsPort* port) override;

  // For the site objects.
  OLEContainerPaneListener* Listener() const { return listener_; }
  IOleObject* OleObject() const { return oleObject_; }
  bool Destroying() const { return destroying_; }
  bool DesignMode() const { return designMode_; }
  void SetDesignMode(bool designMode) { designMode_ = designMode; }
  bool Windowless() const { return windowless_; }
  void SetWindowless() { windowless_ = true; }
  // The pane's rectangle at (0, 0), offset by its top-left when windowless:
  // the control's rectangle in the coordinates of the window it sees.
  RECT ControlRect() const;
  // The window of the pane's top-level window pane, or null.
  HWND TopLevelWindow();

 private:
  HRESULT ConnectClientSite();
  void KeepInPlaceInterfaces();
  HRESULT DoVerb(LONG verb);
  bool MovedFrom(const Rect16& rect) const;

  RuntimeObject* content_ = nullptr;  // one reference
  bool uiActivatable_ = false;
  RuntimeObject* owner_;  // the OLEContainer, not counted
  OLEContainerPaneListener* listener_;
  OLEClientSite* clientSite_ = nullptr;
  IDispatch* dispatch_ = nullptr;
  IOleObject* oleObject_ = nullptr;
  IOleInPlaceObject* inPlaceObject_ = nullptr;
  IOleInPlaceActiveObject* activeObject_ = nullptr;
  IOleInPlaceObjectWindowless* windowlessObject_ = nullptr;
  bool destroying_ = false;
  bool designMode_;
  bool windowless_ = false;
};
