#pragma once
#include "core/win32/ComHeaders.h"

#include <string>
#include <vector>

// What the tests' controls are told by their container, one line a call,
// with the answers and ambient properties they read; echoed to standard
// output as well when a packed program loads them.
std::vector<std::string>& ControlLog();
void LogControlCall(const std::string& line);
void SetControlLogEcho(bool echo);
std::string RectText(const RECT& rect);
// The log since the last call, a line each. Whether a new window is
// activated, and its control focused, depends on the tests beside: the
// focus lines are left out unless asked for.
std::string TakeControlLog(bool withFocus = false);

// The OLE side of the tests' controls: sited, activated in place (windowed,
// as a child window filled with its colour, or windowless when the site
// allows and the control wants it), sized, UI-activated, drawing its colour
// through IViewObject, taking windowless messages and accelerators as the
// test says. The final class gives the IUnknown methods and asks Answers
// first in its QueryInterface.
class EmbeddedControl : public IOleObject,
                        public IOleInPlaceObjectWindowless,
                        public IOleInPlaceActiveObject,
                        public IViewObject {
 public:
  EmbeddedControl();
  virtual ~EmbeddedControl();
  EmbeddedControl(const EmbeddedControl&) = delete;
  EmbeddedControl& operator=(const EmbeddedControl&) = delete;

  // What the test sets.
  DWORD miscStatus = 0;
  HRESULT miscStatusAnswer = S_OK;
  HRESULT siteAnswer = S_OK;        // SetClientSite with a site
  bool wantsWindowless = false;
  COLORREF color = RGB(0x20, 0x80, 0xC0);
  HRESULT messageAnswer = S_OK;     // OnWindowMessage
  HRESULT acceleratorAnswer = S_FALSE;
  bool keepsExtraSiteReference = false;  // holds the client site once more, for the test to let go

  // What the container did.
  IOleClientSite* site = nullptr;
  IOleClientSite* extraSite = nullptr;
  HWND window = nullptr;  // the child window of a windowed activation
  bool windowless = false;
  bool uiActive = false;
  RECT objectRect = {};
  SIZEL extent = {};

  // True for the interfaces of this part, with the reference added.
  bool Answers(REFIID iid, void** object);
  // A click on the control (its window, or forwarded when windowless).
  virtual void Clicked(int x, int y) {}

  // IOleObject.
  HRESULT STDMETHODCALLTYPE SetClientSite(IOleClientSite* clientSite) override;
  HRESULT STDMETHODCALLTYPE GetClientSite(IOleClientSite** clientSite) override;
  HRESULT STDMETHODCALLTYPE SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Close(DWORD saveOption) override;
  HRESULT STDMETHODCALLTYPE SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DoVerb(LONG verb, LPMSG, IOleClientSite*, LONG, HWND parent, LPCRECT rect) override;
  HRESULT STDMETHODCALLTYPE EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Update() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE IsUpToDate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetUserClassID(CLSID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetExtent(DWORD aspect, SIZEL* size) override;
  HRESULT STDMETHODCALLTYPE GetExtent(DWORD aspect, SIZEL* size) override;
  HRESULT STDMETHODCALLTYPE Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Unadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMiscStatus(DWORD aspect, DWORD* status) override;
  HRESULT STDMETHODCALLTYPE SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

  // IOleWindow, IOleInPlaceObject(Windowless), IOleInPlaceActiveObject.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* handle) override;
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE InPlaceDeactivate() override;
  HRESULT STDMETHODCALLTYPE UIDeactivate() override;
  HRESULT STDMETHODCALLTYPE SetObjectRects(LPCRECT position, LPCRECT clip) override;
  HRESULT STDMETHODCALLTYPE ReactivateAndUndo() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  HRESULT STDMETHODCALLTYPE GetDropTarget(IDropTarget**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG message) override;
  HRESULT STDMETHODCALLTYPE OnFrameWindowActivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnDocWindowActivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }

  // IViewObject.
  HRESULT STDMETHODCALLTYPE Draw(DWORD aspect, LONG index, void*, DVTARGETDEVICE*, HDC, HDC dc, LPCRECTL bounds,
                                 LPCRECTL, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) override;
  HRESULT STDMETHODCALLTYPE GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Unfreeze(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetAdvise(DWORD, DWORD, IAdviseSink*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetAdvise(DWORD*, DWORD*, IAdviseSink**) override { return E_NOTIMPL; }

 private:
  void ReadAmbients();
  HRESULT ActivateInPlace();
  void ActivateUI();
  void MakeWindow(HWND parent);
  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  IOleInPlaceSite* inPlaceSite_ = nullptr;
  bool active_ = false;
};
