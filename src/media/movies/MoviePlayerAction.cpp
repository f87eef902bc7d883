// The play and stop actions that data binding finds on a MoviePlayer.
#include "core/loader/StartupRegistration.h"
#include "core/objects/FrameworkClasses.h"
#include "core/objects/ObjectGlue.h"
#include "media/movies/MoviePlayer.h"
#include "media/movies/MoviePlayerImp.h"
#include "media/movies/MoviePlayerPane.h"

namespace {

ClassRef gActionClass;

// No export lets an action go, so a descriptor of the class gives its
// player back when the action dies.
void KeepAction(RuntimeObject*) {}
void ReleaseTarget(RuntimeObject* action) {
  MoviePlayerActionFields* fields = MoviePlayerActionFieldsOf(action);
  RuntimeObject* target = fields->target;
  fields->target = nullptr;
  RuntimeUnlockObject(target);
}

const GlueOperations kActionOperations = {KeepAction, ReleaseTarget};
GlueDecl gActionDecl{&kActionOperations, nullptr, 0, 4, "MoviePlayerAction", nullptr, 0, nullptr, nullptr};
void LinkActionDescriptor() { LinkGlueDecl(&gActionDecl); }
StartupRegistration gActionDescriptor QV_STARTUP(NativeDescriptors){LinkActionDescriptor};

RuntimeObject* NewAction(RuntimeObject* player, int32_t kind) {
  RuntimeObject* action = ClassRefNewObject(MoviePlayerActionClassRef());
  MoviePlayerActionFields* fields = MoviePlayerActionFieldsOf(action);
  if (!fields) return nullptr;
  RuntimeLockObject(player);
  fields->target = player;
  fields->kind = kind;
  return action;
}

}  // namespace

ClassRef* MoviePlayerActionClassRef() {
  return BindFrameworkClassRef(&gActionClass, "MoviePlayerAction", nullptr, 0);
}

QV_EXPORT RuntimeObject* mediaGetBoundPart(RuntimeObject* player, StringRecord* name) {
  MORVstring part(name);
  if (!ClassRefIsa(player, MoviePlayerClassRef())) return nullptr;
  if (part.EqualsCStringNoCase("getPlayAction")) return NewAction(player, kMovieActionPlay);
  if (part.EqualsCStringNoCase("getStopAction")) return NewAction(player, kMovieActionStop);
  return nullptr;
}

// Stop pauses, as the player's own Stop does.
QV_EXPORT void mediaActionPerformAction(RuntimeObject* action) {
  MoviePlayerActionFields* fields = MoviePlayerActionFieldsOf(action);
  MoviePlayerImp* backend = fields ? MoviePlayerBackendOf(fields->target) : nullptr;
  if (!backend) return;
  if (fields->kind == kMovieActionPlay) backend->Play();
  if (fields->kind == kMovieActionStop) backend->Pause();
}
