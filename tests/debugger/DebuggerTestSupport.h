#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "debugger/transport/DebuggerConnection.h"

// A connection without a socket: bytes fed to it arrive as from the
// debugger, lines it sends are kept, and each poll may feed the next of a
// queue of scripted arrivals.
class ScriptedConnection : public DebuggerConnection {
 public:
  // Arrives at once (complete lines are handled before this returns).
  void Feed(const std::string& bytes);
  // Arrives at the next poll, one arrival per poll.
  void FeedLater(const std::string& bytes) { later_.push_back(bytes); }
  void SayConnected() { SocketConnected(); }
  void SayError(int32_t code) { SocketError(code); }
  // Called at each poll before the next scripted arrival, with the lines sent so far.
  std::function<void(ScriptedConnection&)> onPoll;

  // Whole lines as sent, stop number first, without "\r".
  std::vector<std::string> sent;
  int32_t closes = 0;

  void Close() override { ++closes; }
  void Connect() override {}
  void Poll() override;

 protected:
  void Write(const uint8_t* bytes, uint32_t count) override;
  MORVstring Lookahead() override;
  MORVstring Read(uint32_t count) override;

 private:
  std::string incoming_;
  std::string outgoing_;
  std::deque<std::string> later_;
};

// A started link (platform and function map) whose connection is scripted.
class LinkTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Feeds one line (with its "\r") and gives the lines sent because of it.
  std::vector<std::string> Ask(const std::string& line);
  // The one line a request gave ("" when none, "several" when more).
  std::string AskOne(const std::string& line);

  ScriptedConnection connection;
};

// The eight upper-case hex digits of a 32-bit value.
std::string Hex32(uint32_t value);
std::string Hex32(const void* address);
// A string field of the bytes.
std::string StringField(uint32_t encoding, const std::string& bytes);
