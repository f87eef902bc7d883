/*
 * Times two paths through the control container: an event that goes from the sink by way of the
 * pane to a listener, and a mouse message that goes from the pane to a windowless control. Each
 * has a baseline that makes the last call directly, and one pass makes kCalls calls on either
 * side. EventArguments gives both event benchmarks the same arguments, and WindowlessHost gives
 * both mouse benchmarks the same hosted control.
 */
#include <benchmark/benchmark.h>

#include "ole/automation/OLEObject.h"
#include "ole/container/OLEContainerPane.h"
#include "ole/container/OLEEventSink.h"
#include "ole/server/TestControl.h"
#include "values/variant/VariantBoxMethods.h"
#include "values_support.h"

// A hosted control's events through the container's sink to an empty
// handler, against calls of an IDispatch that does nothing; a windowless
// control's mouse moves through its pane, against calling the control.
namespace {

constexpr int kCalls = 10000;

class NoOpDispatch final : public IDispatch {
 public:
  // Every interface id gets this same object, with no reference added; that fits the constant
  // counts below, as the object is a local of its benchmark.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    *object = this;
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    // Using the first argument and the id gives the call a result the optimizer has to keep.
    benchmark::DoNotOptimize(params->rgvarg[0].lVal + id);
    return S_OK;
  }
};

class Listener final : public OLEContainerPaneListener {
 public:
  Variant EventTriggered(MORVstring, ArrayObject* parameters) override {
    benchmark::DoNotOptimize(parameters);
    return nullptr;
  }
  // The windowless benchmarks depend on this answer; BM_WindowlessPaneMouseMove checks that the
  // pane really ended up windowless.
  bool EnableWindowlessMode() override { return true; }
};

void MakeClasses() {
  static bool made = [] {
    MakeInt32Box();
    BenchClassNamed("_VariantBoolean", sizeof(RuntimeObject) + 8, nullptr, nullptr);
    RuntimeClass* text = BenchClassNamed("_VariantString", sizeof(RuntimeObject) + 8, nullptr, StringObjectFinalizer);
    text->destructor = StringObjectDestructor;
    RuntimeClass* automation = BenchClassNamed("OLEObject", sizeof(RuntimeObject) + sizeof(OLEObjectFields),
                                               OLEObjectConstructor, nullptr);
    automation->destructor = OLEObjectDestructor;
    // OLE is initialized per thread, so the benchmarks have to run on the thread that gets here
    // first. They do, as none of them asks for more threads.
    OleInitialize(nullptr);
    return true;
  }();
  (void)made;
}

// Three arguments, the first declared last: an Int32, a String and a Boolean.
struct EventArguments {
  EventArguments() {
    for (VARIANT& arg : args) VariantInit(&arg);
    // DISPPARAMS runs from the last argument to the first, so args[2] is the first parameter (7),
    // args[1] the second ("moved") and args[0] the third (True).
    args[2].vt = VT_I4, args[2].lVal = 7;
    args[1].vt = VT_BSTR, args[1].bstrVal = SysAllocString(L"moved");
    args[0].vt = VT_BOOL, args[0].boolVal = VARIANT_TRUE;
  }
  // Only the BSTR owns memory; the integer and the Boolean need no clearing.
  ~EventArguments() { VariantClear(&args[1]); }
  VARIANT args[3];
  // params points into this object's own args, so a copy of the struct would still refer to the
  // original's array. Use it in place.
  DISPPARAMS params = {args, nullptr, 3, 0};
};

// Called through an interface pointer the compiler cannot see through, as the
// control calls the sink; called on the object itself, the call is inlined.
void BM_NoOpDispatchBaseline(benchmark::State& state) {
  NoOpDispatch object;
  IDispatch* target = &object;
  benchmark::DoNotOptimize(target);
  EventArguments event;
  for (auto _ : state)
    for (int i = 0; i < kCalls; ++i) target->Invoke(2, IID_NULL, 0, DISPATCH_METHOD, &event.params, nullptr, nullptr, nullptr);
}
BENCHMARK(BM_NoOpDispatchBaseline);

