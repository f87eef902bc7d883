#include "ole/sites/OLEAmbientDispatch.h"

#include <new>

#include "ole/container/OLEContainerPane.h"
#include "ole/sites/OLEAmbientFont.h"

namespace {

void PutBoolean(VARIANT* result, bool value) {
  result->vt = VT_BOOL;
  result->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

}  // namespace

HRESULT OLEAmbientDispatch::QueryInterface(REFIID iid, void** object) {
  bool answers = GuidEquals(iid, IID_IUnknown) || GuidEquals(iid, IID_IDispatch);
  return AnswerInterface(object, answers ? static_cast<IDispatch*>(this) : nullptr);
}

bool OLEAmbientDispatch::UserMode() const { return !pane_ || !pane_->DesignMode(); }

HRESULT OLEAmbientDispatch::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result,
                                   EXCEPINFO*, UINT*) {
  if (flags != DISPATCH_PROPERTYGET && flags != (DISPATCH_METHOD | DISPATCH_PROPERTYGET)) return S_FALSE;
  if (!result) return E_POINTER;
  switch (id) {
    case DISPID_AMBIENT_SHOWHATCHING:
    case DISPID_AMBIENT_SHOWGRABHANDLES:
    case DISPID_AMBIENT_MESSAGEREFLECT:
      PutBoolean(result, false);
      return S_OK;
    case DISPID_AMBIENT_USERMODE:
      PutBoolean(result, UserMode());
      return S_OK;
    case DISPID_AMBIENT_FONT: {
      auto* font = new (std::nothrow) OLEAmbientFont();
      if (!font) return E_OUTOFMEMORY;
      result->vt = VT_DISPATCH;
      result->pdispVal = font->AsDispatch();
      return S_OK;
    }
    case DISPID_AMBIENT_DISPLAYNAME:
      result->vt = VT_BSTR;
      result->bstrVal = nullptr;
      return S_FALSE;
    default:
      return S_FALSE;
  }
}
