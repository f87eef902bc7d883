/*
 * Connects OLE's drag calls for one window to the process-wide drag handling. The calls that carry
 * an effect first reduce it by the held keys, then inform the shell's image helper, then go on to
 * the matching DropTarget function, which may still lower the effect to none. The helper therefore
 * sees the effect before the panes have answered.
 */
#include "app/dragdrop/droptarget/WindowDropTarget.h"

#include <new>

#include "app/dragdrop/droptarget/DropTarget.h"
#include "app/windows/WindowPane.h"
#include "app/windows/WindowSeams.h"
#include "core/win32/Com.h"

namespace {

// The shell's drag-image helper, its class and the interface a target uses.
constexpr CLSID kDragDropHelper = {0x4657278A, 0x411B, 0x11D2, {0x83, 0x9A, 0x00, 0xC0, 0x4F, 0xD9, 0x18, 0xD0}};
constexpr IID kDropTargetHelper = {0x4657278B, 0x411B, 0x11D2, {0x83, 0x9A, 0x00, 0xC0, 0x4F, 0xD9, 0x18, 0xD0}};

}  // namespace

DWORD DropEffectForKeys(DWORD keyState, DWORD allowed) {
  bool control = keyState & MK_CONTROL;
  // Comes before any look at `allowed`, so this key pair gives a link whatever the source offers.
  if (control && (keyState & MK_SHIFT)) return DROPEFFECT_LINK;
  bool copy = allowed & DROPEFFECT_COPY, move = allowed & DROPEFFECT_MOVE;
  if (copy && move) return control ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
  // Without Ctrl the source's whole mask is returned, so move plus link keeps both bits;
  // DropActionForEffect tests move first and reads that as 2.
  if (move) return control ? DROPEFFECT_COPY : allowed;
  if (copy) return (keyState & MK_ALT) ? DROPEFFECT_MOVE : allowed;
  return allowed;
}

WindowDropTarget::WindowDropTarget(WindowPane* pane) {
  PaneWatchLink(&pane_, pane);
  EnsureOleInitialized();
  // COM must be initialized before this call. A failure only costs the drag image, which is why
  // each use of helper_ tests it.
  if (FAILED(CoCreateInstance(kDragDropHelper, nullptr, CLSCTX_INPROC_SERVER, kDropTargetHelper,
                              reinterpret_cast<void**>(&helper_))))
    helper_ = nullptr;
}

WindowDropTarget::~WindowDropTarget() {
  // The watch is a member of this object, so it has to leave the pane's list before the memory
  // goes.
  PaneWatchUnlink(&pane_);
  if (helper_) helper_->Release();
}

WindowPane* WindowDropTarget::Pane() const { return static_cast<WindowPane*>(pane_.pane); }

HRESULT STDMETHODCALLTYPE WindowDropTarget::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (GuidEquals(iid, IID_IUnknown) || GuidEquals(iid, IID_IDropTarget)) {
    *object = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE WindowDropTarget::DragEnter(IDataObject* data, DWORD keyState, POINTL point,
                                                      DWORD* effect) {
  if (!effect) return E_INVALIDARG;
  *effect = DropEffectForKeys(keyState, *effect);
  WindowPane* pane = Pane();
  POINT at = {point.x, point.y};
  if (helper_ && pane) helper_->DragEnter(pane->Window(), data, &at, *effect);
  if (!pane) {
    *effect = DROPEFFECT_NONE;
    return S_OK;
  }
  return DropTargetEnter(pane, data, effect, point.x, point.y);
}

HRESULT STDMETHODCALLTYPE WindowDropTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect) {
  if (!effect) return E_INVALIDARG;
  *effect = DropEffectForKeys(keyState, *effect);
  POINT at = {point.x, point.y};
  if (helper_) helper_->DragOver(&at, *effect);
  // No window is passed: the handling uses the one stored by the last DragEnter, and reports no
  // effect if that has been destroyed.
  return DropTargetOver(effect, point.x, point.y);
}

HRESULT STDMETHODCALLTYPE WindowDropTarget::DragLeave() {
  if (helper_) helper_->DragLeave();
  DropTargetLeave();
  return S_OK;
}

HRESULT STDMETHODCALLTYPE WindowDropTarget::Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) {
  if (!effect) return E_INVALIDARG;
  *effect = DropEffectForKeys(keyState, *effect);
  POINT at = {point.x, point.y};
  if (helper_) helper_->Drop(data, &at, *effect);
  return DropTargetDrop(data, effect, point.x, point.y);
}

IDropTarget* NewWindowDropTarget(WindowPane* pane) { return new (std::nothrow) WindowDropTarget(pane); }
