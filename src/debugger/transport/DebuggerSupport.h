#pragma once
// The link's breaks and commands reach the debugger's connection through this header.
#include <cstdint>

#include "core/Export.h"
#include "debugger/protocol/DebuggerFields.h"
#include "strings/classic/StringRecord.h"

class DebuggerConnection;
class DebuggerMessage;

// The source named by the link's own assertion reports.
constexpr char kDebuggerSupportSource[] = "DebuggerSupport";
// The local path both ends of the IPC connection compute their port from.
constexpr char kLocalDebuggerPath[] = "/tmp/QVLocalDebug";

// Null before the first break and after shutdown.
DebuggerConnection* DebugClientConnection();
// For tests: a connection in its place (the caller keeps it; null removes it).
void SetDebugClientConnection(DebuggerConnection* connection);
// Opens the connection and waits until the debugger answers, asking the user
// every 300 ticks; ends the process when the user gives up.
void ConnectToDebugger();
// Stays until a line says to resume; then the values kept for the debugger
// during the stop are let go.
void WaitForDebuggerCommand();
// Nothing without a connection.
void SendToDebugger(const DebuggerMessage& message);
// QUIT and a lost connection: the connection closed and deleted, the
// shutdown hooks deleted, and the process ended with exit code 1.
[[noreturn]] void EndDebugging();
// Reports a connection without its socket (once per call); gives `present`.
bool ReportMissingSocket(bool present, const char* name);

DebuggerConnection* MakeWireConnection(ByteSpan host);
DebuggerConnection* MakeLocalConnection();

QV_EXPORT void RemoteDebuggerStartup(StringRecord* address);
QV_EXPORT void RuntimeDebuggerShutdown();
