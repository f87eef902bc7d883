#include "media/movies/MovieTestSupport.h"

#include <cstring>

#include "app/views/WindowAccessors.h"
#include "app/views/WindowObject.h"
#include "app/windows/ApplyAllPendingBounds.h"
#include "core/objects/ObjectGlue.h"
#include "files/items/FolderItemFactories.h"
#include "ole/OleTestSupport.h"

namespace {

std::string NameOf(RuntimeObject* control) {
  MORVstring name(ControlFieldsOf(control)->name);
  return std::string(reinterpret_cast<const char*>(name.DataPtr()), name.ByteLength());
}

void OnPlay(RuntimeObject* player) { Script().log.push_back(NameOf(player) + " Play"); }
void OnStop(RuntimeObject* player) { Script().log.push_back(NameOf(player) + " Stop"); }

// Matches by name and skips slots that have none yet. A name the class lacks changes nothing and
// reports nothing, so a misspelt event shows up only as a missing log line.
void SetHandler(RuntimeClass* cls, const char* event, void* handler) {
  for (uint32_t i = 0; i < cls->events.count; ++i)
    if (cls->events.items[i].member.name && std::strcmp(cls->events.items[i].member.name, event) == 0)
      cls->events.items[i].handler = handler;
}

RuntimeClass* MakeClasses() {
  RuntimeClass* movie = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  movie->name = "Movie";
  movie->size = sizeof(RuntimeObject) + sizeof(MovieFields);
  movie->destructor = RuntimeMovieDestructor;
  RuntimeClass* action = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  action->name = "MoviePlayerAction";
  action->size = sizeof(RuntimeObject) + sizeof(MoviePlayerActionFields);
  RuntimeClass* rect = TheViewClasses().rectControl;
  // Three slots beyond the parent's own: with 20 inherited events the table has 23, and Play, Stop
  // and ControllerSizeChanged take 20, 21 and 22.
  RuntimeClass* player = RuntimeNewClass(rect, 0, 0, rect->events.count + 3, 0, 0, 0);
  player->name = "MoviePlayer";
  player->size = rect->size + sizeof(MoviePlayerFields);
  player->destructor = RuntimeMediaDestructor;
  const char* events[] = {"Play", "Stop", "ControllerSizeChanged"};
  for (uint32_t i = 0; i < 3; ++i) player->events.items[rect->events.count + i].member.name = events[i];
  SetHandler(player, "CreatePane", reinterpret_cast<void*>(MediaCreatePane));
  // Made after the player's events are named, because SetHandler looks for Play and Stop in this
  // class's table and nothing here writes their names into it.
  RuntimeClass* test = RuntimeNewClass(player, 0, 0, player->events.count, 0, 0, 0);
  test->name = "TestMoviePlayer";
  test->size = player->size;
  SetHandler(test, "Play", reinterpret_cast<void*>(OnPlay));
  SetHandler(test, "Stop", reinterpret_cast<void*>(OnStop));
  return test;
}

}  // namespace

RuntimeClass* MoviePlayerTestClass() {
  static RuntimeClass* cls = MakeClasses();
  return cls;
}

// The action's class is bound to its descriptor, so a dying action lets its
// player go: the classes are made before the first binding.
void InstallMovieClasses() {
  InstallOleClasses();
  TheViewClasses();
  MoviePlayerTestClass();
  BindGlueDeclarations();
}

void MoviePlayerTest::SetUp() {
  InstallMovieClasses();
  ResetScript();
  ControlLog().clear();
  SetStandInPlayerRefused(false);
  current_ = std::make_unique<ClassRegistration>(kCurrentPlayerClass, StandInPlayerFactory());
  legacy_ = std::make_unique<ClassRegistration>(kLegacyPlayerClass, StandInLegacyPlayerFactory());
  ASSERT_TRUE(current_->Registered() && legacy_->Registered());
  folder_.Write(L"clip.wmv", "not really a movie");
}

void MoviePlayerTest::TearDown() {
  if (window_) {
    RuntimeCloseWindow(window_);
    RuntimeUnlockObject(window_);
  }
  DeliverQueued();
  current_.reset();
  legacy_.reset();
  SetStandInPlayerRefused(false);
}

void MoviePlayerTest::OpenPlayer(RuntimeObject* movie, bool autoPlay) {
  // The lambda captures nothing, so these statics carry the arguments to it. They are set before
  // the window is made, and each call overwrites them.
  static RuntimeObject* gMovie;
  static bool gAutoPlay;
  gMovie = movie;
  gAutoPlay = autoPlay;
  Script().createControls = [](RuntimeObject* window) {
    RuntimeObject* player = NewTestControl(MoviePlayerTestClass(), "Player", 10, 20, 120, 90);
    mediaMovieSetter(player, 0, gMovie);
    MoviePlayerAutoPlaySetter(player, gAutoPlay);
    WindowAddControl(window, Text("Player").Record(), player);
    RuntimeUnlockObject(player);
  };
  window_ = NewTestWindow("Movies", 120, 120, 200, 160);
  ApplyAllPendingBounds();
  DeliverQueued();
  player_ = RuntimeControlFetch(window_, Text("Player").Record());
}

MoviePlayerPane* MoviePlayerTest::Pane() const { return MoviePlayerPaneOf(player_); }

// Null while the player has no pane or the pane no back end. The cast is unchecked, so this holds
// only for a Windows Media back end.
WindowsMediaPlayerPane* MoviePlayerTest::Host() const {
  MoviePlayerPane* pane = Pane();
  return pane ? static_cast<WindowsMediaPlayerPane*>(pane->Backend()) : nullptr;
}

RuntimeObject* MoviePlayerTest::FileMovie() {
  RuntimeObject* movie = ClassRefNewObject(MovieClassRef());
  MovieFieldsOf(movie)->file = FolderItemImpFromPath(MORVstring(folder_.Utf8(L"clip.wmv").c_str(), kEncodingUTF8));
  return movie;
}

std::string MoviePlayerTest::TakeLog() {
  DeliverQueued();
  return TakeControlLog();
}

std::string MoviePlayerTest::TakeEvents() {
  std::string text;
  // Compares whole lines, so only a player named "Player" counts, and other lines taken from the
  // log are left out of the result.
  for (const std::string& line : TakeLogLines())
    if (line == "Player Play" || line == "Player Stop") text += line + "\n";
  return text;
}
