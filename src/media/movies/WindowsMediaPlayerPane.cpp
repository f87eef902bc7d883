/*
 * Plays movies by hosting a media-player control and driving it by member name through its
 * automation object. The constructor tries the current control and falls back to the older one,
 * and host_.legacy then selects the member names and state numbers used. Each operation borrows
 * the content object through Content and does nothing, or answers 0 or false, when there is none.
 * State changes return through HostListener::EventTriggered, which calls the MoviePlayer's
 * listener. Opening a movie and starting play on the current control also pump messages until its
 * state settles, so other handlers can run inside those calls.
 */
#include "media/movies/WindowsMediaPlayerPane.h"

#include "app/MessagePump.h"
#include "core/timers/PeriodicTask.h"
#include "files/items/FolderItemImp.h"
#include "media/movies/MovieFields.h"
#include "media/movies/MoviePlayer.h"
#include "ole/automation/AutomationCalls.h"
#include "ole/automation/OLEObject.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/variant/VariantConversions.h"

namespace {

constexpr char kCurrentControl[] = "WMPlayer.OCX";
constexpr char kCurrentEvents[] = "{6BF52A51-394A-11D3-B153-00C04F79FAA6}";
constexpr char kLegacyControl[] = "{22D6F312-B0F6-11D0-94AB-0080C74C7E95}";
// Two seconds, at sixty ticks to the second.
constexpr int32_t kWaitTicks = 120;
constexpr int32_t kUndefined = 0, kTransitioning = 9;
// The controls number their states differently: playing is 3 on the current one and 2 on the
// older, while 1 is stopped on both.
constexpr int32_t kCurrentPlaying = 3, kLegacyPlaying = 2, kStopped = 1;
constexpr DWORD kIdleWaitMilliseconds = 10;

MORVstring Name(const char* text) { return MORVstring(text, kEncodingASCII); }

// The automation calls below do not raise: a read that fails gives nil, a
// write or call that fails does nothing. Objects and results are borrowed
// in and carry a reference out.
Variant Get(RuntimeObject* object, const char* member) {
  AutomationRecord* record = OLEObjectRecord(object);
  return record ? automation::PropertyGet(record, Name(member)) : nullptr;
}

// Uses up the caller's reference to value whether or not anything is written, so a fresh variant
// can be passed inline and must not be unlocked again.
void Put(RuntimeObject* object, const char* member, Variant value) {
  if (AutomationRecord* record = OLEObjectRecord(object))
    automation::PropertyPut(record, Name(member), nullptr, false, value, automation::PutKind::kValue);
  RuntimeUnlockObject(value);
}

void Call(RuntimeObject* object, const char* member) {
  if (AutomationRecord* record = OLEObjectRecord(object)) automation::CallWithoutArguments(record, Name(member), false);
}

// "Part.Member": the member of the object the part reads as.
Variant GetIn(RuntimeObject* object, const char* part, const char* member) {
  Variant inner = Get(object, part);
  Variant value = Get(inner, member);
  // Only the part is released; the value carries its own reference and passes to the caller.
  RuntimeUnlockObject(inner);
  return value;
}

void PutIn(RuntimeObject* object, const char* part, const char* member, Variant value) {
  Variant inner = Get(object, part);
  Put(inner, member, value);
  RuntimeUnlockObject(inner);
}

void CallIn(RuntimeObject* object, const char* part, const char* member) {
  Variant inner = Get(object, part);
  Call(inner, member);
  RuntimeUnlockObject(inner);
}

// Converts and then releases the value, so the result of a Get can be passed straight in; nil
// counts as 0.
double TakeDouble(Variant value) {
  double number = value ? VariantToDouble(value) : 0.0;
  RuntimeUnlockObject(value);
  return number;
}

int32_t TakeInt32(Variant value) {
  int32_t number = value ? VariantToInt32(value) : 0;
  RuntimeUnlockObject(value);
  return number;
}

// The temporary string lasts until the whole expression ends, so its record is still valid while
// the variant is made.
Variant TextVariant(const char* text) { return StringToVariant(Name(text).Record()); }

// The movie's file path, else its URL.
MORVstring SourceOf(RuntimeObject* movie) {
  // The caller must already have checked that the object is a Movie, as SetMovie does.
  MovieFields* fields = MovieFieldsOf(movie);
  if (fields->file) return fields->file->AbsolutePath();
  return MORVstring(fields->url);
}

// Holds the content object for one operation.
class Content {
 public:
  explicit Content(OLEContainerPane* pane) : object_(pane->ContentObject()) {}
  // Releases the reference on every way out, so the methods below can return early.
  ~Content() { RuntimeUnlockObject(object_); }
  Content(const Content&) = delete;
  Content& operator=(const Content&) = delete;
  RuntimeObject* get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  RuntimeObject* object_;
};

}  // namespace

