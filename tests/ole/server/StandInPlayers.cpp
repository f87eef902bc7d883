/*
 * Provides two scripted media-player controls that log what a container does to them. Names
 * resolve to DISPIDs, and Invoke holds a reference while the virtual Member logs puts and
 * commands, changes fields and fires PlayStateChange at the connected sink. The newer control
 * exposes part objects that share its reference count and forward to the same Member. Its url and
 * Play finish through a message posted to a hidden window, so the thread must pump messages before
 * state 9 can settle, while the older control changes state inside the call. Globals remember the
 * last factory-made object of each kind and whether creation is refused.
 */
#include "ole/server/StandInPlayers.h"

#include <cwchar>

#include "ole/server/TestControl.h"
#include "ole/server/TestServer.h"

const CLSID kCurrentPlayerClass = {0x6bf52a52, 0x394a, 0x11d3, {0xb1, 0x53, 0x00, 0xc0, 0x4f, 0x79, 0xfa, 0xa6}};
const IID kCurrentPlayerEventsIid = {0x6bf52a51, 0x394a, 0x11d3, {0xb1, 0x53, 0x00, 0xc0, 0x4f, 0x79, 0xfa, 0xa6}};
const CLSID kLegacyPlayerClass = {0x22d6f312, 0xb0f6, 0x11d0, {0x94, 0xab, 0x00, 0x80, 0xc7, 0x4c, 0x7e, 0x95}};

namespace {

const GUID kPlayerLibrary = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x30}};
const IID kPlayerIid = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x31}};
const GUID kLegacyLibrary = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x32}};
const IID kLegacyIid = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x33}};
const IID kLegacyEventsIid = {0x5f1c8a31, 0x2d7e, 0x4b6a, {0x9e, 0x11, 0x3a, 0x50, 0x7c, 0x21, 0x44, 0x34}};
constexpr DISPID kPlayStateChange = 1;
constexpr UINT kSettleMessage = WM_APP + 1;

// The current control's members: its own, then those of its parts.
enum PlayerMember : DISPID {
  // Parts forward their ids to the player's own Member, so the ids of the player and of its parts
  // share one number space and must stay distinct. The jumps to 10, 20, 30 and 40 start a new part
  // each.
  kUiMode = 1, kUrl, kControls, kSettings, kCurrentMedia, kPlayState, kError,
  kPlay = 10, kPause, kStop, kCurrentPosition, kVolume = 20, kDuration = 30, kErrorCount = 40,
};
enum LegacyMember : DISPID {
  // The order matters: Member uses these values as indexes into its name table, treats everything
  // from kLegacyPlay up as a command, and takes the first and last as its valid range (1 to 9).
  kAutoStart = 1, kFileName, kHasError, kShowControls, kShowTracker, kShowPositionControls, kLegacyPlay,
  kLegacyPause, kLegacyStop,
};

// Neither pointer holds a reference; each object's destructor clears the one that still points to
// it.
StandInPlayer* gLastPlayer = nullptr;
StandInLegacyPlayer* gLastLegacy = nullptr;
bool gPlayerRefused = false;

std::string Narrow(const wchar_t* text) {
  std::string narrow;
  // Keeps the low byte of each character, so the text is exact for ASCII; a null pointer gives an
  // empty string.
  for (; text && *text; ++text) narrow += static_cast<char>(*text);
  return narrow;
}

bool IsPut(WORD flags) { return flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF); }

// The value of a put, as the type asked for; false when there is none.
bool PutValue(DISPPARAMS* params, VARTYPE type, VARIANT* value) {
  // Initialised before the checks, so the value is valid to clear even after a failure. Conversion
  // lets a put of integer 5 serve as 5.0 when VT_R8 is asked for; a VT_BSTR result is a new string
  // that the caller must clear.
  VariantInit(value);
  return params && params->cArgs >= 1 && VariantChangeType(value, &params->rgvarg[0], 0, type) == S_OK;
}

