#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The debugger's side of the link in plain WinSock: it listens, takes the
// application's connection and exchanges lines, every read with a deadline.
class TestDebugger {
 public:
  TestDebugger();
  ~TestDebugger();
  TestDebugger(const TestDebugger&) = delete;
  TestDebugger& operator=(const TestDebugger&) = delete;

  // False, with the reason, when the address cannot be had (another program
  // on this machine holds the port).
  bool Listen(const char* address, uint16_t port, std::string* reason);
  bool Accept(uint32_t milliseconds);
  // The next line without its "\r"; false when none came in time or the
  // application closed the connection.
  bool ReadLine(std::string* line, uint32_t milliseconds = 10000);
  // Lines up to and including the first that starts with `prefix`.
  std::vector<std::string> ReadUntil(const std::string& prefix, uint32_t milliseconds = 10000);
  void Send(const std::string& line);
  // The connection closed as a debugger that goes away closes it.
  void Hang();

 private:
  uintptr_t listener_;
  uintptr_t peer_;
  std::string pending_;
};

// The IPC port both ends compute from the local debugger path.
uint16_t LocalDebuggerPort();
// Tests on fixed ports run only under their own ctest entry, which holds the port's lock.
bool FixedPortsAllowed();
