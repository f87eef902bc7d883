#pragma once
#include <windows.h>
#include <richedit.h>

#include <cstring>
#include <string>

// A rich control's own RTF streams into and out of memory: the fair
// baselines of reading and writing a text area's formats.
inline DWORD CALLBACK AppendRtf(DWORD_PTR cookie, LPBYTE bytes, LONG count, LONG* done) {
  reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(bytes), count);
  *done = count;
  return 0;
}

inline std::string StreamOutRtf(HWND control) {
  std::string rtf;
  EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(&rtf), 0, AppendRtf};
  SendMessageW(control, EM_STREAMOUT, SF_RTF, reinterpret_cast<LPARAM>(&stream));
  return rtf;
}

struct RtfSource {
  const std::string* rtf;
  size_t at;
};

inline DWORD CALLBACK TakeRtf(DWORD_PTR cookie, LPBYTE bytes, LONG count, LONG* done) {
  auto* source = reinterpret_cast<RtfSource*>(cookie);
  size_t n = source->rtf->size() - source->at;
  if (n > static_cast<size_t>(count)) n = static_cast<size_t>(count);
  std::memcpy(bytes, source->rtf->data() + source->at, n);
  source->at += n;
  *done = static_cast<LONG>(n);
  return 0;
}

inline void StreamInRtf(HWND control, const std::string& rtf) {
  RtfSource source = {&rtf, 0};
  EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(&source), 0, TakeRtf};
  SendMessageW(control, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
}