// The pointer must match the type: int32_t for VT_I4, double for VT_R8, bool for VT_BOOL, a
// terminated wide string for VT_BSTR. The old content of the result is overwritten without being
// freed, and a caller that wants no result may pass null.
void SetResult(VARIANT* result, VARTYPE type, const void* value) {
  if (!result) return;
  VariantInit(result);
  result->vt = type;
  switch (type) {
    case VT_I4: result->lVal = *static_cast<const int32_t*>(value); break;
    case VT_R8: result->dblVal = *static_cast<const double*>(value); break;
    case VT_BOOL: result->boolVal = *static_cast<const bool*>(value) ? VARIANT_TRUE : VARIANT_FALSE; break;
    case VT_BSTR: result->bstrVal = SysAllocString(static_cast<const wchar_t*>(value)); break;
    default: result->vt = VT_EMPTY;
  }
}

VARIANT Int32Argument(int32_t value) {
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_I4;
  argument.lVal = value;
  return argument;
}

// A file the stand-ins can play: one that exists, or any http URL.
bool Playable(const std::wstring& source) {
  // The prefix is compared case-sensitively and nothing is fetched. Other text must name something
  // that exists on disk, and an empty source is not playable.
  if (source.rfind(L"http://", 0) == 0) return true;
  return !source.empty() && GetFileAttributesW(source.c_str()) != INVALID_FILE_ATTRIBUTES;
}

LRESULT CALLBACK MessageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kSettleMessage) {
    // The player pointer is stored after the window has been created; until then the slot reads
    // zero and the message is ignored.
    if (auto* player = reinterpret_cast<StandInPlayer*>(GetWindowLongPtrW(window, GWLP_USERDATA))) player->Settle();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND NewMessageWindow(StandInPlayer* player) {
  WNDCLASSW type = {};
  type.lpfnWndProc = MessageProcedure;
  type.hInstance = GetModuleHandleW(nullptr);
  type.lpszClassName = L"QVTestPlayerMessages";
  // From the second player on this fails because the class already exists. The result is ignored,
  // since window creation works with the first registration.
  RegisterClassW(&type);
  // A message-only window is invisible and gets no broadcasts, but it does receive what is posted
  // to it, which is all a transition needs.
  HWND window = CreateWindowExW(0, type.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                type.hInstance, nullptr);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(player));
  return window;
}

// Null makes TestFactory answer E_ACCESSDENIED. The cast picks one of the object's several
// IUnknown bases, which would otherwise be ambiguous; the object starts with one reference, which
// the factory gives up after its query.
IUnknown* MakePlayer(void*) { return gPlayerRefused ? nullptr : static_cast<IDispatch*>(new StandInPlayer(true)); }
IUnknown* MakeLegacy(void*) { return static_cast<IDispatch*>(new StandInLegacyPlayer(true)); }

}  // namespace

HRESULT NamedDispatch::GetTypeInfoCount(UINT* count) {
  *count = typeInfo_ ? 1 : 0;
  return S_OK;
}

HRESULT NamedDispatch::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  *info = typeInfo_;
  // Part objects set no type information, so they report a count of 0 and end here with a null
  // pointer.
  if (!typeInfo_) return TYPE_E_ELEMENTNOTFOUND;
  typeInfo_->AddRef();
  return S_OK;
}

HRESULT NamedDispatch::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  for (UINT i = 0; i < count; ++i) {
    // The map compares names with case, so its own lookup would miss "URL" for the key "url". The
    // scan ignores case, and one unknown name fails the whole call.
    auto found = names_.end();
    for (auto it = names_.begin(); it != names_.end(); ++it)
      if (!_wcsicmp(it->first.c_str(), names[i])) found = it;
    if (found == names_.end()) return DISP_E_UNKNOWNNAME;
    ids[i] = found->second;
  }
  return S_OK;
}

HRESULT NamedDispatch::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                              UINT*) {
  AddRef();  // a member may fire an event whose handler lets the object go
  HRESULT outcome = Member(id, flags, params, result);
  Release();
  return outcome;
}

