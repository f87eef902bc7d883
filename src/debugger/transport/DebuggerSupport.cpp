#include "debugger/transport/DebuggerSupport.h"

#include <windows.h>

#include <cstring>

#include "core/timers/PeriodicTask.h"
#include "core/exceptions/Assert.h"
#include "debugger/breaks/DebuggerBreaks.h"
#include "debugger/inspection/KeptValues.h"
#include "debugger/inspection/RuntimeTarget.h"
#include "debugger/platform/DebuggerPlatformWin32.h"
#include "debugger/protocol/DebuggerDispatcher.h"
#include "debugger/protocol/DebuggerMessage.h"
#include "debugger/transport/DebuggerConnection.h"
#include "debugger/DebuggerUserMessage.h"
#include "net/WinSock.h"

namespace {

constexpr int32_t kTicksBeforeAsking = 300;
constexpr UINT kEndedByDebugger = 1;
constexpr char kLocalHost[] = "127.0.0.1";

DebuggerConnection* sDebugClientSocket = nullptr;
DebuggerMessageHandler gHandler;
// The debugger's address as RemoteDebuggerStartup gave it: empty for local.
GrowableBytes gAddress;

void SendUserMessageLine(int32_t level, const MORVstring& text) {
  DebuggerMessage line("USERMSG");
  line.AddHex32(static_cast<uint32_t>(level));
  DebuggerString field;
  if (!text.IsEmpty()) field.Set(text.Encoding(), text.DataPtr(), text.ByteLength());
  line.AddString(field);
  SendToDebugger(line);
}

ByteSpan StoredAddress() { return {gAddress.Data(), static_cast<uint32_t>(gAddress.Length())}; }

// The user chose to go on waiting: a connection that failed tries again.
void AskToGoOn(DebuggerPlatform* platform) {
  if (!platform || !platform->ShowCannotConnect(StoredAddress())) ExitProcess(kEndedByDebugger);
  if (!gHandler.connected) sDebugClientSocket->Connect();
}

}  // namespace

DebuggerMessageHandler& TheDebuggerMessageHandler() { return gHandler; }

void DebuggerMessageHandler::HandleLine(ByteSpan line) {
  DebuggerPlatform* platform = TheDebuggerPlatform();
  if (platform) resume = DispatchDebuggerLine(line, TheRuntimeTarget(), *platform);
}

void DebuggerMessageHandler::Lost() {
  connected = false;
  EndDebugging();
}

DebuggerConnection* MakeDebuggerConnection(ByteSpan host) {
  if (FieldIs(host, kLocalHost)) return MakeLocalConnection();
  return MakeWireConnection(host);
}

DebuggerConnection* DebugClientConnection() { return sDebugClientSocket; }

void SetDebugClientConnection(DebuggerConnection* connection) {
  sDebugClientSocket = connection;
  DebuggerSetUserMessageSender(connection ? SendUserMessageLine : nullptr);
}

bool ReportMissingSocket(bool present, const char* name) {
  if (!present) AssertFailed("DebuggerSocketConnections", __LINE__, name, "", "");
  return present;
}

void ConnectToDebugger() {
  ByteSpan host = gAddress.Length() ? StoredAddress() : ByteSpan{reinterpret_cast<const uint8_t*>(kLocalHost),
                                                                  sizeof kLocalHost - 1};
  sDebugClientSocket = MakeDebuggerConnection(host);
  if (!sDebugClientSocket) {
    AssertFailed(kDebuggerSupportSource, __LINE__, "sDebugClientSocket", "", "");
    return;
  }
  DebuggerSetUserMessageSender(SendUserMessageLine);
  sDebugClientSocket->SetHandler(&gHandler);
  sDebugClientSocket->Connect();
  int32_t start = CurrentTick();
  while (!gHandler.connected) {
    if (CurrentTick() - start > kTicksBeforeAsking) {
      AskToGoOn(TheDebuggerPlatform());
      start = CurrentTick();
    }
    Sleep(1);
    sDebugClientSocket->Poll();
  }
}

void WaitForDebuggerCommand() {
  ClearPendingBreak();
  gHandler.resume = false;
  if (!sDebugClientSocket) {
    AssertFailed(kDebuggerSupportSource, __LINE__, "sDebugClientSocket", "", "");
  } else {
    while (!gHandler.resume) {
      Sleep(1);
      sDebugClientSocket->Poll();
    }
  }
  ReleaseKeptValues();
}

void SendToDebugger(const DebuggerMessage& message) {
  if (sDebugClientSocket) sDebugClientSocket->Send(message);
}

void EndDebugging() {
  if (DebuggerConnection* connection = sDebugClientSocket) {
    sDebugClientSocket = nullptr;
    DebuggerSetUserMessageSender(nullptr);
    connection->Close();
    delete connection;
  }
  if (DebuggerPlatform* platform = TheDebuggerPlatform()) platform->DeleteShutdownHooks();
  ExitProcess(kEndedByDebugger);
}

QV_EXPORT void RemoteDebuggerStartup(StringRecord* address) {
  gAddress.Clear();
  const uint8_t* text = RecordText(address);
  uint32_t length = RecordLength(address);
  const void* zero = length ? std::memchr(text, 0, length) : nullptr;
  if (zero) length = static_cast<uint32_t>(static_cast<const uint8_t*>(zero) - text);
  gAddress.Append(text, length);
}

QV_EXPORT void RuntimeDebuggerShutdown() {
  if (sDebugClientSocket) {
    DebuggerSetUserMessageSender(nullptr);
    sDebugClientSocket->Close();
    sDebugClientSocket = nullptr;
  }
  UnloadWinSock();
}