WindowsMediaPlayerPane::WindowsMediaPlayerPane(MoviePlayerListener* listener, SubPane* parent, int32_t panelIndex,
                                               PackedPoint topLeft, PackedPoint bottomRight)
    : OLEContainerPane(&host_, parent, panelIndex, topLeft, bottomRight) {
  // Set before a control is made, because EventTriggered drops events while player is null.
  host_.player = listener;
  SetDesignMode(false);
  if (CreateActiveXControl(Name(kCurrentControl), true)) {
    if (Content content{this}) {
      // A starting mode only: Refresh replaces it when the control's controller is 0 to 2.
      Put(content.get(), "uimode", TextVariant("Full"));
      Invalidate(true);
    }
    SubscribeEvents(Name(kCurrentEvents));
    return;
  }
  // Set before the older control is made, so its events are read by its own numbering from the
  // start.
  host_.legacy = true;
  CreateActiveXControl(Name(kLegacyControl), true);
}

// The player settles when it leaves the undefined and transitioning states;
// the messages it sends meanwhile are handled.
void WindowsMediaPlayerPane::WaitForPlayer() {
  int32_t deadline = CurrentTick() + kWaitTicks;
  // Starting as undefined makes the loop read the state at least once.
  int32_t state = kUndefined;
  while (CurrentTick() < deadline && (state == kUndefined || state == kTransitioning)) {
    // Fetched anew on each pass, since a message handled in the last one may have changed what the
    // pane hosts.
    Content content{this};
    Variant value = content ? Get(content.get(), "PlayState") : nullptr;
    // Without a readable state there is nothing to wait for, so the wait ends instead of running
    // to the deadline.
    if (!value) return;
    state = TakeInt32(value);
    // Sleeps only when the queue is empty. New input ends the sleep early, and the 10 ms limit
    // gets the state read again even if no message comes.
    if (!PumpOneMessage()) MsgWaitForMultipleObjects(0, nullptr, FALSE, kIdleWaitMilliseconds, QS_ALLINPUT);
  }
}

bool WindowsMediaPlayerPane::SetMovie(RuntimeObject* movie, bool autoPlay) {
  Content content{this};
  if (!content || !ClassRefIsa(movie, MovieClassRef())) return false;
  Variant source = StringToVariant(SourceOf(movie).Record());
  if (host_.legacy) {
    // Set before the file name, so the choice is in place when the control opens the file.
    Put(content.get(), "AutoStart", BooleanToVariant(autoPlay));
    Put(content.get(), "FileName", source);
    Variant error = Get(content.get(), "HasError");
    // An error flag that cannot be read counts as success here, whereas the current control must
    // supply an Error object.
    bool failed = error && VariantToBoolean(error);
    RuntimeUnlockObject(error);
    return !failed;
  }
  Put(content.get(), "url", source);
  // The control goes on opening the movie after the assignment, so its errors are read only once
  // the state has settled or time has run out.
  WaitForPlayer();
  Variant error = Get(content.get(), "Error");
  bool opened = OLEObjectFieldsOf(error) && TakeInt32(Get(error, "ErrorCount")) == 0;
  RuntimeUnlockObject(error);
  // Assigning the URL starts play by default, so a movie that should not start by itself is
  // stopped here.
  if (!autoPlay) CallIn(content.get(), "Controls", "Stop");
  return opened;
}

void WindowsMediaPlayerPane::Play() {
  Content content{this};
  if (!content) return;
  if (host_.legacy) return Call(content.get(), "Play");
  CallIn(content.get(), "Controls", "Play");
  WaitForPlayer();
}

