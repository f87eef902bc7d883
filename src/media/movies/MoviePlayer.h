/*
 * Declares the exported functions that drive a MoviePlayer control and its movies, and the
 * listener that carries events the other way. A request goes from an export to the control's pane
 * and on to the pane's back end; the play action, for one, reaches MoviePlayerImp::Play through
 * MoviePlayerBackendOf. Events come back when the back end's player reports a new state and the
 * back end calls the listener. The pane makes the listener on a refresh, lends it to the back end,
 * and deletes it after the back end has been closed.
 */
#pragma once
// The MoviePlayer control's exports and its events' listener.
#include "core/Export.h"
#include "media/movies/MovieFields.h"

// Fires the MoviePlayer's events for its pane and back end.
class MoviePlayerListener {
 public:
  explicit MoviePlayerListener(RuntimeObject* control) : control_(control) {}
  virtual ~MoviePlayerListener() = default;
  // Not copied, because the pane deletes the one listener while the back end holds a plain pointer
  // to it.
  MoviePlayerListener(const MoviePlayerListener&) = delete;
  MoviePlayerListener& operator=(const MoviePlayerListener&) = delete;
  // Follows the state the hosted player reports, not the request to play.
  virtual void Play();
  virtual void Stop();
  virtual void ControllerSizeChanged();

 private:
  RuntimeObject* control_;  // not counted: the control owns the pane that owns the listener
};

QV_EXPORT void MediaCreatePane(RuntimeObject* player);
QV_EXPORT void RuntimeMediaDestructor(RuntimeObject* player);
QV_EXPORT void RuntimeMediaPlay(RuntimeObject* player);
QV_EXPORT void RuntimeMediaStop(RuntimeObject* player);
QV_EXPORT void MoviePlayerAutoPlaySetter(RuntimeObject* player, uint8_t value);
QV_EXPORT void MoviePlayerPlayerTypeSetter(RuntimeObject* player, int32_t value);
QV_EXPORT void MoviePlayerBorderSetter(RuntimeObject* player, uint8_t value);
QV_EXPORT void MoviePlayerHasStepSetter(RuntimeObject* player, uint8_t value);
QV_EXPORT void MoviePlayerSpeakerSetter(RuntimeObject* player, uint8_t value);
QV_EXPORT void MoviePlayerAutoResizeSetter(RuntimeObject* player, uint8_t value);
QV_EXPORT uint8_t MoviePlayerBorderGetter(RuntimeObject* player);
QV_EXPORT uint8_t MoviePlayerHasStepGetter(RuntimeObject* player);
QV_EXPORT uint8_t MoviePlayerSpeakerGetter(RuntimeObject* player);
QV_EXPORT uint8_t MoviePlayerAutoResizeGetter(RuntimeObject* player);
QV_EXPORT int32_t MoviePlayerControllerGetter(RuntimeObject* player);
QV_EXPORT int32_t MoviePlayerPlayerTypeGetter(RuntimeObject* player);
QV_EXPORT void MediaControllerSetter(RuntimeObject* player, int32_t unread, int32_t kind);
QV_EXPORT double MediaDurationGetter(RuntimeObject* player);
QV_EXPORT double MediaPositionGetter(RuntimeObject* player);
QV_EXPORT void MediaPositionSetter(RuntimeObject* player, int32_t unread, double seconds);
QV_EXPORT int32_t MediaVolumeGetter(RuntimeObject* player);
QV_EXPORT void MediaVolumeSetter(RuntimeObject* player, int32_t unread, int32_t volume);
QV_EXPORT int32_t mediaControllerWidthGetter(RuntimeObject* player);
QV_EXPORT int32_t mediaControllerHeightGetter(RuntimeObject* player);
QV_EXPORT RuntimeObject* WMPMovieControllerGetter(RuntimeObject* player);
QV_EXPORT void mediaControllerLoopingSetter(RuntimeObject* player, int32_t unread, uint8_t value);
QV_EXPORT void mediaControllerPalindromeSetter(RuntimeObject* player, int32_t unread, uint8_t value);
QV_EXPORT void mediaMovieSetter(RuntimeObject* player, int32_t unread, RuntimeObject* movie);
// Takes "getPlayAction" or "getStopAction" in any letter case; other names, and objects that are
// not MoviePlayers, give null. The action made keeps the player locked until the action dies.
QV_EXPORT RuntimeObject* mediaGetBoundPart(RuntimeObject* player, StringRecord* name);
QV_EXPORT void mediaActionPerformAction(RuntimeObject* action);
QV_EXPORT RuntimeObject* openURLMovie(StringRecord* url);
QV_EXPORT void RuntimeMovieDestructor(RuntimeObject* movie);
QV_EXPORT RuntimeObject* RuntimeGetMovieFromResource(int32_t id);
QV_EXPORT RuntimeObject* RuntimeGetMovieByNameFromResourceManager(const char* name);