StandInControl::~StandInControl() {
  if (typeInfo_) typeInfo_->Release();
}

HRESULT StandInControl::QueryInterface(REFIID iid, void** object) {
  if (Answers(iid, object)) return S_OK;
  // IUnknown and IDispatch both get the IDispatch base, because COM identifies an object by its
  // IUnknown pointer and that must not differ between queries.
  if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch))
    *object = static_cast<IDispatch*>(this);
  else if (IsEqualIID(iid, IID_IConnectionPointContainer))
    *object = static_cast<IConnectionPointContainer*>(this);
  else
    return (*object = nullptr), E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG StandInControl::Release() {
  // The count is copied first because the member is gone after the delete. Without deleteAtZero_
  // the object belongs to whoever declared it, and reaching zero has no effect.
  ULONG left = --references_;
  if (left == 0 && deleteAtZero_) delete this;
  return left;
}

HRESULT StandInControl::EnumConnectionPoints(IEnumConnectionPoints** enumerator) { return points.Enumerate(enumerator); }

HRESULT StandInControl::FindConnectionPoint(REFIID iid, IConnectionPoint** point) { return points.Find(iid, point); }

// One of the current control's member objects; its members are the player's.
class StandInPlayer::Part final : public NamedDispatch {
 public:
  Part(StandInPlayer* player, std::map<std::wstring, DISPID> names) : NamedDispatch(std::move(names)), player_(player) {}
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IDispatch)) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  // Parts have no count of their own: a client that holds Controls keeps the whole player alive,
  // and the reference Invoke takes on a part protects the player too. Parts are deleted by the
  // player's destructor.
  ULONG STDMETHODCALLTYPE AddRef() override { return player_->AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return player_->Release(); }

 protected:
  HRESULT Member(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) override {
    return player_->Member(id, flags, params, result);
  }

 private:
  StandInPlayer* player_;
};

StandInPlayer::StandInPlayer(bool deleteAtZero)
    : StandInControl({{L"uimode", kUiMode}, {L"url", kUrl}, {L"Controls", kControls}, {L"Settings", kSettings},
                     {L"CurrentMedia", kCurrentMedia}, {L"PlayState", kPlayState}, {L"Error", kError}},
                     deleteAtZero),
      messages_(NewMessageWindow(this)) {
  typeInfo_ = MakeTypeInfo(kPlayerLibrary, L"IStandInPlayer", kPlayerIid,
                           {{L"_StandInPlayerEvents", kCurrentPlayerEventsIid, {{kPlayStateChange, L"PlayStateChange"}}}});
  points.Add(true, kCurrentPlayerEventsIid);
  // PartMember picks parts by index, so this order is fixed: Controls 0, Settings 1, CurrentMedia
  // 2, Error 3.
  parts_[0] = new Part(this, {{L"Play", kPlay}, {L"Pause", kPause}, {L"Stop", kStop},
                              {L"CurrentPosition", kCurrentPosition}});
  parts_[1] = new Part(this, {{L"Volume", kVolume}});
  parts_[2] = new Part(this, {{L"Duration", kDuration}});
  parts_[3] = new Part(this, {{L"ErrorCount", kErrorCount}});
  // A player a test constructs directly, with the default false, is not recorded.
  if (deleteAtZero) gLastPlayer = this;
}

StandInPlayer::~StandInPlayer() {
  if (gLastPlayer == this) gLastPlayer = nullptr;
  for (Part* part : parts_) delete part;
  // Must run on the thread that created the window, as DestroyWindow fails from another. A
  // settling message still queued goes with the window and cannot reach the dead player.
  DestroyWindow(messages_);
}

HRESULT StandInPlayer::FindConnectionPoint(REFIID iid, IConnectionPoint** point) {
  LogControlCall(std::string("FindConnectionPoint") + (IsEqualIID(iid, kCurrentPlayerEventsIid) ? " events" : " other"));
  return StandInControl::FindConnectionPoint(iid, point);
}

