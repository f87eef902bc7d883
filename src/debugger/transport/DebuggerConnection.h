#pragma once
#include <cstdint>

#include "core/exceptions/Assert.h"
#include "debugger/protocol/DebuggerFields.h"
#include "strings/classic/StringRecord.h"

class DebuggerMessage;

// Receives each complete incoming line and hears whether the debugger is
// there. One static object serves the process.
class DebuggerMessageHandler {
 public:
  // Runs the line; its result says whether a stopped thread resumes.
  void HandleLine(ByteSpan line);
  void Connected() { connected = true; }
  // The debugger went away: the process ends as QUIT ends it.
  void Lost();

  bool resume = false;
  bool connected = false;
};
DebuggerMessageHandler& TheDebuggerMessageHandler();

// The one connection to the debugger, which the application opens itself.
// Lines go out as the stop number, a blank, the message and "\r"; incoming
// bytes are cut into lines at "\r". While connected it stands in for the
// message-box reporter of failed assertions.
class DebuggerConnection : public AssertReporter {
 public:
  ~DebuggerConnection() override = default;
  // Sends "AF" with the report and stops in the debugger.
  bool Report(const char* context, const char* file, int32_t line, const char* condition,
              const char* message) override;
  virtual void Close() = 0;
  virtual void Connect() = 0;
  virtual void Poll() = 0;
  void Send(const DebuggerMessage& message);

  void SetHandler(DebuggerMessageHandler* handler) { handler_ = handler; }
  uint64_t StopCounter() const { return stopCounter_; }
  void AdvanceStop() { ++stopCounter_; }

 protected:
  virtual void Write(const uint8_t* bytes, uint32_t count) = 0;
  virtual MORVstring Lookahead() = 0;
  virtual MORVstring Read(uint32_t count) = 0;

  // The socket's events, for the connection's own socket only.
  void SocketConnected();
  void SocketDataAvailable();
  void SocketError(int32_t code);

 private:
  DebuggerMessageHandler* handler_ = nullptr;
  AssertReporter* previousReporter_ = nullptr;
  uint64_t stopCounter_ = 0;
};

// "127.0.0.1" exactly gives the local IPC connection, any other host TCP to
// that host; null when no memory can be had.
DebuggerConnection* MakeDebuggerConnection(ByteSpan host);
