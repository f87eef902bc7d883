/*
 * Starts helper programs as separate processes and passes clipboard blocks to and from them
 * through a file in a temporary test folder, with the exit code telling how it went.
 */
#include "app/dragdrop/clipboard/ClipboardPeer.h"

#include <gtest/gtest.h>

#include "support/TestFolder.h"

DWORD RunPeer(const std::string& commandLine) {
  // CreateProcess takes a writable command line, so it gets a copy.
  std::string command = commandLine;
  STARTUPINFOA startup = {sizeof startup};
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    ADD_FAILURE() << "the peer did not start: " << commandLine;
    return 99;
  }
  bool ended = WaitForSingleObject(process.hProcess, 20000) == WAIT_OBJECT_0;
  EXPECT_TRUE(ended) << "the peer did not end: " << commandLine;
  // A hung peer is ended here, so it cannot keep the clipboard open for later tests.
  if (!ended) TerminateProcess(process.hProcess, 99);
  DWORD code = 99;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return code;
}

bool ReadInPeer(const std::string& format, std::string* bytes) {
  TestFolder folder;
  DWORD code = RunPeer("qvt_clipboard_peer.exe " + format + " \"" + folder.Utf8(L"block") + "\"");
  // Code 1 means the format is absent, a plain false; other codes also fail the test.
  if (code != 0) {
    EXPECT_EQ(code, 1u) << "the peer could not read the clipboard";
    return false;
  }
  *bytes = folder.Read(L"block");
  return true;
}

bool PutInPeer(const std::string& format, const std::string& bytes) {
  TestFolder folder;
  folder.Write(L"block", bytes);
  DWORD code = RunPeer("qvt_clipboard_peer.exe put " + format + " \"" + folder.Utf8(L"block") + "\"");
  EXPECT_EQ(code, 0u) << "the peer could not put format " << format;
  return code == 0;
}
