/*
 * Passes MCI command strings to winmm through one replaceable sender pointer.
 */
#include "media/players/MciSender.h"

#include <mmsystem.h>

namespace {
MciSender gWinmm;
MciSender* gSender = &gWinmm;
}  // namespace

uint32_t MciSender::Send(const wchar_t* command, HWND callback) {
  return mciSendStringW(command, nullptr, 0, callback);
}

uint32_t MciSender::SendAnsi(const char* command) { return mciSendStringA(command, nullptr, 0, nullptr); }

MciSender& TheMciSender() { return *gSender; }

MciSender* SetMciSender(MciSender* sender) {
  // Null stands for the winmm sender here too, so passing the result back in restores the earlier
  // state.
  MciSender* previous = gSender == &gWinmm ? nullptr : gSender;
  gSender = sender ? sender : &gWinmm;
  return previous;
}
