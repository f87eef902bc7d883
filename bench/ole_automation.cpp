/*
 * Times late-bound COM calls and string-array conversion in pairs, where each baseline does with
 * plain Win32 calls what its partner does through runtime objects. Both call benchmarks talk to
 * the one static server, and both array benchmarks read the one array that Strings builds on first
 * use. MakeClasses has to run before a runtime object is created, so the benchmarks that need such
 * objects call it ahead of their timing loops.
 */
#include <benchmark/benchmark.h>

#include "ole/automation/OLEObject.h"
#include "ole/variant/ComVariantConversion.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values_support.h"

// Automation calls through OLEObject against GetIDsOfNames and Invoke by
// hand, and a SAFEARRAY of strings made Variants against reading it by hand.
namespace {

// A server whose one method "Add" answers the sum of its two arguments.
class AddServer final : public IDispatch {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    *object = IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) ? this : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
  }
  // The counts are constants because the server is a static object: no Release may ever destroy
  // it, however many references callers take or drop.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
    // _wcsicmp answers nonzero when the names differ and ignores case, so "add" finds the method
    // as well as "Add".
    if (_wcsicmp(names[0], L"Add")) return DISP_E_UNKNOWNNAME;
    ids[0] = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                                   UINT*) override {
    if (params->cArgs != 2) return DISP_E_BADPARAMCOUNT;
    // A caller that wants no answer may pass a null result; the sum is then skipped and the call
    // still succeeds. The arguments are read as lVal without a look at vt, so callers have to pass
    // VT_I4. DISPPARAMS holds arguments last to first, which does not matter for a sum.
    if (result) {
      result->vt = VT_I4;
      result->lVal = params->rgvarg[0].lVal + params->rgvarg[1].lVal;
    }
    return S_OK;
  }
};

void MakeClasses() {
  // The initializer of a local static runs once, so several benchmarks can call this without
  // registering the classes again.
  static bool made = [] {
    MakeInt32Box();
    RuntimeClass* automation = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    automation->name = "OLEObject";
    // An instance is the common object header followed by its fields, so the size has to cover
    // both.
    automation->size = sizeof(RuntimeObject) + sizeof(OLEObjectFields);
    automation->destructor = OLEObjectDestructor;
    RuntimeClass* box = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    box->name = "_VariantString";
    box->size = sizeof(RuntimeObject) + 8;
    box->destructor = StringObjectDestructor;
    box->finalizer = StringObjectFinalizer;
    return true;
  }();
  (void)made;
}

AddServer gServer;

// Through an interface pointer the compiler cannot see through, as
// OLEObject calls the server.
void BM_InvokeByHandBaseline(benchmark::State& state) {
  IDispatch* server = &gServer;
  benchmark::DoNotOptimize(server);
  VARIANT args[2];
  // Both arguments are VT_I4, the type Invoke reads, so 20 + 20 comes back as 40.
  for (VARIANT& arg : args) arg.vt = VT_I4, arg.lVal = 20;
  for (auto _ : state) {
    DISPID id = 0;
    // LPOLESTR points to writable characters, so the name is a local array and not a literal. The
    // look-up is repeated on each pass and its cost is part of the baseline.
    OLECHAR name[] = L"Add";
    LPOLESTR names[] = {name};
    server->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    DISPPARAMS params = {args, nullptr, 2, 0};
    VARIANT result;
    // The result starts out as VT_EMPTY. It comes back as VT_I4, which owns no memory, so it needs
    // no VariantClear before the next pass.
    VariantInit(&result);
    EXCEPINFO exception = {};
    server->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &params, &result,
                   &exception, nullptr);
    benchmark::DoNotOptimize(result.lVal);
  }
}
BENCHMARK(BM_InvokeByHandBaseline);

void BM_OLEObjectInvokeWithParams(benchmark::State& state) {
  MakeClasses();
  RuntimeObject* object = NewOLEObjectForDispatch(&gServer);
  RuntimeObject* a = Int32ToVariant(20);
  RuntimeObject* b = Int32ToVariant(22);
  // The last argument is the highest index, not a count, so the array has elements 0 to 2. The two
  // arguments go into 1 and 2, and element 0 is not written.
  ArrayObject* params = CreateArray(1, RuntimeArray::kObject, 2);
  // The cast of a pointer to uint32_t compiles only where pointers have 32 bits, so this benchmark
  // belongs to a 32-bit build.
  RuntimeDirectWriteObjectArray(params, 1, reinterpret_cast<uint32_t>(a));
  RuntimeDirectWriteObjectArray(params, 2, reinterpret_cast<uint32_t>(b));
  MORVstring name("Add", kEncodingASCII);
  for (auto _ : state) {
    RuntimeObject* sum = OLEObjectInvokeWithParams(object, name.Record(), params);
    benchmark::DoNotOptimize(sum);
    // Each call hands back a reference that this loop owns; without the unlock one result per pass
    // would pile up.
    RuntimeUnlockObject(sum);
  }
  for (RuntimeObject* held : {object, a, b, reinterpret_cast<RuntimeObject*>(params)}) RuntimeUnlockObject(held);
}
BENCHMARK(BM_OLEObjectInvokeWithParams);

constexpr LONG kStrings = 100000;

SAFEARRAY* Strings() {
  // The array lives until the process ends and is shared, so callers may read it but must not
  // destroy it.
  static SAFEARRAY* array = [] {
    SAFEARRAY* made = SafeArrayCreateVector(VT_BSTR, 0, kStrings);
    // Storing straight into pvData gives each new BSTR to the array. SafeArrayPutElement would
    // copy the string and leave the first one to be freed here.
    for (LONG i = 0; i < kStrings; ++i) static_cast<BSTR*>(made->pvData)[i] = SysAllocString(L"element text");
    return made;
  }();
  return array;
}

void BM_SafeArrayByHandBaseline(benchmark::State& state) {
  SAFEARRAY* array = Strings();
  // "element text" needs 12 bytes in UTF-8, so 64 are ample. The explicit source length means that
  // no terminator is written.
  char buffer[64];
  for (auto _ : state) {
    BSTR* elements = nullptr;
    // This locks the array and yields a pointer to its elements, valid until the matching
    // SafeArrayUnaccessData, so each pass needs both calls.
    SafeArrayAccessData(array, reinterpret_cast<void**>(&elements));
    for (LONG i = 0; i < kStrings; ++i)
      benchmark::DoNotOptimize(WideCharToMultiByte(CP_UTF8, 0, elements[i], SysStringLen(elements[i]), buffer,
                                                   sizeof buffer, nullptr, nullptr));
    SafeArrayUnaccessData(array);
  }
}
BENCHMARK(BM_SafeArrayByHandBaseline)->Unit(benchmark::kMillisecond);

void BM_COMVARIANTToQVVariantOfStrings(benchmark::State& state) {
  MakeClasses();
  VARIANT value;
  value.vt = VT_ARRAY | VT_BSTR;
  // The VARIANT only borrows the shared array. It must not be cleared with VariantClear, which
  // would destroy the array for the other benchmark.
  value.parray = Strings();
  for (auto _ : state) {
    RuntimeObject* array = COMVARIANTToQVVariant(&value);
    benchmark::DoNotOptimize(array);
    RuntimeUnlockObject(array);
  }
}
BENCHMARK(BM_COMVARIANTToQVVariantOfStrings)->Unit(benchmark::kMillisecond);

}  // namespace
