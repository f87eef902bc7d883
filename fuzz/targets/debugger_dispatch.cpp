// Whole incoming lines through the dispatcher, against a program whose memory
// is a buffer the fuzzer fills: every keyword builds its reply from what it
// reads there, and nothing reads or writes outside it.
#include <string>

#include "FuzzInput.h"
#include "InputCap.h"
#include "debugger/protocol/DebuggerCommands.h"
#include "debugger/protocol/DebuggerDispatcher.h"
#include "debugger/protocol/DebuggerMessage.h"
#include "debugger/protocol/DebuggerPlatform.h"
#include "debugger/protocol/DebuggerTarget.h"

namespace {

constexpr uint32_t kBase = 0x1000;
constexpr uint32_t kMemorySize = 512;

// The program's memory: kMemorySize bytes from address kBase; everything else
// cannot be read and takes no writes.
class BufferMemory {
 public:
  explicit BufferMemory(FuzzInput& input) : bytes_(static_cast<uint8_t*>(malloc(kMemorySize))) {
    input.Bytes(bytes_, kMemorySize);
  }
  ~BufferMemory() { free(bytes_); }
  uint8_t* At(uint32_t address, uint32_t count) const {
    if (address < kBase || count > kMemorySize || address - kBase > kMemorySize - count) return nullptr;
    return bytes_ + (address - kBase);
  }
  uint32_t Word(uint32_t address) const {
    uint32_t value = 0;
    if (const uint8_t* at = At(address, 4)) memcpy(&value, at, 4);
    return value;
  }

 private:
  uint8_t* bytes_;
};

class BufferTarget : public DebuggerTarget {
 public:
  BufferTarget(const BufferMemory& memory, uint64_t stop) : memory_(memory), stop_(stop) {}

  bool Read(uint32_t address, void* out, uint32_t count) override {
    const uint8_t* at = memory_.At(address, count);
    if (at && count) memcpy(out, at, count);
    return at != nullptr;
  }
  void Write(uint32_t address, const void* bytes, uint32_t count) override {
    uint8_t* at = memory_.At(address, count);
    if (at && count) memcpy(at, bytes, count);
  }
  void StoreDouble(uint32_t address, uint64_t bits) override { Write(address, &bits, 8); }
  void StoreSingle(uint32_t address, uint32_t bits) override { Write(address, &bits, 4); }

  uint64_t StopNumber() override { return stop_; }
  void Send(const DebuggerMessage& message) override {
    FUZZ_EXPECT(message.Length() > 0);
    ++sent;
  }
  void Quit() override { ++quits; }
  void Run() override { ++stop_; }
  void Step(int32_t mode, uint32_t) override {
    FUZZ_EXPECT(mode >= 1 && mode <= 3);
    ++stop_;
  }
  void BreakSoon() override {}
  void SetTrap(bool) override {}
  void SetBreakpoint(uint32_t, bool) override {}
  void Watch(uint32_t object, bool) override { FUZZ_EXPECT(object != 0); }

  // A string record, a Text or a value is the memory at its address.
  void StringAt(uint32_t address, int32_t count, DebuggerString* out) override {
    ReadStringRecord(*this, memory_.Word(address), out);
    if (count > 0 && !out->nil) out->bytes.Truncate(static_cast<size_t>(count));
  }
  void TextUtf8(uint32_t text, int32_t characters, DebuggerString* out) override {
    GrowableBytes bytes;
    ReadZeroTerminated(*this, text, 1, &bytes);
    if (characters >= 0) bytes.Truncate(static_cast<size_t>(characters));
    SetStringBytes(out, kEncodingUTF8, bytes);
  }
  FUZZ_UNTRACED void CharacterSizes(uint32_t text, SimpleVector<uint32_t>* sizes) override {
    GrowableBytes bytes;
    ReadZeroTerminated(*this, text, 1, &bytes);
    for (size_t i = 0; i < bytes.Length(); ++i) sizes->Append(1 + bytes[i] % 3);
  }
  void DescribeAuto(uint32_t value, ValueDescription* out) override { Describe(value, out); }
  void DescribeVariant(uint32_t variant, ValueDescription* out) override { Describe(variant, out); }
  bool DescribeArray(uint32_t array, ArrayDescription* out) override {
    uint32_t shape = memory_.Word(array);
    if (shape & 1) return false;
    out->data = memory_.Word(array + 4);
    for (uint32_t i = 0; i < (shape >> 1) % 5; ++i) out->upperBounds.Append(static_cast<int32_t>(memory_.Word(array + 8 + 4 * i)));
    out->hasElementSize = shape & 0x100;
    out->elementSize = static_cast<int32_t>(shape >> 16);
    return true;
  }
  void ReplaceString(uint32_t address, const DebuggerString& text) override {
    FUZZ_EXPECT(text.nil || text.bytes.Length() > 0);
    Write(address, text.bytes.Data(), static_cast<uint32_t>(text.bytes.Length()));
  }
  void LockObject(uint32_t) override {}
  void UnlockObject(uint32_t) override {}

