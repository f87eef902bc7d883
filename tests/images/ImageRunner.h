#pragma once
#include <cstdint>
#include <string>

// Runs a program of the test folder (a packed image, or a tool with its
// arguments; `name` may lead through a subfolder) in the program's own
// folder, with its "Runtime Error" boxes answered OK, and gives its exit code
// and everything it wrote to standard output and standard error (line ends
// as "\n").
struct ImageRun {
  uint32_t exitCode = 0;
  std::string output;
};

ImageRun RunImage(const std::string& name, const std::string& arguments = "");
