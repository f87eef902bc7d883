#include "ole/automation/AutomationRecord.h"

#include <new>

#include "core/exceptions/RuntimeException.h"
#include "core/objects/ObjectGlue.h"
#include "core/win32/Com.h"
#include "ole/automation/HResultText.h"
#include "ole/com/ClassIdentifier.h"
#include "ole/events/OLEObjectEventSink.h"
#include "ole/variant/ComVariantConversion.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/WideText.h"
#include "strings/functions/StringCodes.h"

namespace {

constexpr int32_t kNoServer = 1;
constexpr DWORD kServerContexts = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;

HRESULT NewInstance(REFCLSID cls, IUnknown** unknown) {
  return CoCreateInstance(cls, nullptr, kServerContexts, IID_IUnknown, reinterpret_cast<void**>(unknown));
}

// A running object that lost its server answers for IDispatch with one of these.
bool IsStale(HRESULT result) { return result == RPC_E_CONNECTION_TERMINATED || result == CO_E_OBJNOTCONNECTED; }

HRESULT DispatchOf(IUnknown* unknown, IDispatch** dispatch) {
  return unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(dispatch));
}

MORVstring MessageOf(HRESULT result, const EXCEPINFO* exception) {
  const char* text = HResultText(static_cast<uint32_t>(result));
  if (!text) return StringConcat(MORVstring("Unknown error: ", kEncodingASCII), StringFromInt32(result));
  MORVstring message(text, kEncodingASCII);
  if (result == DISP_E_EXCEPTION && exception && exception->bstrDescription) {
    StringAppendCString(message, " code ");
    StringAppend(message, StringFromInt32(exception->wCode));
    StringAppendCString(message, ": ");
    StringAppend(message, Utf8FromWide(exception->bstrDescription));
  }
  return message;
}

}  // namespace

AutomationRecord::~AutomationRecord() {
  DropServer();
  delete hook_;
}

void AutomationRecord::DropServer() {
  if (OLEObjectEventSink* sink = sink_) {
    sink_ = nullptr;
    sink->Disconnect();
    sink->Release();
  }
  if (IDispatch* dispatch = dispatch_) {
    dispatch_ = nullptr;
    dispatch->Release();
  }
}

void AutomationRecord::SetDispatch(IDispatch* dispatch) {
  if (dispatch) dispatch->AddRef();  // first, so storing the held server keeps it alive
  DropServer();
  dispatch_ = dispatch;
  if (!dispatch) return;
  sink_ = new (std::nothrow) OLEObjectEventSink(this);
  if (sink_) sink_->Connect(dispatch);
}

void AutomationRecord::AdoptDispatch(IDispatch* dispatch) {
  DropServer();
  dispatch_ = dispatch;
}

bool AutomationRecord::CreateAutomationObject(const MORVstring& programID, bool newInstance,
                                              bool createWhenNotRunning) {
  if (programID.IsEmpty()) return true;
  EnsureOleInitialized();
  CLSID cls = {};
  HRESULT result = ClassOf(programID, &cls);
  IUnknown* unknown = nullptr;
  if (result == S_OK && !newInstance) {
    result = GetActiveObject(cls, nullptr, &unknown);
    if (result != S_OK && createWhenNotRunning) result = NewInstance(cls, &unknown);
  } else if (result == S_OK) {
    result = NewInstance(cls, &unknown);
  }
  if (result == S_OK) {
    IDispatch* dispatch = nullptr;
    result = DispatchOf(unknown, &dispatch);
    if (IsStale(result)) {
      unknown->Release();
      unknown = nullptr;
      result = NewInstance(cls, &unknown);
      if (result == S_OK) result = DispatchOf(unknown, &dispatch);
    }
    if (unknown) unknown->Release();
    if (result == S_OK) SetDispatch(dispatch);
    if (dispatch) dispatch->Release();
  }
  ReportHResult(result, nullptr, MORVstring());
  return result == S_OK;
}

void AutomationRecord::ClearError() {
  errorCode_ = 0;
  message_ = MORVstring();
}

bool AutomationRecord::RequireServer() {
  ClearError();
  if (dispatch_) return true;
  errorCode_ = kNoServer;
  message_ = MORVstring("No automation server present", kEncodingASCII);
  return false;
}

void AutomationRecord::ReportHResult(HRESULT result, const EXCEPINFO* exception, const MORVstring& failedOn) {
  ClearError();
  errorCode_ = result;
  if (result == S_OK) return;
  message_ = MessageOf(result, exception);
  if (failedOn.IsEmpty()) return;
  StringAppendCString(message_, ", (failed on \"");
  StringAppend(message_, StringToUtf8(failedOn));
  StringAppendCString(message_, "\")");
}

void AutomationRecord::RaiseError() const {
  if (errorCode_ == 0) return;
  static GlueDecl* exceptionClass = FindGlueDeclNamed("OLEException");
  RaiseExceptionWithMessage(exceptionClass, errorCode_, message_);
}
