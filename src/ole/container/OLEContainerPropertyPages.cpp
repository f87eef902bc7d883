// A hosted control's property pages, in the system's property frame.
#include "controls/control/ControlFields.h"
#include "ole/container/OLEContainerPane.h"
#include "strings/classic/StringDerivations.h"

namespace {

using PropertyFrameFunction = HRESULT(WINAPI*)(HWND owner, UINT x, UINT y, LPCOLESTR caption, ULONG objectCount,
                                               IUnknown** objects, ULONG pageCount, CLSID* pages, LCID locale,
                                               DWORD reserved, void* reservedPointer);
constexpr LCID kUserLocale = 0x400;

// Looked for once a process.
PropertyFrameFunction PropertyFrame() {
  static bool tried = false;
  static PropertyFrameFunction function = nullptr;
  if (tried) return function;
  tried = true;
  if (HMODULE library = LoadLibraryA("olepro32"))
    function = reinterpret_cast<PropertyFrameFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, "OleCreatePropertyFrame")));
  return function;
}

MORVstring CaptionOf(RuntimeObject* owner) {
  ControlFields* fields = ControlFieldsOf(owner);
  MORVstring name = fields ? MORVstring(fields->name) : MORVstring("Control", kEncodingASCII);
  return StringToUtf16(name);
}

}  // namespace

// A control that lists no pages shows no empty frame.
bool OLEContainerPane::ShowControlPropertyPages() {
  if (!oleObject_) return false;
  ISpecifyPropertyPages* specify = nullptr;
  if (oleObject_->QueryInterface(IID_ISpecifyPropertyPages, reinterpret_cast<void**>(&specify)) != S_OK || !specify)
    return false;
  CAUUID pages = {};
  bool shown = false;
  if (specify->GetPages(&pages) == S_OK) {
    PropertyFrameFunction frame = PropertyFrame();
    MORVstring caption = CaptionOf(owner_);
    auto* units = reinterpret_cast<const OLECHAR*>(caption.Utf16Ptr());
    IUnknown* object = oleObject_;
    if (frame && pages.cElems > 0 && pages.pElems)
      shown = frame(TopLevelWindow(), 0, 0, units ? units : L"", 1, &object, pages.cElems, pages.pElems,
                    kUserLocale, 0, nullptr) == S_OK;
    CoTaskMemFree(pages.pElems);
  }
  specify->Release();
  return shown;
}
