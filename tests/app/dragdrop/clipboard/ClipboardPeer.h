#pragma once
#include <windows.h>

#include <string>

#include "support/ClipboardTurn.h"

// Runs a program of the test folder with its arguments to its end (at most
// 20 seconds) and gives its exit code; 99 when it did not start or end.
DWORD RunPeer(const std::string& commandLine);

// The block of a clipboard format (a number, or a registered name) as another
// process reads it; false when the format is absent.
bool ReadInPeer(const std::string& format, std::string* bytes);

// Puts the bytes on the clipboard as the format from another process, which
// empties it first; false (and a failure) when the peer could not.
bool PutInPeer(const std::string& format, const std::string& bytes);
