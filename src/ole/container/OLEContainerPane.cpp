#include "ole/container/OLEContainerPane.h"

#include <new>

#include "app/windows/WindowClasses.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "controls/control/Control.h"
#include "core/win32/Com.h"
#include "core/win32/Win32Platform.h"
#include "ole/automation/OLEObject.h"
#include "ole/com/ClassIdentifier.h"
#include "ole/container/OLEContainerFields.h"
#include "ole/sites/OLEClientSite.h"
#include "ole/sites/OLESiteActivator.h"

namespace {

constexpr DWORD kAllContexts = CLSCTX_ALL;

PackedPoint TopLeftOf(RuntimeObject* control) {
  const Rect16& b = ControlFieldsOf(control)->bounds;
  return PackPoint(b.top, b.left);
}

PackedPoint BottomRightOf(RuntimeObject* control) {
  const Rect16& b = ControlFieldsOf(control)->bounds;
  return PackPoint(b.bottom, b.right);
}

template <typename T>
T* InterfaceOf(IUnknown* object, REFIID iid) {
  T* answer = nullptr;
  if (object->QueryInterface(iid, reinterpret_cast<void**>(&answer)) != S_OK) return nullptr;
  return answer;
}

}  // namespace

OLEContainerPane::OLEContainerPane(OLEContainerPaneListener* listener, RuntimeObject* owner, bool transparent)
    : SubPane(ControlParentPane(owner), true, ControlFieldsOf(owner)->panelIndex, MORVstring(), kCanvasPaneClass, 0,
              transparent ? WS_EX_TRANSPARENT : 0, true, TopLeftOf(owner), BottomRightOf(owner)),
      owner_(owner),
      listener_(listener),
      designMode_(OLEContainerFieldsOf(owner)->designMode != 0) {}

OLEContainerPane::OLEContainerPane(OLEContainerPaneListener* listener, SubPane* parent, int32_t panelIndex,
                                   PackedPoint topLeft, PackedPoint bottomRight)
    : SubPane(parent, false, panelIndex, MORVstring(), kCanvasPaneClass, 0, 0, true, topLeft, bottomRight),
      owner_(nullptr),
      listener_(listener),
      designMode_(true) {}

// The listener of an owning control is the pane's.
OLEContainerPane::~OLEContainerPane() {
  DestroyActiveXControl();
  if (owner_) delete listener_;
}

bool OLEContainerPane::CreateActiveXControl(const MORVstring& programID, bool activate) {
  DestroyActiveXControl();
  EnsureOleInitialized();
  CLSID cls = {};
  if (ClassOf(programID, &cls) != S_OK) return false;
  if (CoCreateInstance(cls, nullptr, kAllContexts, IID_IOleObject, reinterpret_cast<void**>(&oleObject_)) != S_OK ||
      !oleObject_) {
    oleObject_ = nullptr;
    return false;
  }
  if ((dispatch_ = InterfaceOf<IDispatch>(oleObject_, IID_IDispatch))) content_ = NewOLEObjectForDispatch(dispatch_);
  clientSite_ = new (std::nothrow) OLEClientSite(this);
  if (!clientSite_) return false;
  HRESULT result = ConnectClientSite();
  if (result != S_OK) return false;
  if (activate) result = ActivateControl();
  KeepInPlaceInterfaces();
  return result == S_OK;
}

HRESULT OLEContainerPane::ConnectClientSite() {
  clientSite_->SubscribeAutomatically(oleObject_);
  HRESULT result = oleObject_->SetClientSite(clientSite_);
  if (result != S_OK) return result;
  if (auto* persist = InterfaceOf<IPersistStreamInit>(oleObject_, IID_IPersistStreamInit)) {
    persist->InitNew();
    persist->Release();
  }
  if (auto* view = InterfaceOf<IOleDocumentView>(oleObject_, IID_IOleDocumentView)) {
    if (OLESiteActivator* site = clientSite_->DocumentSite()) site->SetView(view);
    view->Release();
  }
  return S_OK;
}

void OLEContainerPane::KeepInPlaceInterfaces() {
  inPlaceObject_ = InterfaceOf<IOleInPlaceObject>(oleObject_, IID_IOleInPlaceObject);
  activeObject_ = InterfaceOf<IOleInPlaceActiveObject>(oleObject_, IID_IOleInPlaceActiveObject);
  windowlessObject_ = InterfaceOf<IOleInPlaceObjectWindowless>(oleObject_, IID_IOleInPlaceObjectWindowless);
}

