/*
 * Joins the MoviePlayer control's properties, methods and events to the pane that plays the movie.
 * The values live in MoviePlayerFields behind the control's own fields; some setters just store
 * there, while others also pass the value to the backend found through MoviePlayerBackendOf. A
 * player may have no backend, so each use checks for one, and getters that ask it then answer zero
 * or nil. In the other direction, the MoviePlayerListener methods turn playback news into the
 * control's events.
 */
#include "media/movies/MoviePlayer.h"

#include <new>

#include "controls/control/Control.h"
#include "core/objects/FrameworkClasses.h"
#include "app/views/EventCalls.h"
#include "core/events/SharedAccessors.h"
#include "media/movies/MoviePlayerPane.h"
#include "media/movies/WindowsMediaPlayerPane.h"

namespace {

// The values index gEvents, so both must keep the same order.
enum class PlayerEvent : int32_t { Play, Stop, ControllerSizeChanged };
EventNameBinding gEvents[] = {{"Play", 0}, {"Stop", 0}, {"ControllerSizeChanged", 0}};
ClassRef gClass;

// A player field's place after the object header.
constexpr uint32_t At(size_t fieldOffset) { return static_cast<uint32_t>(sizeof(ControlFields) + fieldOffset); }

// MoviePlayerClassRef comes first because it is what hands gEvents to the class binding; the
// handler is then looked up through the event's entry.
void Fire(RuntimeObject* control, PlayerEvent event) {
  MoviePlayerClassRef();
  CallHandler(HandlerOfBinding(control, gEvents[static_cast<int32_t>(event)]), control);
}

// Setting the value a flag already has does nothing. Bytes are compared as they are, so going from
// 1 to 2 counts as a change, though the backend is told true both times.
void ChangeFlag(RuntimeObject* player, uint8_t MoviePlayerFields::*flag, uint8_t value,
                void (MoviePlayerImp::*apply)(bool)) {
  MoviePlayerFields* fields = MoviePlayerFieldsOf(player);
  if (!fields || fields->*flag == value) return;
  // Stored even without a backend, so the field keeps the setting.
  fields->*flag = value;
  if (MoviePlayerImp* backend = MoviePlayerBackendOf(player)) (backend->*apply)(value != 0);
}

}  // namespace

ClassRef* MoviePlayerClassRef() { return BindFrameworkClassRef(&gClass, "MoviePlayer", gEvents); }

FrameworkClassRow gMoviePlayerRow{"MoviePlayer", MoviePlayerClassRef};

// Each listener method fires the event of the same name on the control the listener belongs to.
void MoviePlayerListener::Play() { Fire(control_, PlayerEvent::Play); }
void MoviePlayerListener::Stop() { Fire(control_, PlayerEvent::Stop); }
void MoviePlayerListener::ControllerSizeChanged() { Fire(control_, PlayerEvent::ControllerSizeChanged); }

// When memory runs out the control's pane field stays as it was. A control without a parent pane
// still gets its player pane, with no SetParent call.
QV_EXPORT void MediaCreatePane(RuntimeObject* player) {
  ControlFields* fields = ControlFieldsOf(player);
  if (!fields) return;
  SubPane* parent = ControlParentPane(player);
  auto* pane = new (std::nothrow) MoviePlayerPane(player, parent);
  if (!pane) return;
  // The first Refresh runs before the control's pane field names the new pane and before
  // SetParent.
  pane->Refresh();
  fields->pane = pane;
  if (parent) pane->SetParent(parent);
}

QV_EXPORT void RuntimeMediaDestructor(RuntimeObject* player) {
  MoviePlayerFields* fields = MoviePlayerFieldsOf(player);
  if (!fields) return;
  RuntimeObject* movie = fields->movie;
  // The field is cleared before the reference is given up, so whatever runs during the release no
  // longer finds the movie here.
  fields->movie = nullptr;
  RuntimeUnlockObject(movie);
}

QV_EXPORT void RuntimeMediaPlay(RuntimeObject* player) {
  if (MoviePlayerImp* backend = MoviePlayerBackendOf(player)) backend->Play();
}

// Stopping pauses: playing again goes on from there.
QV_EXPORT void RuntimeMediaStop(RuntimeObject* player) {
  if (MoviePlayerImp* backend = MoviePlayerBackendOf(player)) backend->Pause();
}

// At adds the size of ControlFields because the accessor counts from the end of the object header,
// while the player's fields follow the control's. For autoPlay that is sizeof(ControlFields) + 14,
// the same byte MoviePlayerFieldsOf reaches. The backend isn't called here.
QV_EXPORT void MoviePlayerAutoPlaySetter(RuntimeObject* player, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, At(offsetof(MoviePlayerFields, autoPlay))>(player, value);
}

QV_EXPORT void MoviePlayerPlayerTypeSetter(RuntimeObject* player, int32_t value) {
  IntegerValueSetter<FieldsAfterHeader, At(offsetof(MoviePlayerFields, playerType))>(player, value);
}

QV_EXPORT void MoviePlayerAutoResizeSetter(RuntimeObject* player, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, At(offsetof(MoviePlayerFields, autoResize))>(player, value);
}

// Writes the field without asking the pane to refresh.
QV_EXPORT void MoviePlayerBorderSetter(RuntimeObject* player, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, At(offsetof(MoviePlayerFields, border))>(player, value);
}

QV_EXPORT void MoviePlayerSpeakerSetter(RuntimeObject* player, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, At(offsetof(MoviePlayerFields, speaker))>(player, value);
}

