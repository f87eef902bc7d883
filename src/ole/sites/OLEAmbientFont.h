#pragma once
// The ambient dispatch hands hosted controls their ambient font through this header.
#include "core/win32/ComObjectBase.h"

// The font a hosted control is told to use: "MS Sans Serif" by name, its
// handle that of a 12-point "System" font. Changes are accepted and ignored.
// It travels as VT_DISPATCH, so it is a font dispatch interface as well,
// whose property gets answer as the font does.
class OLEAmbientFont final : public IFont, public IFontDisp, public ComInterfaceBase {
 public:
  OLEAmbientFont() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return AddReference(); }
  ULONG STDMETHODCALLTYPE Release() override { return DropReference(); }
  HRESULT STDMETHODCALLTYPE get_Name(BSTR* name) override;
  HRESULT STDMETHODCALLTYPE put_Name(BSTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE get_Size(CY* size) override;
  HRESULT STDMETHODCALLTYPE put_Size(CY) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE get_Bold(BOOL* bold) override { return AnswerFalse(bold); }
  HRESULT STDMETHODCALLTYPE put_Bold(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE get_Italic(BOOL* italic) override { return AnswerFalse(italic); }
  HRESULT STDMETHODCALLTYPE put_Italic(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE get_Underline(BOOL* underline) override { return AnswerFalse(underline); }
  HRESULT STDMETHODCALLTYPE put_Underline(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE get_Strikethrough(BOOL* strikethrough) override { return AnswerFalse(strikethrough); }
  HRESULT STDMETHODCALLTYPE put_Strikethrough(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE get_Weight(SHORT* weight) override;
  HRESULT STDMETHODCALLTYPE put_Weight(SHORT) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE get_Charset(SHORT* charset) override;
  HRESULT STDMETHODCALLTYPE put_Charset(SHORT) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE get_hFont(HFONT* font) override;
  HRESULT STDMETHODCALLTYPE Clone(IFont**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE IsEqual(IFont*) override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE SetRatio(LONG, LONG) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE QueryTextMetrics(TEXTMETRICOLE* metrics) override;
  HRESULT STDMETHODCALLTYPE AddRefHfont(HFONT) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE ReleaseHfont(HFONT font) override;
  HRESULT STDMETHODCALLTYPE SetHdc(HDC) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

  IDispatch* AsDispatch() { return static_cast<IFontDisp*>(this); }

 private:
  ~OLEAmbientFont() override;
  static HRESULT AnswerFalse(BOOL* value);

  HFONT font_ = nullptr;  // from the font cache on the first request, one reference kept
};
