#include <benchmark/benchmark.h>
#include <windows.h>

#include <string>
#include <vector>

#include "core/objects/RuntimeClass.h"
#include "core/timers/WinTimer.h"
#include "net/SerialPorts.h"
#include "net/serial/SerialExports.h"

// The service step and a bulk transfer over the session's null-modem pair
// (COM8 and COM9) against the plain comm calls doing the same work.
namespace {

constexpr int kIdlePorts = 4;
constexpr uint32_t kBulkBytes = 1u << 20;
constexpr int16_t kCom8 = 7;  // Port is the number less one

RuntimeClass* SerialClass() {
  static RuntimeClass* cls = [] {
    // Serials count themselves in to the poll timer, which runs on the timer
    // window that MainExport makes.
    CreateTimerWindow(GetModuleHandleW(nullptr));
    // The class declares its events, without handlers.
    const char* events[] = {"DataAvailable", "Error", "LineStateChanged"};
    RuntimeClass* c = RuntimeNewClass(nullptr, 0, 0, 3, 0, 0, 0);
    for (int i = 0; i < 3; ++i) c->events.items[i].member.name = events[i];
    c->name = "Serial";
    c->size = sizeof(RuntimeObject) + sizeof(SerialFields);
    c->initializer = RuntimeSerialInitializer;
    c->finalizer = RuntimeSerialFinalizer;
    return c;
  }();
  return cls;
}

// COM8 and COM9 each opened twice (Wine lets a port be opened again).
std::vector<RuntimeObject*> OpenIdlePorts() {
  std::vector<RuntimeObject*> ports;
  for (int i = 0; i < kIdlePorts; ++i) {
    RuntimeObject* serial = RuntimeNewObject(SerialClass());
    SerialFieldsOf(serial)->port = static_cast<int16_t>(kCom8 + i % 2);
    serialOpen(serial);
    ports.push_back(serial);
  }
  return ports;
}

bool AllOpen(const std::vector<RuntimeObject*>& ports, benchmark::State& state) {
  for (RuntimeObject* serial : ports)
    if (!SerialFieldsOf(serial)->open) {
      state.SkipWithError("COM8 or COM9 does not open: the session has no null-modem pair");
      return false;
    }
  return true;
}

void BM_ClearCommErrorBaseline(benchmark::State& state) {
  std::vector<RuntimeObject*> ports = OpenIdlePorts();
  if (AllOpen(ports, state)) {
    for (auto _ : state) {
      for (RuntimeObject* serial : ports) {
        DWORD errors = 0;
        COMSTAT status = {};
        benchmark::DoNotOptimize(ClearCommError(GetWin32DriverHandle(serial), &errors, &status));
      }
    }
  }
  for (RuntimeObject* serial : ports) RuntimeUnlockObject(serial);
}
BENCHMARK(BM_ClearCommErrorBaseline);

void BM_RunFireSerialOverIdlePorts(benchmark::State& state) {
  std::vector<RuntimeObject*> ports = OpenIdlePorts();
  if (AllOpen(ports, state))
    for (auto _ : state) RunFireSerial();
  for (RuntimeObject* serial : ports) RuntimeUnlockObject(serial);
}
BENCHMARK(BM_RunFireSerialOverIdlePorts);

// The peer end: reads return at once with what is there.
HANDLE OpenPeer() {
  HANDLE peer = CreateFileA("\\\\.\\COM9", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                            0, nullptr);
  COMMTIMEOUTS timeouts = {MAXDWORD, 0, 0, 0, 0};
  if (peer != INVALID_HANDLE_VALUE) SetCommTimeouts(peer, &timeouts);
  return peer;
}

// Takes what has arrived at the peer; the total so far.
uint32_t Drain(HANDLE peer, std::vector<char>& buffer, uint32_t received) {
  DWORD got = 0;
  if (ReadFile(peer, buffer.data(), static_cast<DWORD>(buffer.size()), &got, nullptr)) received += got;
  return received;
}

// A transfer that stops moving for ten seconds ends the benchmark, so a
// broken line never hangs the run.
class Watchdog {
 public:
  bool Stalled(uint32_t received) {
    if (received != received_) {
      received_ = received;
      since_ = GetTickCount();
    }
    return GetTickCount() - since_ > 10000;
  }

 private:
  uint32_t received_ = 0;
  DWORD since_ = GetTickCount();
};

const std::string& BulkText() {
  static std::string text(kBulkBytes, '\x5A');
  return text;
}

// One overlapped write of everything at a time, polled, as the service step
// writes; false when the line stopped.
bool SendDirectly(HANDLE device, OVERLAPPED* writer, HANDLE peer, std::vector<char>& buffer) {
  const std::string& text = BulkText();
  uint32_t sent = 0, received = 0;
  bool pending = false;
  for (Watchdog watchdog; received < kBulkBytes;) {
    DWORD written = 0;
    if (pending) {
      if (GetOverlappedResult(device, writer, &written, FALSE)) pending = false, sent += written;
    } else if (sent < kBulkBytes) {
      if (WriteFile(device, text.data() + sent, kBulkBytes - sent, &written, writer))
        sent += written;
      else
        pending = GetLastError() == ERROR_IO_PENDING;
    }
    received = Drain(peer, buffer, received);
    if (watchdog.Stalled(received)) return false;
  }
  return true;
}

void BM_OverlappedWriteFileBaseline(benchmark::State& state) {
  HANDLE device = CreateFileA("\\\\.\\COM8", GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
  HANDLE peer = OpenPeer();
  if (device == INVALID_HANDLE_VALUE || peer == INVALID_HANDLE_VALUE) {
    state.SkipWithError("COM8 or COM9 does not open: the session has no null-modem pair");
    return;
  }
  OVERLAPPED writer = {};
  writer.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::vector<char> buffer(65536);
  for (auto _ : state) {
    if (!SendDirectly(device, &writer, peer, buffer)) {
      state.SkipWithError("the line stopped moving");
      break;
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kBulkBytes);
  CloseHandle(writer.hEvent);
  CloseHandle(peer);
  CloseHandle(device);
}
BENCHMARK(BM_OverlappedWriteFileBaseline)->Unit(benchmark::kMillisecond);

void BM_SerialWriteByServiceSteps(benchmark::State& state) {
  RuntimeObject* serial = RuntimeNewObject(SerialClass());
  SerialFieldsOf(serial)->port = kCom8;
  HANDLE peer = OpenPeer();
  if (!serialOpen(serial) || peer == INVALID_HANDLE_VALUE) {
    state.SkipWithError("COM8 or COM9 does not open: the session has no null-modem pair");
  } else {
    MORVstring text = MORVstring::FromBytes(BulkText().data(), kBulkBytes, kEncodingUndetermined);
    std::vector<char> buffer(65536);
    for (auto _ : state) {
      serialWrite(serial, text.Record());
      Watchdog watchdog;
      for (uint32_t received = 0; received < kBulkBytes;) {
        serialTick(serial);
        received = Drain(peer, buffer, received);
        if (watchdog.Stalled(received)) {
          state.SkipWithError("the line stopped moving");
          break;
        }
      }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kBulkBytes);
  }
  if (peer != INVALID_HANDLE_VALUE) CloseHandle(peer);
  RuntimeUnlockObject(serial);
}
BENCHMARK(BM_SerialWriteByServiceSteps)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