void StandInPlayer::ChangeState(int32_t state) {
  // Stored before the event is fired, so a handler that reads PlayState sees the new value. With
  // no sink connected the state still changes and the failure from Fire is ignored.
  playState = state;
  std::vector<VARIANT> args = {Int32Argument(state)};
  points.Fire(kPlayStateChange, args, nullptr);
}

// Enters state 9 without an event; the first event comes from Settle. With staysTransitioning
// nothing is posted and the player remains at 9 until something else moves it.
void StandInPlayer::Transition() {
  playState = 9;
  if (!staysTransitioning) PostMessageW(messages_, kSettleMessage, 0, 0);
}

void StandInPlayer::Settle() {
  // The check drops stale messages. Two url puts before the queue is pumped post two messages: the
  // first moves 9 to 3, the second finds 3 and does nothing. A Pause in between leaves 2 untouched
  // in the same way.
  if (playState == 9) ChangeState(autoStart ? 3 : 10);
}

HRESULT StandInPlayer::PartMember(DISPID id, VARIANT* result) {
  if (!result) return S_OK;
  // Member passes four ids here, so the final 3 stands for kError.
  IDispatch* part = parts_[id == kControls ? 0 : id == kSettings ? 1 : id == kCurrentMedia ? 2 : 3];
  VariantInit(result);
  result->vt = VT_DISPATCH;
  result->pdispVal = part;
  // The caller receives its own reference, counted on the player.
  part->AddRef();
  return S_OK;
}

// Serves the player's own names and those of its parts. Ids without an IsPut test give the same
// answer whatever the flags.
HRESULT StandInPlayer::Member(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) {
  VARIANT value;
  switch (id) {
    case kUiMode:
    case kUrl: {
      std::wstring& text = id == kUiMode ? uiMode : url;
      if (!IsPut(flags)) return SetResult(result, VT_BSTR, text.c_str()), S_OK;
      if (!PutValue(params, VT_BSTR, &value)) return DISP_E_TYPEMISMATCH;
      // An empty BSTR may be a null pointer, which a wstring cannot be assigned from.
      text = value.bstrVal ? value.bstrVal : L"";
      VariantClear(&value);
      LogControlCall(std::string(id == kUiMode ? "uimode " : "url ") + Narrow(text.c_str()));
      // The state is already 9 when the put returns, while the event waits for the message loop.
      // uimode changes no state.
      if (id == kUrl) Transition();
      return S_OK;
    }
    case kControls:
    case kSettings:
    case kCurrentMedia:
    case kError: return PartMember(id, result);
    case kPlayState: return SetResult(result, VT_I4, &playState), S_OK;
    case kPlay: LogControlCall("Controls.Play"); Transition(); return S_OK;
    case kPause: LogControlCall("Controls.Pause"); ChangeState(2); return S_OK;
    case kStop: LogControlCall("Controls.Stop"); ChangeState(1); return S_OK;
    case kCurrentPosition:
      if (!IsPut(flags)) return SetResult(result, VT_R8, &position), S_OK;
      if (!PutValue(params, VT_R8, &value)) return DISP_E_TYPEMISMATCH;
      position = value.dblVal;
      // to_string writes six decimals, so a put of 2.5 is logged as "CurrentPosition 2.500000".
      LogControlCall("CurrentPosition " + std::to_string(position));
      return S_OK;
    case kVolume:
      if (!IsPut(flags)) return SetResult(result, VT_I4, &volume), S_OK;
      if (!PutValue(params, VT_I4, &value)) return DISP_E_TYPEMISMATCH;
      volume = value.lVal;
      LogControlCall("Volume " + std::to_string(volume));
      return S_OK;
    case kDuration: return SetResult(result, VT_R8, &duration), S_OK;
    case kErrorCount: {
      // Worked out at each read from the current url, not remembered from the put: an empty url
      // gives 1, and a file created later turns 1 into 0.
      int32_t errors = Playable(url) ? 0 : 1;
      return SetResult(result, VT_I4, &errors), S_OK;
    }
    default: return DISP_E_MEMBERNOTFOUND;
  }
}

