#pragma once
#include "core/win32/ComHeaders.h"

#include <cstdint>

#include "strings/classic/StringRecord.h"
#include "values/arrays/RuntimeArray.h"
#include "values/variant/VariantBoxes.h"

class OLEObjectEventSink;

// Fires the events a server sends as its owner's framework event.
class OLEEventHook {
 public:
  virtual ~OLEEventHook() = default;
  // The handler's answer with one reference, or nil when nobody handles it.
  virtual Variant FireEvent(const MORVstring& name, ArrayObject* arguments) = 0;
};

// The automation state of one OLEObject: its server, the sink that listens to
// the server's events and the outcome of the last call, which the exports
// raise as OLEException when they end.
class AutomationRecord {
 public:
  // Takes the hook over.
  explicit AutomationRecord(OLEEventHook* hook) : hook_(hook) {}
  ~AutomationRecord();
  AutomationRecord(const AutomationRecord&) = delete;
  AutomationRecord& operator=(const AutomationRecord&) = delete;

  IDispatch* Dispatch() const { return dispatch_; }
  OLEEventHook* Hook() const { return hook_; }
  // Drops the server and its events, then keeps the new one (a reference of
  // its own) and connects to its events.
  void SetDispatch(IDispatch* dispatch);
  // Keeps a server whose reference the caller hands over, without events.
  void AdoptDispatch(IDispatch* dispatch);
  // Creates or finds the server of a ProgID or a braced CLSID; true when the
  // outcome is S_OK. An empty ProgID keeps no server and succeeds.
  bool CreateAutomationObject(const MORVstring& programID, bool newInstance, bool createWhenNotRunning);

  void ClearError();
  // True with a server; otherwise the error becomes 1, "No automation server present".
  bool RequireServer();
  // The error becomes the HRESULT and its text, with the server's exception
  // and the member that failed.
  void ReportHResult(HRESULT result, const EXCEPINFO* exception, const MORVstring& failedOn);
  // OLEException with the error's code and message, when there is an error.
  void RaiseError() const;
  int32_t ErrorCode() const { return errorCode_; }
  const MORVstring& Message() const { return message_; }

 private:
  void DropServer();

  MORVstring message_;
  int32_t errorCode_ = 0;
  OLEObjectEventSink* sink_ = nullptr;  // one COM reference
  OLEEventHook* hook_;                  // owned
  IDispatch* dispatch_ = nullptr;       // one COM reference
};