void WindowsMediaPlayerPane::Pause() {
  Content content{this};
  if (!content) return;
  if (host_.legacy) return Call(content.get(), "Pause");
  CallIn(content.get(), "Controls", "Pause");
}

void WindowsMediaPlayerPane::Stop() {
  Content content{this};
  if (!content) return;
  if (host_.legacy) return Call(content.get(), "Stop");
  CallIn(content.get(), "Controls", "Stop");
}

double WindowsMediaPlayerPane::Duration() {
  Content content{this};
  // The older control is not asked: its duration, position and volume read as 0, and setting the
  // position or volume does nothing.
  return content && !host_.legacy ? TakeDouble(GetIn(content.get(), "CurrentMedia", "Duration")) : 0.0;
}

double WindowsMediaPlayerPane::Position() {
  Content content{this};
  return content && !host_.legacy ? TakeDouble(GetIn(content.get(), "Controls", "CurrentPosition")) : 0.0;
}

void WindowsMediaPlayerPane::SetPosition(double seconds) {
  Content content{this};
  if (content && !host_.legacy) PutIn(content.get(), "Controls", "CurrentPosition", DoubleToVariant(seconds));
}

// The player's volume is 0 to 100, the MoviePlayer's 0 to 256.
int32_t WindowsMediaPlayerPane::Volume() {
  Content content{this};
  // Multiplied before dividing, as whole numbers: 50 gives 12800 / 100 = 128, where dividing first
  // would give 0.
  return content && !host_.legacy ? TakeInt32(GetIn(content.get(), "Settings", "Volume")) * 256 / 100 : 0;
}

void WindowsMediaPlayerPane::SetVolume(int32_t volume) {
  Content content{this};
  // 128 becomes 50 and 256 becomes 100. Fractions are dropped, so 255 is stored as 99 and reads
  // back as 253.
  if (content && !host_.legacy) PutIn(content.get(), "Settings", "Volume", Int32ToVariant(volume * 100 / 256));
}

void WindowsMediaPlayerPane::SetController(int32_t kind) {
  static const char* const kModes[] = {"None", "Mini", "Full", "Invisible"};
  Content content{this};
  // The range test also guards the index into kModes.
  if (!content || kind < 0 || kind > 3) return;
  if (!host_.legacy) return Put(content.get(), "uimode", TextVariant(kModes[kind]));
  // The older control has no mode names, so kinds 0 and 3 both just hide its controls, and kinds 1
  // and 2 differ in the tracker and position controls.
  bool shown = kind == 1 || kind == 2;
  if (kind == 2) {
    Put(content.get(), "ShowPositionControls", BooleanToVariant(true));
    Put(content.get(), "ShowTracker", BooleanToVariant(true));
  }
  Put(content.get(), "ShowControls", BooleanToVariant(shown));
  if (kind == 1) {
    Put(content.get(), "ShowTracker", BooleanToVariant(false));
    Put(content.get(), "ShowPositionControls", BooleanToVariant(false));
  }
}

bool WindowsMediaPlayerPane::DrawMovieInto(GraphicsPort* port, int32_t x, int32_t y) {
  SubPane::DrawInto(port, x, y);
  // True tells MoviePlayerPane that the movie was drawn, so it paints no placeholder.
  return true;
}

// The current control sends the new state; the older one the old and the new.
Variant WindowsMediaPlayerPane::HostListener::EventTriggered(MORVstring name, ArrayObject* parameters) {
  // Parameters count from 1, so the new state is at 1 for the current control and at 2, after the
  // old state, for the older one. A shorter array is ignored.
  int32_t index = legacy ? 2 : 1;
  if (!player || !name.EqualsCStringNoCase("PlayStateChange") || !parameters || RuntimeUBound(parameters) < index)
    return nullptr;
  auto* element = reinterpret_cast<RuntimeObject*>(RuntimeDirectReadIntArray(parameters, index));
  if (!element) return nullptr;
  int32_t state = VariantToInt32(element);
  RuntimeUnlockObject(element);
  // State 2 fires Play for the older control and nothing for the current one; states other than
  // playing and stopped fire no event.
  if (state == (legacy ? kLegacyPlaying : kCurrentPlaying))
    player->Play();
  else if (state == kStopped)
    player->Stop();
  return nullptr;
}