  uint32_t CurrentThread() override { return memory_.Word(kBase); }
  uint32_t ThreadCount() override { return memory_.Word(kBase + 4) % 8; }
  bool ThreadAt(uint32_t index, ThreadEntry* out) override {
    uint32_t at = kBase + 8 + 12 * index;
    out->record = memory_.Word(at);
    out->state = memory_.Word(at + 4);
    out->object = memory_.Word(at + 8);
    if (out->state & 1) out->name.Set(kEncodingASCII, "T", 1);
    return !(out->state & 2);
  }
  bool ThreadStack(uint32_t thread, uint32_t* frame, uint32_t* limit) override {
    *frame = memory_.Word(thread);
    *limit = memory_.Word(thread + 4);
    return thread != 0;
  }
  bool FrameSymbol(uint32_t frame, DebuggerString* name, uint32_t* offset) override {
    *offset = memory_.Word(frame + 4);
    if (*offset & 1) return false;
    name->Set(kEncodingUTF8, "QVMain", 6);
    return true;
  }

  uint32_t LookupGetter(uint32_t, ByteSpan name) override { return name.length ? kBase + name.length : 0; }
  bool CallGetter(uint32_t getter, uint32_t, uint32_t index, GetterKind, uint64_t* result) override {
    *result = static_cast<uint64_t>(memory_.Word(getter + index % 64)) << 32 | memory_.Word(getter);
    return !(*result & 0x10);
  }
  uint32_t CallFunction(uint32_t function, uint32_t argument) override { return function ^ argument; }
  void AdoptResult(GetterKind, uint64_t) override {}

  int32_t sent = 0;
  int32_t quits = 0;

 private:
  void Describe(uint32_t value, ValueDescription* out) {
    uint32_t at = memory_.Word(value);
    out->typeCode = memory_.Word(at);
    out->extra = static_cast<ValueDescription::Extra>(out->typeCode % 4);
    out->object = memory_.Word(at + 4);
    out->element.code = static_cast<int32_t>(memory_.Word(at + 8) % 21) - 1;
    out->element.detail = memory_.Word(at + 12);
    if (out->extra == ValueDescription::kStructure) {
      GrowableBytes name;
      ReadZeroTerminated(*this, out->element.detail, 1, &name);
      SetStringBytes(&out->structureName, kEncodingASCII, name);
    }
    out->structureData = at;
  }

  const BufferMemory& memory_;
  uint64_t stop_;
};

class BufferPlatform : public DebuggerPlatform {
 public:
  explicit BufferPlatform(const BufferMemory& memory) : memory_(memory) {}
  uint32_t CodeRange(uint32_t* length) override {
    *length = kMemorySize;
    return kBase;
  }
  uint32_t DataBase() override { return kBase; }
  bool ShowCannotConnect(ByteSpan) override { return false; }
  void BringApplicationToFront() override {}
  bool ReadMemory(uint32_t address, uint32_t count, GrowableBytes* out) override {
    const uint8_t* at = memory_.At(address, count);
    if (at) out->Append(at, count);
    return at != nullptr;
  }
  void ScheduleIdleBreak() override {}
  uint32_t ProcessID() override { return 7; }
  void FillFunctionMap(ByteKeyMap*) override {}
  void DeleteShutdownHooks() override {}
  DebuggerMessage* HandleCommand(ByteSpan line) override {
    PlatformCommand command = ParsePlatformCommand(line);
    if (command.kind != PlatformCommand::kGetWindow) return nullptr;
    auto* reply = new DebuggerMessage("HWND");
    reply->AddDecimal(0);
    return reply;
  }

 private:
  const BufferMemory& memory_;
};

}  // namespace

// The memory, then lines: each line's keyword is compared with every entry
// of the keyword tables in turn before its command runs, so a run costs a
// few microseconds a line. A quarter of a kilobyte of lines holds the few
// commands in turn that reach a stop's reads; with half that the fuzzer ran
// twice as many inputs but reached less in the same time. The fuzzer cuts a
// longer seed to the cap, so the seeds split their commands between them.
FUZZ_INPUT_CAP(1 + kMemorySize + 256)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  uint64_t stop = input.Byte() % 4;
  BufferMemory memory(input);
  BufferTarget target(memory, stop);
  BufferPlatform platform(memory);
  std::string rest(reinterpret_cast<const char*>(input.Rest()), input.RestSize());
  ExactWindow line(rest.size());
  for (size_t start = 0; start <= rest.size();) {
    size_t end = rest.find('\r', start);
    if (end == std::string::npos) end = rest.size();
    ByteSpan held{line.Hold(rest.data() + start, end - start), static_cast<uint32_t>(end - start)};
    uint64_t before = target.StopNumber();
    bool resume = DispatchDebuggerLine(held, target, platform);
    // Only RUN and the steps advance the stop; BREAK resumes without.
    FUZZ_EXPECT(target.StopNumber() == before || resume);
    start = end + 1;
  }
  return 0;
}
