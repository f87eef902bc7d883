#include "debugger/DebuggerTestSupport.h"

#include <cstdio>

#include "debugger/DebuggerLink.h"
#include "debugger/inspection/KeptValues.h"
#include "debugger/platform/DebuggerPlatformWin32.h"
#include "debugger/transport/DebuggerSupport.h"

void ScriptedConnection::Feed(const std::string& bytes) {
  incoming_ += bytes;
  SocketDataAvailable();
}

void ScriptedConnection::Poll() {
  if (onPoll) onPoll(*this);
  if (later_.empty()) return;
  std::string next = later_.front();
  later_.pop_front();
  Feed(next);
}

void ScriptedConnection::Write(const uint8_t* bytes, uint32_t count) {
  outgoing_.append(reinterpret_cast<const char*>(bytes), count);
  for (size_t end; (end = outgoing_.find('\r')) != std::string::npos;) {
    sent.push_back(outgoing_.substr(0, end));
    outgoing_.erase(0, end + 1);
  }
}

MORVstring ScriptedConnection::Lookahead() {
  return MORVstring::FromBytes(incoming_.data(), static_cast<uint32_t>(incoming_.size()), 0xFFFF);
}

MORVstring ScriptedConnection::Read(uint32_t count) {
  std::string taken = incoming_.substr(0, count);
  incoming_.erase(0, taken.size());
  return MORVstring::FromBytes(taken.data(), static_cast<uint32_t>(taken.size()), 0xFFFF);
}

void LinkTest::SetUp() {
  DebugRuntimeInit();
  connection.SetHandler(&TheDebuggerMessageHandler());
  SetDebugClientConnection(&connection);
}

void LinkTest::TearDown() {
  SetDebugClientConnection(nullptr);
  ReleaseKeptValues();
}

std::vector<std::string> LinkTest::Ask(const std::string& line) {
  size_t before = connection.sent.size();
  connection.Feed(line + "\r");
  return std::vector<std::string>(connection.sent.begin() + static_cast<long>(before), connection.sent.end());
}

std::string LinkTest::AskOne(const std::string& line) {
  std::vector<std::string> replies = Ask(line);
  if (replies.empty()) return "";
  return replies.size() == 1 ? replies[0] : "several";
}

std::string Hex32(uint32_t value) {
  char text[9];
  std::snprintf(text, sizeof text, "%08X", value);
  return text;
}

std::string Hex32(const void* address) { return Hex32(reinterpret_cast<uint32_t>(address)); }

std::string StringField(uint32_t encoding, const std::string& bytes) {
  std::string field = Hex32(encoding) + ":";
  char pair[3];
  for (unsigned char c : bytes) {
    std::snprintf(pair, sizeof pair, "%02X", c);
    field += pair;
  }
  return field;
}
