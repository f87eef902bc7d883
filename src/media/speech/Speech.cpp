// The global method Speak: the phrase goes to the speech voice as UTF-16 and
// is said in the voice's own threads while the call returns.
// sapi.h defines "interface" as a macro, which the object headers use as a
// field name: it goes once the system headers are read.
#include <windows.h>
#include <sapi.h>
#undef interface

#include "core/Export.h"
#include "core/exceptions/Raise.h"
#include "core/win32/Com.h"
#include "strings/encodings/WideText.h"
#include "values/variant/VariantConversions.h"

namespace {

constexpr CLSID kSpVoiceClass = {0x96749377, 0x3391, 0x11D2, {0x9E, 0xE3, 0x00, 0xC0, 0x4F, 0x79, 0x73, 0x96}};
constexpr IID kSpVoiceInterface = {0x6C44DF74, 0x72B9, 0x4992, {0xA1, 0xEC, 0xEF, 0x99, 0x6E, 0x04, 0x22, 0xD4}};
constexpr DWORD kEveryContext = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER |
                                CLSCTX_REMOTE_SERVER;

// Made by the first call that can make it; kept for the process.
ISpVoice* gVoice = nullptr;

ISpVoice* Voice() {
  if (gVoice) return gVoice;
  EnsureOleInitialized();
  void* voice = nullptr;
  if (FAILED(CoCreateInstance(kSpVoiceClass, nullptr, kEveryContext, kSpVoiceInterface, &voice))) return nullptr;
  gVoice = static_cast<ISpVoice*>(voice);
  return gVoice;
}

}  // namespace

QV_EXPORT void RuntimeSpeak(Variant phrase, uint8_t interrupt) {
  if (!phrase) return;
  StringRecord* record = nullptr;
  if (!TryVariantToString(phrase, &record)) {
    RaiseExceptionNamed("TypeMismatchException", 0, nullptr);
    return;
  }
  MORVstring text = MORVstring::Adopt(record);
  if (text.IsEmpty()) return;
  ISpVoice* voice = Voice();
  if (!voice) return;
  DWORD flags = SPF_ASYNC | (interrupt ? SPF_PURGEBEFORESPEAK : 0);
  voice->Speak(WideOf(text).c_str(), flags, nullptr);
}
