#pragma once
#include "ole/server/EmbeddedControl.h"
#include "ole/server/TestServer.h"

#include <functional>

// The class of the test control and of its property page.
extern const CLSID kTestControlClass;
extern const CLSID kTestPageClass;
constexpr char kTestControlClassText[] = "{5F1C8A31-2D7E-4B6A-9E11-3A507C214420}";

// An ActiveX control written for the tests: the test server's members,
// type library and connection points (its events Ping and Changed), the OLE
// side of EmbeddedControl, IPersistStreamInit, and one property page. A
// click fires Changed(x, "click", ByRef counter) and logs what the handler
// left in the counter. Test-owned unless made by its factory.
class TestControl final : public TestServer,
                          public EmbeddedControl,
                          public IPersistStreamInit,
                          public ISpecifyPropertyPages {
 public:
  explicit TestControl(bool deleteAtZero = false);

  bool specifiesPages = true;  // answers ISpecifyPropertyPages
  ULONG pageCount = 1;
  bool pagesWithoutArray = false;  // a count with no identifiers
  int32_t counter = 1;             // the by-reference argument of Changed

  std::function<void()> onClose;   // runs first when the container closes the control

  void Clicked(int x, int y) override;
  HRESULT STDMETHODCALLTYPE Close(DWORD saveOption) override;
  ULONG References() const { return references_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE GetClassID(CLSID* cls) override;
  HRESULT STDMETHODCALLTYPE IsDirty() override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE Load(LPSTREAM) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Save(LPSTREAM, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE InitNew() override;
  HRESULT STDMETHODCALLTYPE GetPages(CAUUID* pages) override;

 private:
  bool deleteAtZero_;
};

// In-process classes a test or a loaded plugin offers: each registered
// with CoRegisterClassObject until the object goes.
class ClassRegistration {
 public:
  ClassRegistration(REFCLSID cls, IClassFactory* factory);
  ~ClassRegistration();
  ClassRegistration(const ClassRegistration&) = delete;
  ClassRegistration& operator=(const ClassRegistration&) = delete;
  bool Registered() const { return cookie_ != 0; }

 private:
  DWORD cookie_ = 0;
};

// A factory whose instances come from a function; a null instance is a refusal.
class TestFactory final : public IClassFactory {
 public:
  using Maker = IUnknown* (*)(void* context);
  TestFactory(Maker maker, void* context) : maker_(maker), context_(context) {}
  int created = 0;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

 private:
  Maker maker_;
  void* context_;
};

// The test page's factory, which every test of property pages registers.
IClassFactory* TestPageFactory();

// A ProgID of the test's own under HKEY_CLASSES_ROOT naming the class,
// removed with the object.
class ProgramIdKey {
 public:
  ProgramIdKey(const std::string& programId, const char* classText);
  ~ProgramIdKey();
  ProgramIdKey(const ProgramIdKey&) = delete;
  ProgramIdKey& operator=(const ProgramIdKey&) = delete;

 private:
  std::wstring key_;
};
