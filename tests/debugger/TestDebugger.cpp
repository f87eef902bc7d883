#include "debugger/TestDebugger.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdlib>
#include <cstring>

#include "debugger/transport/DebuggerSupport.h"
#include "net/sockets/IPCPort.h"

namespace {

constexpr uintptr_t kNone = INVALID_SOCKET;

bool Readable(uintptr_t socket, uint32_t milliseconds) {
  fd_set set;
  FD_ZERO(&set);
  FD_SET(static_cast<SOCKET>(socket), &set);
  timeval wait = {static_cast<long>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000};
  return select(0, &set, nullptr, nullptr, &wait) == 1;
}

}  // namespace

TestDebugger::TestDebugger() : listener_(kNone), peer_(kNone) {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
}

TestDebugger::~TestDebugger() {
  if (peer_ != kNone) closesocket(peer_);
  if (listener_ != kNone) closesocket(listener_);
  WSACleanup();
}

bool TestDebugger::Listen(const char* address, uint16_t port, std::string* reason) {
  listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  int exclusive = 1;
  setsockopt(listener_, SOL_SOCKET, SO_EXCLUSIVEADDRUSE, reinterpret_cast<const char*>(&exclusive), sizeof exclusive);
  sockaddr_in local = {};
  local.sin_family = AF_INET;
  local.sin_port = htons(port);
  local.sin_addr.s_addr = inet_addr(address);
  if (bind(listener_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 || listen(listener_, 1) != 0) {
    *reason = std::string("cannot listen on ") + address + ":" + std::to_string(port) + " (WinSock error " +
              std::to_string(WSAGetLastError()) +
              "): another program on this machine holds the port, perhaps another test run";
    return false;
  }
  return true;
}

bool TestDebugger::Accept(uint32_t milliseconds) {
  if (!Readable(listener_, milliseconds)) return false;
  peer_ = accept(listener_, nullptr, nullptr);
  return peer_ != kNone;
}

bool TestDebugger::ReadLine(std::string* line, uint32_t milliseconds) {
  DWORD start = GetTickCount();
  for (;;) {
    size_t end = pending_.find('\r');
    if (end != std::string::npos) {
      *line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return true;
    }
    DWORD spent = GetTickCount() - start;
    if (spent >= milliseconds || !Readable(peer_, milliseconds - spent)) return false;
    char buffer[4096];
    int got = recv(peer_, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    pending_.append(buffer, got);
  }
}

std::vector<std::string> TestDebugger::ReadUntil(const std::string& prefix, uint32_t milliseconds) {
  std::vector<std::string> lines;
  std::string line;
  while (ReadLine(&line, milliseconds)) {
    lines.push_back(line);
    if (line.rfind(prefix, 0) == 0) break;
  }
  return lines;
}

void TestDebugger::Send(const std::string& line) {
  std::string framed = line + "\r";
  send(peer_, framed.data(), static_cast<int>(framed.size()), 0);
}

void TestDebugger::Hang() {
  closesocket(peer_);
  peer_ = kNone;
}

uint16_t LocalDebuggerPort() {
  return static_cast<uint16_t>(
      IPCPortOfBytes(reinterpret_cast<const uint8_t*>(kLocalDebuggerPath), sizeof kLocalDebuggerPath - 1));
}

bool FixedPortsAllowed() { return std::getenv("QV_TEST_FIXED_PORTS") != nullptr; }