StandInLegacyPlayer::StandInLegacyPlayer(bool deleteAtZero)
    : StandInControl({{L"AutoStart", kAutoStart}, {L"FileName", kFileName}, {L"HasError", kHasError},
                     {L"ShowControls", kShowControls}, {L"ShowTracker", kShowTracker},
                     {L"ShowPositionControls", kShowPositionControls}, {L"Play", kLegacyPlay},
                     {L"Pause", kLegacyPause}, {L"Stop", kLegacyStop}},
                     deleteAtZero) {
  typeInfo_ = MakeTypeInfo(kLegacyLibrary, L"IStandInLegacyPlayer", kLegacyIid,
                           {{L"_StandInLegacyEvents", kLegacyEventsIid, {{kPlayStateChange, L"PlayStateChange"}}}});
  points.Add(true, kLegacyEventsIid);
  if (deleteAtZero) gLastLegacy = this;
}

StandInLegacyPlayer::~StandInLegacyPlayer() {
  if (gLastLegacy == this) gLastLegacy = nullptr;
}

void StandInLegacyPlayer::ChangeState(int32_t state) {
  // Automation passes arguments last first, so slot 0 is the new state and slot 1 the old. Play
  // from state 0 sends {2, 0}. The array must be filled before playState is overwritten, or both
  // slots would hold the new state.
  std::vector<VARIANT> args = {Int32Argument(state), Int32Argument(playState)};
  playState = state;
  points.Fire(kPlayStateChange, args, nullptr);
}

HRESULT StandInLegacyPlayer::Member(DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result) {
  static const char* const kNames[] = {"", "AutoStart", "FileName", "HasError", "ShowControls", "ShowTracker",
                                       "ShowPositionControls", "Play", "Pause", "Stop"};
  // This range check also guards the indexing of kNames below.
  if (id < kAutoStart || id > kLegacyStop) return DISP_E_MEMBERNOTFOUND;
  VARIANT value;
  if (id == kHasError) return SetResult(result, VT_BOOL, &hasError), S_OK;
  if (id >= kLegacyPlay) {
    LogControlCall(kNames[id]);
    // Commands act at once and fire before Invoke returns: Play 2, Stop 1, Pause 0.
    ChangeState(id == kLegacyPlay ? 2 : id == kLegacyStop ? 1 : 0);
    return S_OK;
  }
  // What remains are the write-only properties; reading them is answered as if the member did not
  // exist.
  if (!IsPut(flags)) return DISP_E_MEMBERNOTFOUND;
  if (!PutValue(params, id == kFileName ? VT_BSTR : VT_BOOL, &value)) return DISP_E_TYPEMISMATCH;
  if (id == kFileName) {
    LogControlCall("FileName " + Narrow(value.bstrVal));
    // Set before the event, so a handler can read HasError for the new file.
    hasError = !Playable(value.bstrVal ? value.bstrVal : L"");
    // AutoStart is consulted here alone, so it must be put before FileName; putting it afterwards
    // starts nothing.
    if (!hasError && autoStart) ChangeState(2);
  } else {
    LogControlCall(std::string(kNames[id]) + (value.boolVal ? " True" : " False"));
    // The three Show properties are logged and not stored.
    if (id == kAutoStart) autoStart = value.boolVal != VARIANT_FALSE;
  }
  VariantClear(&value);
  return S_OK;
}

StandInPlayer* LastStandInPlayer() { return gLastPlayer; }
StandInLegacyPlayer* LastStandInLegacyPlayer() { return gLastLegacy; }

IClassFactory* StandInPlayerFactory() {
  // One factory serves the whole process, built at the first call; callers do not own the pointer.
  static TestFactory factory(MakePlayer, nullptr);
  return &factory;
}

IClassFactory* StandInLegacyPlayerFactory() {
  static TestFactory factory(MakeLegacy, nullptr);
  return &factory;
}

// Read each time the factory makes a player, so it affects later creations and leaves existing
// players alone.
void SetStandInPlayerRefused(bool refused) { gPlayerRefused = refused; }
