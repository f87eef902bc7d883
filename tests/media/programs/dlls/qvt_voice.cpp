// A plugin that registers the recording voice in the program's process and
// prints each phrase it is given, as UTF-8, with its flags.
#include <cstdio>

#include "../../voice/RecordingVoice.h"

namespace {

void Print(const wchar_t* text, DWORD flags) {
  char utf8[512] = {};
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8 - 1, nullptr, nullptr);
  std::printf("speak %s flags %lu\n", utf8, static_cast<unsigned long>(flags));
  std::fflush(stdout);
}

}  // namespace

extern "C" __declspec(dllexport) void MORVPluginMain(void*) {
  RegisterRecordingVoice(Print);
}
