/*
 * Completes the tests' own control with a property page, a class factory and two registration
 * helpers. TestControl puts persistence and property pages between EmbeddedControl and TestServer:
 * a query tries them in that order. A click fires an event whose last argument the handler can
 * change, then logs the answer. TestFactory wraps a maker function for COM, while
 * ClassRegistration and ProgramIdKey register in their constructors and undo it in their
 * destructors, so they must live as long as the class is needed.
 */
#include "ole/server/TestControl.h"

const CLSID kTestControlClass = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x20}};
// GetPages lists this class, and a property frame creates the page from it, so a factory must be
// registered under it first.
const CLSID kTestPageClass = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x21}};

namespace {

// The page the control lists: it logs being activated in the frame.
class TestPropertyPage final : public IPropertyPage {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IPropertyPage)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = this;
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    if (--references_) return references_;
    delete this;
    return 0;
  }
  HRESULT STDMETHODCALLTYPE SetPageSite(IPropertyPageSite*) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Activate(HWND parent, LPCRECT rect, BOOL) override {
    LogControlCall("page Activate");
    window_ = CreateWindowExW(0, L"STATIC", L"Test page", WS_CHILD | WS_VISIBLE, rect->left, rect->top,
                              rect->right - rect->left, rect->bottom - rect->top, parent, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Deactivate() override {
    if (window_) DestroyWindow(window_);
    // Nulled so that a repeated Deactivate, including the one from the destructor, does nothing.
    window_ = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPageInfo(PROPPAGEINFO* info) override {
    info->cb = sizeof *info;
    // The caller frees the title with CoTaskMemFree, so it must come from this allocator. The size
    // of the literal includes its terminator: 5 characters, 10 bytes.
    info->pszTitle = static_cast<LPOLESTR>(CoTaskMemAlloc(sizeof L"Test"));
    if (info->pszTitle) lstrcpyW(info->pszTitle, L"Test");
    info->size = {160, 80};
    info->pszDocString = nullptr;
    info->pszHelpFile = nullptr;
    info->dwHelpContext = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE SetObjects(ULONG count, IUnknown**) override {
    LogControlCall("page SetObjects " + std::to_string(count));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Show(UINT) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Move(LPCRECT rect) override {
    if (window_) MoveWindow(window_, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, TRUE);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE IsPageDirty() override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE Apply() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Help(LPCOLESTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(MSG*) override { return S_FALSE; }

 private:
  // Private, so that Release is the way to delete a page; a window left by a missing Deactivate is
  // destroyed here.
  ~TestPropertyPage() { Deactivate(); }
  ULONG references_ = 1;
  HWND window_ = nullptr;
};

IUnknown* MakePage(void*) { return new TestPropertyPage(); }

VARIANT Int32Argument(int32_t value) {
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_I4;
  argument.lVal = value;
  return argument;
}

}  // namespace

TestControl::TestControl(bool deleteAtZero) : deleteAtZero_(deleteAtZero) {
  typeInfo = MakeTestTypeInfo(L"_TestControl");
  SetConnectionPoints({true});
}

HRESULT TestControl::QueryInterface(REFIID iid, void** object) {
  if (Answers(iid, object)) return S_OK;
  // IPersist is a base of IPersistStreamInit, so one pointer answers both.
  if (IsEqualIID(iid, IID_IPersistStreamInit) || IsEqualIID(iid, IID_IPersist)) {
    *object = static_cast<IPersistStreamInit*>(this);
  } else if (IsEqualIID(iid, IID_ISpecifyPropertyPages) && specifiesPages) {
    *object = static_cast<ISpecifyPropertyPages*>(this);
  } else {
    return TestServer::QueryInterface(iid, object);
  }
  AddRef();
  return S_OK;
}

ULONG TestControl::Release() {
  // Kept in a local because the object may no longer exist when the count is returned.
  ULONG left = --references_;
  if (left == 0 && deleteAtZero_) delete this;
  return left;
}

HRESULT TestControl::Close(DWORD saveOption) {
  // The test's hook runs first, while the control is still in the state the container closed it
  // in.
  if (onClose) onClose();
  return EmbeddedControl::Close(saveOption);
}

HRESULT TestControl::GetClassID(CLSID* cls) {
  *cls = kTestControlClass;
  return S_OK;
}

HRESULT TestControl::InitNew() {
  LogControlCall("InitNew");
  return S_OK;
}

HRESULT TestControl::GetPages(CAUUID* pages) {
  pages->cElems = pageCount;
  pages->pElems = nullptr;
  // The count is already stored, so with pagesWithoutArray and a pageCount of 2 the caller sees
  // two elements and a null array.
  if (pagesWithoutArray || pageCount == 0) return S_OK;
  // The caller takes over the array and frees it with CoTaskMemFree.
  pages->pElems = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID) * pageCount));
  for (ULONG i = 0; i < pageCount; ++i) pages->pElems[i] = kTestPageClass;
  return S_OK;
}

void TestControl::Clicked(int x, int) {
  AddRef();  // a handler may destroy the control's host
  int32_t value = counter;
  // Slots run backwards: the handler sees x, then "click", then the counter by reference, held in
  // slots 2, 1 and 0.
  std::vector<VARIANT> args(3);
  args[2] = Int32Argument(x);
  VariantInit(&args[1]);
  args[1].vt = VT_BSTR;
  args[1].bstrVal = SysAllocString(L"click");
  VariantInit(&args[0]);
  args[0].vt = VT_BYREF | VT_I4;
  // Points at the local copy. What the handler writes lands there and is stored in counter after
  // Fire; if nobody writes, counter keeps its value.
  args[0].plVal = reinterpret_cast<LONG*>(&value);
  VARIANT result;
  VariantInit(&result);
  Fire(2, args, &result);
  counter = value;
  // A result nobody filled is still VT_EMPTY and is logged as 0.
  LogControlCall("Changed answered " + std::to_string(result.vt) + " counter " + std::to_string(counter));
  VariantClear(&result);
  // Of the three arguments only the string owns memory.
  VariantClear(&args[1]);
  // Must stay last, as it may delete the control.
  Release();
}

ClassRegistration::ClassRegistration(REFCLSID cls, IClassFactory* factory) {
  // REGCLS_MULTIPLEUSE lets one registration serve any number of creations. A cookie of 0 records
  // failure, so the destructor has nothing to revoke.
  if (CoRegisterClassObject(cls, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_) != S_OK) cookie_ = 0;
}

ClassRegistration::~ClassRegistration() {
  if (cookie_) CoRevokeClassObject(cookie_);
}

HRESULT TestFactory::QueryInterface(REFIID iid, void** object) {
  if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IClassFactory)) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  *object = this;
  return S_OK;
}