// The sites stop reaching the pane only once the control is closed, since
// closing may still call them.
void OLEContainerPane::DestroyActiveXControl() {
  destroying_ = true;
  ReleaseInterface(dispatch_);
  ReleaseInterface(inPlaceObject_);
  ReleaseInterface(activeObject_);
  ReleaseInterface(windowlessObject_);
  OLEClientSite* site = clientSite_;
  clientSite_ = nullptr;
  if (site) site->Unsubscribe();
  if (IOleObject* control = oleObject_) {
    oleObject_ = nullptr;
    control->Close(OLECLOSE_NOSAVE);
    control->SetClientSite(nullptr);
    control->Release();
  }
  if (site) {
    site->Detach();
    site->Release();
  }
  destroying_ = false;
  windowless_ = false;
  uiActivatable_ = false;
  RuntimeObject* content = content_;
  content_ = nullptr;
  RuntimeUnlockObject(content);
}

HRESULT OLEContainerPane::DoVerb(LONG verb) {
  RECT rect = {0, 0, Width(), Height()};
  return oleObject_->DoVerb(verb, nullptr, clientSite_, 0, Window(), &rect);
}

HRESULT OLEContainerPane::ActivateControl() {
  if (!oleObject_) return S_FALSE;
  DWORD status = 0;
  uiActivatable_ = oleObject_->GetMiscStatus(DVASPECT_CONTENT, &status) == S_OK && !(status & OLEMISC_NOUIACTIVATE);
  HRESULT result = DoVerb(uiActivatable_ ? OLEIVERB_INPLACEACTIVATE : OLEIVERB_SHOW);
  SetBounds(Bounds(), true);
  return result;
}

RuntimeObject* OLEContainerPane::ContentObject() {
  RuntimeLockObject(content_);
  return content_;
}

void OLEContainerPane::SubscribeEvents(const MORVstring& interfaceID) {
  UnsubscribeEvents();
  if (!interfaceID.IsEmpty() && clientSite_ && oleObject_) clientSite_->Subscribe(oleObject_, interfaceID);
}

void OLEContainerPane::UnsubscribeEvents() {
  if (clientSite_) clientSite_->Unsubscribe();
}

RECT OLEContainerPane::ControlRect() const {
  RECT rect = {0, 0, Width(), Height()};
  if (windowless_) OffsetRect(&rect, Left(), Top());
  return rect;
}

HWND OLEContainerPane::TopLevelWindow() {
  WindowPane* root = RootWindowPane(this);
  return root ? root->Window() : nullptr;
}

bool OLEContainerPane::MovedFrom(const Rect16& rect) const { return rect.top != Top() || rect.left != Left(); }

// A move alone repaints too; the control gets its extent and rectangles
// whether or not the bounds changed.
void OLEContainerPane::SetBounds(const Rect16& rect, bool repaint) {
  SubPane::SetBounds(rect, repaint || MovedFrom(rect));
  if (!oleObject_) return;
  int32_t width = rect.right - rect.left, height = rect.bottom - rect.top;
  HimetricPixelConvert(true, &width, &height);
  SIZEL size = {width, height};
  oleObject_->SetExtent(DVASPECT_CONTENT, &size);
  if (!inPlaceObject_) return;
  RECT place = ControlRect();
  inPlaceObject_->SetObjectRects(&place, &place);
}

void OLEContainerPane::Invalidate(bool erase) { ::InvalidateRect(Window(), nullptr, erase); }

// The handlers may close the window: the panes stay until they return.
void OLEContainerPane::GotFocus() {
  if (!oleObject_ || !uiActivatable_ || Closing()) return;
  DoVerb(OLEIVERB_UIACTIVATE);
  if (!listener_ || !LockChain()) return;
  listener_->GotFocus();
  UnlockChain();
}

void OLEContainerPane::LostFocus() {
  if (!uiActivatable_ || !inPlaceObject_ || Closing()) return;
  inPlaceObject_->UIDeactivate();
  if (!listener_ || !LockChain()) return;
  listener_->LostFocus();
  UnlockChain();
}

bool OLEContainerPane::AcceptsFocus() { return uiActivatable_ && IsVisible(); }

// Every message of the loop passes here; the control is offered the keys.
bool OLEContainerPane::PreTranslateKey(MSG* message) {
  if (!activeObject_ || !message || message->message < WM_KEYFIRST || message->message > WM_KEYLAST) return false;
  return activeObject_->TranslateAccelerator(message) == S_OK;
}
