/*
 * Puts a recording voice in the place of the system's speech voice for this process.
 * RegisterRecordingVoice stores the recorder and registers gFactory under the system voice's class
 * id; creating that class through COM then reaches the factory, which makes a Voice whose Speak
 * hands text and flags to the recorder. The recorder and the count are globals, so a later
 * registration also redirects voices made before it.
 */
#include "RecordingVoice.h"

#include <sapi.h>

namespace {

constexpr CLSID kSpVoiceClass = {0x96749377, 0x3391, 0x11D2, {0x9E, 0xE3, 0x00, 0xC0, 0x4F, 0x79, 0x73, 0x96}};
constexpr IID kSpVoiceInterface = {0x6C44DF74, 0x72B9, 0x4992, {0xA1, 0xEC, 0xEF, 0x99, 0x6E, 0x04, 0x22, 0xD4}};

SpeakRecorder gRecorder = nullptr;
int gVoicesMade = 0;

// Out parameters are left unwritten, so a caller must look at the HRESULT before using them.
// Methods that return a HANDLE do not fit the macro and are written out.
#define QVT_NOT_DONE(signature) \
  HRESULT STDMETHODCALLTYPE signature override { return E_NOTIMPL; }

// Only Speak does anything; the object lives as long as its references.
class Voice : public ISpVoice {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    // The base interfaces between IUnknown and ISpVoice are refused too, although the object
    // implements them.
    if (iid != IID_IUnknown && iid != kSpVoiceInterface) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = this;
    // The pointer handed out carries a reference of its own, which the caller must release.
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is copied first because the member no longer exists after the delete.
    ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE Speak(LPCWSTR text, DWORD flags, ULONG* stream) override {
    // A null text is recorded as an empty string, since the recorder may build a std::wstring from
    // it, which null would break.
    if (gRecorder) gRecorder(text ? text : L"", flags);
    if (stream) *stream = 1;
    return S_OK;
  }
  QVT_NOT_DONE(SetNotifySink(ISpNotifySink*))
  QVT_NOT_DONE(SetNotifyWindowMessage(HWND, UINT, WPARAM, LPARAM))
  QVT_NOT_DONE(SetNotifyCallbackFunction(SPNOTIFYCALLBACK*, WPARAM, LPARAM))
  QVT_NOT_DONE(SetNotifyCallbackInterface(ISpNotifyCallback*, WPARAM, LPARAM))
  QVT_NOT_DONE(SetNotifyWin32Event())
  QVT_NOT_DONE(WaitForNotifyEvent(DWORD))
  HANDLE STDMETHODCALLTYPE GetNotifyEventHandle() override { return nullptr; }
  QVT_NOT_DONE(SetInterest(ULONGLONG, ULONGLONG))
  QVT_NOT_DONE(GetEvents(ULONG, SPEVENT*, ULONG*))
  QVT_NOT_DONE(GetInfo(SPEVENTSOURCEINFO*))
  QVT_NOT_DONE(SetOutput(IUnknown*, WINBOOL))
  QVT_NOT_DONE(GetOutputObjectToken(ISpObjectToken**))
  QVT_NOT_DONE(GetOutputStream(ISpStreamFormat**))
  QVT_NOT_DONE(Pause())
  QVT_NOT_DONE(Resume())
  QVT_NOT_DONE(SetVoice(ISpObjectToken*))
  QVT_NOT_DONE(GetVoice(ISpObjectToken**))
  QVT_NOT_DONE(SpeakStream(IStream*, DWORD, ULONG*))
  QVT_NOT_DONE(GetStatus(SPVOICESTATUS*, LPWSTR*))
  QVT_NOT_DONE(Skip(LPCWSTR, LONG, ULONG*))
  QVT_NOT_DONE(SetPriority(SPVPRIORITY))
  QVT_NOT_DONE(GetPriority(SPVPRIORITY*))
  QVT_NOT_DONE(SetAlertBoundary(SPEVENTENUM))
  QVT_NOT_DONE(GetAlertBoundary(SPEVENTENUM*))
  QVT_NOT_DONE(SetRate(LONG))
  QVT_NOT_DONE(GetRate(LONG*))
  QVT_NOT_DONE(SetVolume(USHORT))
  QVT_NOT_DONE(GetVolume(USHORT*))
  QVT_NOT_DONE(WaitUntilDone(ULONG))
  QVT_NOT_DONE(SetSyncSpeakTimeout(ULONG))
  QVT_NOT_DONE(GetSyncSpeakTimeout(ULONG*))
  HANDLE STDMETHODCALLTYPE SpeakCompleteEvent() override { return nullptr; }
  QVT_NOT_DONE(IsUISupported(LPCWSTR, void*, ULONG, WINBOOL*))
  QVT_NOT_DONE(DisplayUI(HWND, LPCWSTR, LPCWSTR, void*, ULONG))

 private:
  // Starts with the creator's reference, which CreateInstance drops once QueryInterface has added
  // the client's.
  ULONG references_ = 1;
};

#undef QVT_NOT_DONE

// A static object: the process keeps it registered to the end.
class Factory : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid != IID_IUnknown && iid != IID_IClassFactory) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = this;
    return S_OK;
  }
  // Fixed answers instead of a count: the object is static and must not be deleted, so
  // QueryInterface need not add a reference either.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    *out = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    Voice* voice = new Voice;
    HRESULT result = voice->QueryInterface(iid, out);
    // On success the count goes 1, 2, 1 and the client holds the last reference; for an unknown
    // interface it goes 1, 0 and the voice is deleted here.
    voice->Release();
    if (SUCCEEDED(result)) ++gVoicesMade;
    return result;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

Factory gFactory;

}  // namespace

bool RegisterRecordingVoice(SpeakRecorder recorder) {
  gRecorder = recorder;
  DWORD cookie = 0;
  // COM must already be initialized on this thread. The cookie is dropped, so the class cannot be
  // revoked later; multiple use lets one registration serve repeated creations.
  return SUCCEEDED(CoRegisterClassObject(kSpVoiceClass, &gFactory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie));
}

int RecordingVoicesMade() { return gVoicesMade; }