HRESULT TestFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
  *object = nullptr;
  if (outer) return CLASS_E_NOAGGREGATION;
  IUnknown* made = maker_(context_);
  // A maker returns null to refuse creation.
  if (!made) return E_ACCESSDENIED;
  ++created;
  HRESULT result = made->QueryInterface(iid, object);
  // Drops the maker's reference. After a successful query the caller's remains; after a refused
  // one nothing is held for the caller, though created has gone up.
  made->Release();
  return result;
}

IClassFactory* TestPageFactory() {
  static TestFactory factory(MakePage, nullptr);
  return &factory;
}

ProgramIdKey::ProgramIdKey(const std::string& programId, const char* classText)
    : key_(programId.begin(), programId.end()) {
  std::wstring path = key_ + L"\\CLSID";
  HKEY created = nullptr;
  if (RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &created, nullptr) !=
      ERROR_SUCCESS)
    return;
  std::wstring text(classText, classText + strlen(classText));
  // The size is in bytes and includes the terminator: a 38-character class text gives 39 * 2 = 78.
  RegSetValueExW(created, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 DWORD((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(created);
}

ProgramIdKey::~ProgramIdKey() {
  // RegDeleteKeyW refuses a key that has subkeys, so the tree holding CLSID goes first.
  RegDeleteTreeW(HKEY_CLASSES_ROOT, key_.c_str());
  RegDeleteKeyW(HKEY_CLASSES_ROOT, key_.c_str());
}
