#include <benchmark/benchmark.h>

#include <cstdio>

#include "debugger/DebuggerLink.h"
#include "debugger/breaks/DebuggerBreaks.h"
#include "debugger/inspection/RuntimeTarget.h"
#include "debugger/platform/DebuggerPlatformWin32.h"
#include "debugger/protocol/DebuggerDispatcher.h"
#include "debugger/transport/DebuggerConnection.h"
#include "debugger/transport/DebuggerSupport.h"

// The statement call of a debug build with nothing to stop for, against an
// empty function called the same way; and one DW request dispatched (parsed,
// read, answered into the connection's buffer), against formatting the same
// reply with snprintf.
namespace {

constexpr int kCalls = 1000000;

extern "C" __attribute__((noinline)) void EmptyEntry() { asm volatile(""); }

void CallRepeatedly(benchmark::State& state, void (*volatile entry)()) {
  for (auto _ : state)
    for (int i = 0; i < kCalls; ++i) entry();
  state.SetItemsProcessed(state.iterations() * kCalls);
}

void BM_EmptyEntryBaseline(benchmark::State& state) { CallRepeatedly(state, EmptyEntry); }
void BM_DebuggerHookWithNothingToStopFor(benchmark::State& state) { CallRepeatedly(state, DebuggerHook); }
BENCHMARK(BM_EmptyEntryBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DebuggerHookWithNothingToStopFor)->Unit(benchmark::kMillisecond);

// Keeps the last line written; nothing arrives.
class BufferConnection : public DebuggerConnection {
 public:
  void Close() override {}
  void Connect() override {}
  void Poll() override {}
  char last[64] = {};

 protected:
  void Write(const uint8_t* bytes, uint32_t count) override {
    uint32_t n = count < sizeof last ? count : sizeof last - 1;
    __builtin_memcpy(last, bytes, n);
  }
  MORVstring Lookahead() override { return MORVstring(); }
  MORVstring Read(uint32_t) override { return MORVstring(); }
};

uint32_t gWatched = 0x2A;

void BM_FormattedReplyBaseline(benchmark::State& state) {
  char reply[64];
  auto address = reinterpret_cast<uint32_t>(&gWatched);
  for (auto _ : state) {
    std::snprintf(reply, sizeof reply, "0 VAL32 %08X %08X\r", address, *reinterpret_cast<volatile uint32_t*>(address));
    benchmark::DoNotOptimize(reply);
  }
}

void BM_DispatchedReadOfAWord(benchmark::State& state) {
  BufferConnection connection;
  SetDebugClientConnection(&connection);
  char line[32];
  int length = std::snprintf(line, sizeof line, "0 DW %08X", reinterpret_cast<uint32_t>(&gWatched));
  ByteSpan request{reinterpret_cast<const uint8_t*>(line), static_cast<uint32_t>(length)};
  DebuggerPlatform& platform = *TheDebuggerPlatform();
  for (auto _ : state) {
    DispatchDebuggerLine(request, TheRuntimeTarget(), platform);
    benchmark::DoNotOptimize(connection.last);
  }
  SetDebugClientConnection(nullptr);
}

BENCHMARK(BM_FormattedReplyBaseline);
BENCHMARK(BM_DispatchedReadOfAWord);

}  // namespace

int main(int argc, char** argv) {
  DebugRuntimeInit();
  DebuggerSetLinkActive(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
