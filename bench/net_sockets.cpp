#include <benchmark/benchmark.h>
#include <winsock2.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "core/timers/WinTimer.h"
#include "net/PollSockets.h"
#include "net/WinSock.h"
#include "net/sockets/ChunkBuffer.h"
#include "net/sockets/TCPSocketCore.h"

// The socket poll, a bulk send and the chunk queue against plain WinSock and
// memcpy doing the same work.
namespace {

constexpr int kIdleSockets = 100;
constexpr uint32_t kBulkBytes = 64u << 20;

// A blocking loopback listener on a free port, with its accepted peers.
struct Peer {
  SOCKET listener = INVALID_SOCKET;
  int port = 0;

  Peer() {
    // Cores count themselves in to the poll timer, which runs on the timer
    // window that MainExport makes.
    CreateTimerWindow(GetModuleHandleW(nullptr));
    WSADATA data;
    WSAStartup(0x0202, &data);
    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local = {};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&local), sizeof local);
    listen(listener, SOMAXCONN);
    int length = sizeof local;
    getsockname(listener, reinterpret_cast<sockaddr*>(&local), &length);
    port = ntohs(local.sin_port);
  }
  ~Peer() { closesocket(listener); }
  SOCKET Accept() { return accept(listener, nullptr, nullptr); }
};

SOCKET RawClient(int port) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in target = {};
  target.sin_family = AF_INET;
  target.sin_port = htons(static_cast<u_short>(port));
  target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  connect(s, reinterpret_cast<sockaddr*>(&target), sizeof target);
  return s;
}

// Polls until every core has seen its connection complete.
void PollUntilConnected(const std::vector<TCPSocketCore*>& cores) {
  for (bool all = false; !all;) {
    PollSockets();
    all = true;
    for (TCPSocketCore* core : cores) all = all && core->IsConnected();
  }
}

void BM_IdleSelectsBaseline(benchmark::State& state) {
  Peer peer;
  std::vector<SOCKET> clients, accepted;
  for (int i = 0; i < kIdleSockets; ++i) {
    clients.push_back(RawClient(peer.port));
    accepted.push_back(peer.Accept());
  }
  for (auto _ : state) {
    for (SOCKET s : clients) {
      fd_set readable, failed;
      FD_ZERO(&readable);
      FD_ZERO(&failed);
      FD_SET(s, &readable);
      FD_SET(s, &failed);
      timeval noWait = {0, 0};
      benchmark::DoNotOptimize(select(0, &readable, nullptr, &failed, &noWait));
    }
  }
  for (SOCKET s : clients) closesocket(s);
  for (SOCKET s : accepted) closesocket(s);
}
BENCHMARK(BM_IdleSelectsBaseline);

void BM_PollSocketsOverIdleConnections(benchmark::State& state) {
  Peer peer;
  MakeSocketsReady();
  std::vector<TCPSocketCore*> cores;
  std::vector<SOCKET> accepted;
  for (int i = 0; i < kIdleSockets; ++i) {
    auto* core = new TCPSocketCore(nullptr, nullptr);
    core->Connect(MORVstring("127.0.0.1", kEncodingASCII), peer.port);
    accepted.push_back(peer.Accept());
    cores.push_back(core);
  }
  PollUntilConnected(cores);
  for (auto _ : state) PollSockets();
  for (TCPSocketCore* core : cores) core->Release();
  for (SOCKET s : accepted) closesocket(s);
}
BENCHMARK(BM_PollSocketsOverIdleConnections);

// A peer thread that reads and drops everything, counting what it got.
class Drain {
 public:
  explicit Drain(SOCKET s) : s_(s), thread_([this] { Run(); }) {}
  ~Drain() {
    closesocket(s_);
    thread_.join();
  }
  void WaitFor(uint64_t total) const {
    while (received_.load() < total) std::this_thread::yield();
  }
  uint64_t Received() const { return received_.load(); }

 private:
  void Run() {
    std::vector<char> buffer(1 << 20);
    for (int n; (n = recv(s_, buffer.data(), static_cast<int>(buffer.size()), 0)) > 0;)
      received_ += static_cast<uint64_t>(n);
  }
  SOCKET s_;
  std::atomic<uint64_t> received_{0};
  std::thread thread_;
};

const std::vector<char>& BulkBytes() {
  static std::vector<char> bytes(kBulkBytes, '\x5A');
  return bytes;
}

void BM_BlockingSendLoopBaseline(benchmark::State& state) {
  Peer peer;
  SOCKET sender = RawClient(peer.port);
  Drain drain(peer.Accept());
  const std::vector<char>& bytes = BulkBytes();
  for (auto _ : state) {
    uint64_t target = drain.Received() + kBulkBytes;
    for (uint32_t sent = 0; sent < kBulkBytes;) {
      int n = send(sender, bytes.data() + sent, static_cast<int>(kBulkBytes - sent), 0);
      if (n <= 0) break;
      sent += static_cast<uint32_t>(n);
    }
    drain.WaitFor(target);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kBulkBytes);
  closesocket(sender);
}
BENCHMARK(BM_BlockingSendLoopBaseline)->Unit(benchmark::kMillisecond);

void BM_TCPSocketCoreSendsByPolling(benchmark::State& state) {
  Peer peer;
  MakeSocketsReady();
  auto* core = new TCPSocketCore(nullptr, nullptr);
  core->Connect(MORVstring("127.0.0.1", kEncodingASCII), peer.port);
  Drain drain(peer.Accept());
  PollUntilConnected({core});
  const std::vector<char>& bytes = BulkBytes();
  for (auto _ : state) {
    uint64_t target = drain.Received() + kBulkBytes;
    core->Write(bytes.data(), kBulkBytes);
    while (core->HasDataToSend()) core->Poll();
    drain.WaitFor(target);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kBulkBytes);
  core->Release();
}
BENCHMARK(BM_TCPSocketCoreSendsByPolling)->Unit(benchmark::kMillisecond);

// Each byte copied in and out once, in pieces of the argument's size.
void BM_MemcpyThroughBufferBaseline(benchmark::State& state) {
  const uint32_t piece = static_cast<uint32_t>(state.range(0));
  std::vector<uint8_t> source(piece, 0x5A), destination(piece), store(kBulkBytes);
  for (auto _ : state) {
    for (uint32_t at = 0; at < kBulkBytes; at += piece) std::memcpy(&store[at], source.data(), piece);
    for (uint32_t at = 0; at < kBulkBytes; at += piece)
      std::memcpy(destination.data(), &store[at], piece);
    benchmark::DoNotOptimize(destination.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kBulkBytes);
}

void BM_ChunkBufferThroughput(benchmark::State& state) {
  const uint32_t piece = static_cast<uint32_t>(state.range(0));
  std::vector<uint8_t> source(piece, 0x5A), destination(piece);
  ChunkBuffer buffer(0x100000);
  for (auto _ : state) {
    for (uint32_t at = 0; at < kBulkBytes; at += piece) buffer.Append(source.data(), piece);
    for (uint32_t at = 0; at < kBulkBytes; at += piece) buffer.Read(destination.data(), piece, true);
    benchmark::DoNotOptimize(destination.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * kBulkBytes);
}
// Each piece size right after its own baseline.
BENCHMARK(BM_MemcpyThroughBufferBaseline)->Arg(1 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChunkBufferThroughput)->Arg(1 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyThroughBufferBaseline)->Arg(64 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChunkBufferThroughput)->Arg(64 << 10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
