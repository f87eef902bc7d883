#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ImageRunner.h"
#include "net/sockets/SocketFixture.h"

namespace {

// The packed program's socket, driven by its main loop, against a plain
// WinSock peer of the test: the line each way, the events, the exit code
// computed from the answer.
TEST(SocketImage, AProgramTradesALineFromItsMainLoop) {
  WSADATA data;
  WSAStartup(0x0202, &data);
  RawSocket listener = RawSocket::Listener();
  ASSERT_NE(listener.Handle(), INVALID_SOCKET);
  std::string request;
  std::thread peer([&] {
    RawSocket client = listener.Accept();
    request = client.Receive(8);
    client.Send("pong 21\n");
    client.Receive(1);  // until the program closes its end
  });
  RunOptions options;
  options.watchdogMilliseconds = 30000;
  options.environment = {{"QV_TEST_PEER_PORT", std::to_string(listener.Port())}};
  ImageRun run = RunImage("qvt_net_socket_line", "", options);
  listener.Close();
  peer.join();
  std::vector<std::string> lines;
  std::istringstream output(run.output);
  for (std::string line; std::getline(output, line);) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"Connected", "DataAvailable", "read pong 21", "", "Close"}))
      << run.output;
  EXPECT_EQ(request, "ping 21\n");
  EXPECT_EQ(run.exitCode, 42u) << run.output;
  WSACleanup();
}

}  // namespace
