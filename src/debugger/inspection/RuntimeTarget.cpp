#include "debugger/inspection/RuntimeTarget.h"

#include <cstring>

#include "app/threads/Scheduler.h"
#include "core/exceptions/StackWalk.h"
#include "debugger/breaks/DebuggerBreaks.h"
#include "debugger/inspection/DebuggerGetters.h"
#include "debugger/inspection/RuntimeValues.h"
#include "debugger/inspection/WatchedObjects.h"
#include "debugger/platform/DebuggerPlatformWin32.h"
#include "debugger/transport/DebuggerConnection.h"
#include "debugger/transport/DebuggerSupport.h"

namespace {

template <typename T>
T* At(uint32_t address) {
  return reinterpret_cast<T*>(address);
}

class RuntimeTarget : public DebuggerTarget {
 public:
  // The debugger's addresses are trusted: they came from the program.
  bool Read(uint32_t address, void* out, uint32_t count) override {
    std::memcpy(out, At<void>(address), count);
    return true;
  }
  void Write(uint32_t address, const void* bytes, uint32_t count) override {
    std::memcpy(At<void>(address), bytes, count);
  }
  void StoreDouble(uint32_t address, uint64_t bits) override {
    asm volatile("fldl %1\n\tfstpl %0" : "=m"(*At<uint64_t>(address)) : "m"(bits));
  }
  void StoreSingle(uint32_t address, uint32_t bits) override {
    asm volatile("flds %1\n\tfstps %0" : "=m"(*At<uint32_t>(address)) : "m"(bits));
  }

  uint64_t StopNumber() override {
    DebuggerConnection* connection = DebugClientConnection();
    return connection ? connection->StopCounter() : 0;
  }
  void Send(const DebuggerMessage& message) override { SendToDebugger(message); }
  void Quit() override { EndDebugging(); }
  void Run() override {
    AdvanceStop();
    if (DebuggerPlatform* platform = TheDebuggerPlatform()) platform->BringApplicationToFront();
    StopStepping();
  }
  void Step(int32_t mode, uint32_t thread) override {
    AdvanceStop();
    BeginStep(static_cast<StepMode>(mode), thread);
  }
  void BreakSoon() override { DebugBreakASAP(); }
  void SetTrap(bool on) override { SetTrapSetting(on); }
  void SetBreakpoint(uint32_t offset, bool set) override { SetBreakpointAt(offset, set); }
  void Watch(uint32_t object, bool watch) override { WatchObject(object, watch); }

  void StringAt(uint32_t address, int32_t count, DebuggerString* out) override {
    DescribeStringAt(*At<StringRecord*>(address), count, out);
  }
  void TextUtf8(uint32_t text, int32_t characters, DebuggerString* out) override {
    TextAsUtf8(At<TextBuffer>(text), characters, out);
  }
  void CharacterSizes(uint32_t text, SimpleVector<uint32_t>* sizes) override {
    CodePointsPerCharacter(At<TextBuffer>(text), sizes);
  }
  void DescribeAuto(uint32_t value, ValueDescription* out) override { DescribeAutoValue(value, out); }
  void DescribeVariant(uint32_t variant, ValueDescription* out) override {
    DescribeVariantValue(At<RuntimeObject>(variant), out);
  }
  bool DescribeArray(uint32_t array, ArrayDescription* out) override {
    return DescribeArrayValue(At<ArrayObject>(array), out);
  }
  void ReplaceString(uint32_t address, const DebuggerString& text) override {
    ReplaceStringAt(At<StringRecord*>(address), text);
  }
  void LockObject(uint32_t object) override { RuntimeLockObject(At<RuntimeObject>(object)); }
  void UnlockObject(uint32_t object) override { RuntimeUnlockObject(At<RuntimeObject>(object)); }

  uint32_t CurrentThread() override { return reinterpret_cast<uint32_t>(CurrentThreadRecord()); }
  uint32_t ThreadCount() override { return DebuggerThreadRecordCount(); }
  bool ThreadAt(uint32_t index, ThreadEntry* out) override {
    ThreadRecord* record = nullptr;
    RuntimeObject* thread = nullptr;
    if (index >= DebuggerThreadRecordCount()) return false;
    DebuggerThreadInfo(index, &record, &thread, &out->state);
    out->record = reinterpret_cast<uint32_t>(record);
    out->object = reinterpret_cast<uint32_t>(thread);
    return true;
  }
  bool ThreadStack(uint32_t thread, uint32_t* frame, uint32_t* limit) override {
    auto* record = thread ? At<ThreadRecord>(thread) : CurrentThreadRecord();
    if (!record) return false;
    *frame = record->SavedFramePointer();
    *limit = record->StackBase();
    return true;
  }
  bool FrameSymbol(uint32_t frame, DebuggerString* name, uint32_t* offset) override {
    const char* symbol = nullptr;
    uint32_t returnAddress = 0;
    if (!DescribeStackFrame(At<const uint32_t>(frame), &symbol, offset, &returnAddress)) return false;
    name->Set(kEncodingUTF8, symbol ? symbol : "", symbol ? static_cast<uint32_t>(std::strlen(symbol)) : 0);
    return true;
  }

  uint32_t LookupGetter(uint32_t object, ByteSpan name) override {
    return reinterpret_cast<uint32_t>(LookupDebuggerGetter(At<RuntimeObject>(object), name));
  }
  bool CallGetter(uint32_t getter, uint32_t object, uint32_t index, GetterKind kind,
                  uint64_t* result) override {
    return CallDebuggerGetter(At<void>(getter), object, index, kind, result);
  }
  uint32_t CallFunction(uint32_t function, uint32_t argument) override {
    return reinterpret_cast<uint32_t (*)(uint32_t)>(function)(argument);
  }
  void AdoptResult(GetterKind kind, uint64_t result) override { AdoptGetterResult(kind, result); }

 private:
  static void AdvanceStop() {
    if (DebuggerConnection* connection = DebugClientConnection()) connection->AdvanceStop();
  }
};

}  // namespace

DebuggerTarget& TheRuntimeTarget() {
  static RuntimeTarget target;
  return target;
}
