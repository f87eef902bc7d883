#include "debugger/transport/DebuggerConnection.h"

#include <new>

#include "debugger/breaks/DebuggerBreaks.h"
#include "debugger/protocol/DebuggerMessage.h"
#include "net/sockets/SocketCoreBase.h"

namespace {

void AddUtf8Field(DebuggerMessage& message, const char* text) {
  DebuggerString field;
  if (text && *text) field.Set(kEncodingUTF8, text, static_cast<uint32_t>(__builtin_strlen(text)));
  message.AddString(field);
}

}  // namespace

bool DebuggerConnection::Report(const char*, const char* file, int32_t line, const char* condition,
                                const char* message) {
  DebuggerMessage failed("AF");
  AddUtf8Field(failed, file);
  failed.AddHex32(static_cast<uint32_t>(line));
  AddUtf8Field(failed, condition);
  AddUtf8Field(failed, message);
  Send(failed);
  RuntimeDebuggerBreak();
  return true;
}

void DebuggerConnection::Send(const DebuggerMessage& message) {
  GrowableBytes line;
  AppendDecimal(line, stopCounter_);
  line.Append(static_cast<uint8_t>(' '));
  line.Append(message.Data(), message.Length());
  line.Append(static_cast<uint8_t>('\r'));
  if (!line.Failed()) Write(line.Data(), static_cast<uint32_t>(line.Length()));
}

void DebuggerConnection::SocketConnected() {
  if (MessageBoxAssertReporter() != this) previousReporter_ = MessageBoxAssertReporter();
  SetMessageBoxAssertReporter(this);
  if (handler_) handler_->Connected();
}

// A line may stop the program (a failed assertion while it runs): the stop's
// own polls then take the lines behind it, each already read out before it runs.
void DebuggerConnection::SocketDataAvailable() {
  for (;;) {
    MORVstring ahead = Lookahead();
    int32_t end = FindLineEnd(ahead.DataPtr(), ahead.ByteLength());
    if (end < 0) break;
    MORVstring line = Read(static_cast<uint32_t>(end) + 1);
    uint32_t length = line.ByteLength() > static_cast<uint32_t>(end) ? end : line.ByteLength();
    if (handler_) handler_->HandleLine({line.DataPtr(), length});
  }
}

void DebuggerConnection::SocketError(int32_t code) {
  if (code != kSocketLost) {
    Close();
    return;
  }
  if (previousReporter_) SetMessageBoxAssertReporter(previousReporter_);
  if (handler_) handler_->Lost();
}
