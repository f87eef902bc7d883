#include "ole/sites/OLEAmbientFont.h"

#include "graphics/text/FontCache.h"

namespace {

constexpr int32_t kPoints = 12;
// CY counts ten-thousandths.
constexpr LONGLONG kCurrencyScale = 10000;

HFONT AcquireSystemFont() {
  TextStyle style;
  style.fontName = MORVstring("System", kEncodingASCII);
  style.size = kPoints;
  return AcquireFontHandle(&style);
}

}  // namespace

OLEAmbientFont::~OLEAmbientFont() {
  if (font_) ReleaseFontHandle(font_);
}

HRESULT OLEAmbientFont::QueryInterface(REFIID iid, void** object) {
  if (GuidEquals(iid, IID_IDispatch) || GuidEquals(iid, IID_IFontDisp)) return AnswerInterface(object, AsDispatch());
  bool answers = GuidEquals(iid, IID_IUnknown) || GuidEquals(iid, IID_IFont);
  return AnswerInterface(object, answers ? static_cast<IFont*>(this) : nullptr);
}

HRESULT OLEAmbientFont::AnswerFalse(BOOL* value) {
  if (!value) return E_POINTER;
  *value = FALSE;
  return S_OK;
}

HRESULT OLEAmbientFont::get_Name(BSTR* name) {
  if (!name) return E_POINTER;
  *name = SysAllocString(L"MS Sans Serif");
  return S_OK;
}

// The size of the font that get_hFont hands out.
HRESULT OLEAmbientFont::get_Size(CY* size) {
  if (!size) return E_POINTER;
  size->int64 = kPoints * kCurrencyScale;
  return S_OK;
}

HRESULT OLEAmbientFont::get_Weight(SHORT* weight) {
  if (!weight) return E_POINTER;
  *weight = 0;
  return S_OK;
}

HRESULT OLEAmbientFont::get_Charset(SHORT* charset) {
  if (!charset) return E_POINTER;
  *charset = DEFAULT_CHARSET;
  return S_OK;
}

HRESULT OLEAmbientFont::get_hFont(HFONT* font) {
  if (!font) return E_POINTER;
  if (!font_) font_ = AcquireSystemFont();
  *font = font_;
  return font_ ? S_OK : E_FAIL;
}

// The font keeps its one reference to the shared handle until it goes.
HRESULT OLEAmbientFont::ReleaseHfont(HFONT) { return S_OK; }

HRESULT OLEAmbientFont::QueryTextMetrics(TEXTMETRICOLE* metrics) {
  if (!metrics) return E_POINTER;
  HDC screen = GetDC(nullptr);
  BOOL read = GetTextMetricsW(screen, metrics);
  ReleaseDC(nullptr, screen);
  return read ? S_OK : E_FAIL;
}

HRESULT OLEAmbientFont::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT OLEAmbientFont::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                               UINT*) {
  if (!(flags & DISPATCH_PROPERTYGET)) return S_OK;  // puts are accepted and ignored
  if (!result) return E_POINTER;
  VariantInit(result);
  switch (id) {
    case DISPID_FONT_NAME: result->vt = VT_BSTR; return get_Name(&result->bstrVal);
    case DISPID_FONT_SIZE: result->vt = VT_CY; return get_Size(&result->cyVal);
    case DISPID_FONT_BOLD:
    case DISPID_FONT_ITALIC:
    case DISPID_FONT_UNDER:
    case DISPID_FONT_STRIKE:
      result->vt = VT_BOOL;
      result->boolVal = VARIANT_FALSE;
      return S_OK;
    case DISPID_FONT_WEIGHT: result->vt = VT_I2; return get_Weight(&result->iVal);
    case DISPID_FONT_CHARSET: result->vt = VT_I2; return get_Charset(&result->iVal);
    default: return DISP_E_MEMBERNOTFOUND;
  }
}