QV_EXPORT void MoviePlayerHasStepSetter(RuntimeObject* player, uint8_t value) {
  BooleanValueSetter<FieldsAfterHeader, At(offsetof(MoviePlayerFields, hasStep))>(player, value);
}

// Reads the byte the setter wrote through the same offset, so a change to the field layout moves
// both together.
QV_EXPORT uint8_t MoviePlayerBorderGetter(RuntimeObject* player) {
  return BooleanGetter<FieldsAfterHeader, At(offsetof(MoviePlayerFields, border))>(player);
}

QV_EXPORT uint8_t MoviePlayerHasStepGetter(RuntimeObject* player) {
  return BooleanGetter<FieldsAfterHeader, At(offsetof(MoviePlayerFields, hasStep))>(player);
}

QV_EXPORT uint8_t MoviePlayerSpeakerGetter(RuntimeObject* player) {
  return BooleanGetter<FieldsAfterHeader, At(offsetof(MoviePlayerFields, speaker))>(player);
}

QV_EXPORT uint8_t MoviePlayerAutoResizeGetter(RuntimeObject* player) {
  return BooleanGetter<FieldsAfterHeader, At(offsetof(MoviePlayerFields, autoResize))>(player);
}

// Gives back the stored kind, which can be one the backend was never sent, such as 3.
QV_EXPORT int32_t MoviePlayerControllerGetter(RuntimeObject* player) {
  return IntegerGetter<FieldsAfterHeader, At(offsetof(MoviePlayerFields, controller))>(player);
}

QV_EXPORT int32_t MoviePlayerPlayerTypeGetter(RuntimeObject* player) {
  return IntegerGetter<FieldsAfterHeader, At(offsetof(MoviePlayerFields, playerType))>(player);
}

// Kinds other than 0 to 2 are only stored.
QV_EXPORT void MediaControllerSetter(RuntimeObject* player, int32_t, int32_t kind) {
  MoviePlayerFields* fields = MoviePlayerFieldsOf(player);
  if (!fields) return;
  fields->controller = kind;
  MoviePlayerImp* backend = MoviePlayerBackendOf(player);
  // Kinds 0 to 2 go on to the backend. This happens even when the kind is unchanged, unlike the
  // flags that go through ChangeFlag.
  if (backend && kind >= 0 && kind <= 2) backend->SetController(kind);
}

QV_EXPORT double MediaDurationGetter(RuntimeObject* player) {
  MoviePlayerImp* backend = MoviePlayerBackendOf(player);
  return backend ? backend->Duration() : 0.0;
}

QV_EXPORT double MediaPositionGetter(RuntimeObject* player) {
  MoviePlayerImp* backend = MoviePlayerBackendOf(player);
  return backend ? backend->Position() : 0.0;
}

// The position has no field of its own, so without a backend the value is dropped, not kept for
// later.
QV_EXPORT void MediaPositionSetter(RuntimeObject* player, int32_t, double seconds) {
  if (MoviePlayerImp* backend = MoviePlayerBackendOf(player)) backend->SetPosition(seconds);
}

QV_EXPORT int32_t MediaVolumeGetter(RuntimeObject* player) {
  MoviePlayerImp* backend = MoviePlayerBackendOf(player);
  return backend ? backend->Volume() : 0;
}

// Like the position, the volume goes straight to the backend and isn't stored in the player's
// fields.
QV_EXPORT void MediaVolumeSetter(RuntimeObject* player, int32_t, int32_t volume) {
  if (MoviePlayerImp* backend = MoviePlayerBackendOf(player)) backend->SetVolume(volume);
}

QV_EXPORT int32_t mediaControllerWidthGetter(RuntimeObject* player) {
  MoviePlayerImp* backend = MoviePlayerBackendOf(player);
  return backend ? backend->ControllerWidth() : 0;
}

QV_EXPORT int32_t mediaControllerHeightGetter(RuntimeObject* player) {
  MoviePlayerImp* backend = MoviePlayerBackendOf(player);
  return backend ? backend->ControllerHeight() : 0;
}

QV_EXPORT RuntimeObject* WMPMovieControllerGetter(RuntimeObject* player) {
  MoviePlayerImp* backend = MoviePlayerBackendOf(player);
  // The cast below rests on this check: a backend that answers true to IsOLEHost has to be a
  // WindowsMediaPlayerPane.
  if (!backend || !backend->IsOLEHost()) return nullptr;
  return static_cast<WindowsMediaPlayerPane*>(backend)->ContentObject();
}

// The unnamed argument is ignored, as in the other setters of this shape.
QV_EXPORT void mediaControllerLoopingSetter(RuntimeObject* player, int32_t, uint8_t value) {
  ChangeFlag(player, &MoviePlayerFields::looping, value, &MoviePlayerImp::SetLooping);
}

QV_EXPORT void mediaControllerPalindromeSetter(RuntimeObject* player, int32_t, uint8_t value) {
  ChangeFlag(player, &MoviePlayerFields::palindrome, value, &MoviePlayerImp::SetPalindrome);
}

QV_EXPORT void mediaMovieSetter(RuntimeObject* player, int32_t, RuntimeObject* movie) {
  MoviePlayerFields* fields = MoviePlayerFieldsOf(player);
  if (!fields) return;
  // The new movie is in the field before the pane refreshes. The refresh follows even when the
  // same movie is set again.
  ReplaceCountedObject(&fields->movie, movie);
  if (MoviePlayerPane* pane = MoviePlayerPaneOf(player)) pane->Refresh();
}
