#pragma once
// Each window's OLE drop target; window panes make theirs through WindowSeams.h, tests reach the key table here.
#include "core/win32/ComObjectBase.h"

#include <shobjidl.h>
#undef interface

#include "app/panes/SubPane.h"

class WindowPane;

// The effect of a drop with these keys held (MK_ flags) out of the effects
// the source allows: Ctrl+Shift links; otherwise Ctrl copies and plain moves
// when both are allowed, Ctrl copies a move-only source and Alt moves a
// copy-only one.
DWORD DropEffectForKeys(DWORD keyState, DWORD allowed);

// The drop target registered for one window pane: it fixes the effect from
// the keys, shows the shell's drag image when the helper could be made, and
// hands each call to the drop handling. The pane is watched, so a target
// that OLE still holds after its window went answers "no drop".
class WindowDropTarget final : public IDropTarget, public ComInterfaceBase {
 public:
  explicit WindowDropTarget(WindowPane* pane);
  ~WindowDropTarget() override;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
  ULONG STDMETHODCALLTYPE Release() override { return DropReference(); }
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragLeave() override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;

 private:
  WindowPane* Pane() const;

  PaneWatch pane_;
  IDropTargetHelper* helper_ = nullptr;
};