// The sink names DISPID 2 "Changed" from the control's type library once.
void BM_ContainerEventToEmptyHandler(benchmark::State& state) {
  MakeClasses();
  Listener listener;
  auto* pane = new OLEContainerPane(&listener, nullptr, 0, PackPoint(0, 0), PackPoint(40, 80));
  auto* sink = new OLEEventSink(pane);
  TestServer control;
  // The type information and the event interface are both in place before the sink is given the
  // control.
  control.typeInfo = MakeTestTypeInfo(L"_BenchControl");
  sink->SetEventInterface(kTestEventsIid);
  // The control is a local of this function, so a reference is added for the sink to hold before
  // the handover.
  control.AddRef();
  sink->TakeContainer(&control);
  EventArguments event;
  for (auto _ : state)
    for (int i = 0; i < kCalls; ++i) sink->Invoke(2, IID_NULL, 0, DISPATCH_METHOD, &event.params, nullptr, nullptr, nullptr);
  // The sink was built on the pane, so it is let go before the pane closes. The listener and the
  // control are locals and outlive both steps.
  sink->Release();
  pane->Close();
}
BENCHMARK(BM_ContainerEventToEmptyHandler);

// A windowless test control in a pane of its own.
struct WindowlessHost {
  WindowlessHost() : registration(kTestControlClass, &factory) {
    MakeClasses();
    // This has to be set before CreateActiveXControl, which creates and activates the control.
    control.wantsWindowless = true;
    pane = new OLEContainerPane(&listener, nullptr, 0, PackPoint(10, 20), PackPoint(50, 100));
    pane->CreateActiveXControl(MORVstring(kTestControlClassText, kEncodingASCII), true);
    // The baseline calls the control through this pointer. QueryInterface adds a reference, which
    // the destructor releases before it closes the pane.
    control.QueryInterface(IID_IOleInPlaceObjectWindowless, reinterpret_cast<void**>(&windowless));
  }
  ~WindowlessHost() {
    windowless->Release();
    pane->Close();
  }
  Listener listener;
  TestControl control;
  // The factory makes nothing new: it hands out the member control each time, with a reference
  // added for the receiver as COM requires. The cast by way of IDispatch settles which base
  // supplies the IUnknown.
  TestFactory factory{[](void* made) -> IUnknown* {
                        static_cast<TestControl*>(made)->AddRef();
                        return static_cast<IDispatch*>(static_cast<TestControl*>(made));
                      },
                      &control};
  // Members are built in the order of declaration and destroyed in reverse, so the registration
  // comes after the factory and control it leads to and is gone before either of them. Keep this
  // order.
  ClassRegistration registration;
  OLEContainerPane* pane = nullptr;
  IOleInPlaceObjectWindowless* windowless = nullptr;
};

void BM_OnWindowMessageBaseline(benchmark::State& state) {
  WindowlessHost host;
  for (auto _ : state)
    for (int i = 0; i < kCalls; ++i) {
      LRESULT result = 0;
      // The x position runs from 0 to 63 and starts again, so i = 64 gives 0 and i = 70 gives 6,
      // while y stays 5. BM_WindowlessPaneMouseMove sends the same sequence, which keeps the two
      // comparable.
      host.windowless->OnWindowMessage(WM_MOUSEMOVE, 0, MAKELPARAM(i & 63, 5), &result);
    }
}
BENCHMARK(BM_OnWindowMessageBaseline);

void BM_WindowlessPaneMouseMove(benchmark::State& state) {
  WindowlessHost host;
  // After SkipWithError the timing loop makes no passes, so a control that activated with a window
  // is reported as an error and not timed on a different path.
  if (!host.pane->Windowless()) state.SkipWithError("the control did not activate windowless");
  for (auto _ : state)
    for (int i = 0; i < kCalls; ++i) {
      LRESULT result = 0;
      host.pane->PreTranslateMessage(nullptr, WM_MOUSEMOVE, 0, MAKELPARAM(i & 63, 5), &result);
    }
}
BENCHMARK(BM_WindowlessPaneMouseMove);

}  // namespace


// Defines main, which runs the benchmarks registered by the BENCHMARK lines linked into the
// program, so it can stand in only one source file.
BENCHMARK_MAIN();
