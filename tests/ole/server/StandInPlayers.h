#pragma once
#include "ole/server/EmbeddedControl.h"
#include "ole/server/TestConnectionPoints.h"

#include <map>

// The class of the current media-player control ("WMPlayer.OCX"), its event
// interface, and the class of the older control.
extern const CLSID kCurrentPlayerClass;
extern const IID kCurrentPlayerEventsIid;
extern const CLSID kLegacyPlayerClass;

// Members by name for the stand-ins' automation objects.
class NamedDispatch : public IDispatch {
 public:
  explicit NamedDispatch(std::map<std::wstring, DISPID> names) : names_(std::move(names)) {}
  virtual ~NamedDispatch() = default;
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO*, UINT*) override;

 protected:
  // A get fills the result; a put reads the value from params.
  virtual HRESULT Member(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) = 0;
  ITypeInfo* typeInfo_ = nullptr;  // held by the final class

 private:
  std::map<std::wstring, DISPID> names_;
};

// What both stand-ins share: an automation object with connection points
// and the OLE side of EmbeddedControl, counted and deleted at zero when a
// factory made it.
class StandInControl : public NamedDispatch, public IConnectionPointContainer, public EmbeddedControl {
 public:
  StandInControl(std::map<std::wstring, DISPID> names, bool deleteAtZero)
      : NamedDispatch(std::move(names)), deleteAtZero_(deleteAtZero) {}
  ~StandInControl() override;

  TestConnectionPoints points;
  ULONG References() const { return references_; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override;
  HRESULT STDMETHODCALLTYPE EnumConnectionPoints(IEnumConnectionPoints** enumerator) override;
  HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

 private:
  ULONG references_ = 1;
  bool deleteAtZero_;
};

// The stand-in of the current media-player control: windowed, its
// automation members (uimode, url, Controls with Play, Pause, Stop and
// CurrentPosition, Settings with Volume, CurrentMedia with Duration,
// PlayState, Error with ErrorCount) and PlayStateChange(NewState) on its
// event interface. A new url is transitioning (9) until a posted message
// settles it playing (3), unless told to stay; Play does the same, Pause
// and Stop are at once 2 and 1, each state change fired as an event.
class StandInPlayer final : public StandInControl {
 public:
  explicit StandInPlayer(bool deleteAtZero = false);
  ~StandInPlayer() override;

  bool staysTransitioning = false;
  bool autoStart = true;
  int32_t playState = 0;
  double duration = 12.5;
  double position = 0;
  int32_t volume = 0;
  std::wstring url;
  std::wstring uiMode;

  // The message that settles a transition.
  void Settle();
  HRESULT STDMETHODCALLTYPE FindConnectionPoint(REFIID iid, IConnectionPoint** point) override;

 protected:
  HRESULT Member(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) override;

 private:
  class Part;
  void ChangeState(int32_t state);
  void Transition();
  HRESULT PartMember(DISPID id, VARIANT* result);

  HWND messages_;  // receives the settling message
  Part* parts_[4];
};

// The stand-in of the older control: AutoStart, FileName, HasError,
// ShowControls, ShowTracker, ShowPositionControls, Play, Pause, Stop, and
// PlayStateChange(OldState, NewState) on its one connection point: Play
// gives 2, Stop 1, Pause 0.
class StandInLegacyPlayer final : public StandInControl {
 public:
  explicit StandInLegacyPlayer(bool deleteAtZero = false);
  ~StandInLegacyPlayer() override;

  bool autoStart = false;
  bool hasError = false;
  int32_t playState = 0;

 protected:
  HRESULT Member(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) override;

 private:
  void ChangeState(int32_t state);
};

// Stand-ins made by factories: the last of each kind made (nil while none
// lives).
StandInPlayer* LastStandInPlayer();
StandInLegacyPlayer* LastStandInLegacyPlayer();
// The factories of the two controls; the current one refuses when told to.
IClassFactory* StandInPlayerFactory();
IClassFactory* StandInLegacyPlayerFactory();
void SetStandInPlayerRefused(bool refused);
