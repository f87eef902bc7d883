#include "media/movies/MoviePlayer.h"

#include "app/views/WindowAccessors.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/surfaces/Drawable.h"
#include "media/movies/MovieTestSupport.h"
#include "ole/OleTestSupport.h"
#include "support/CaseName.h"
#include "values/arrays/ArrayDirectAccess.h"

namespace {

// Converts to a COLORREF so that pixels can be compared with RGB values.
COLORREF PixelAt(GraphicsPort* port, int32_t x, int32_t y) {
  PortColor color = 0;
  return ColorRefOf(*port->GetPixel(&color, x, y));
}

std::string PathOf(const std::string& utf8) { return "url " + utf8; }

// A VT_I4 variant owns no memory, so the tests can drop it without VariantClear.
VARIANT Int32Argument(int32_t value) {
  VARIANT argument;
  VariantInit(&argument);
  argument.vt = VT_I4;
  argument.lVal = value;
  return argument;
}

using MoviePlayerHost = MoviePlayerTest;

// The current control shows its full controls and is subscribed to its
// event interface from the start.
TEST_F(MoviePlayerHost, TheCurrentControlIsMadeFullAndSubscribed) {
  OpenPlayer();
  ASSERT_NE(Host(), nullptr);
  EXPECT_FALSE(Host()->Legacy());
  std::string log = TakeLog();
  EXPECT_NE(log.find("ambient UserMode 0x0 -1\n"), std::string::npos) << log;
  // One search across both lines also proves that the subscription comes directly after the mode
  // is set.
  EXPECT_NE(log.find("uimode Full\nFindConnectionPoint events\n"), std::string::npos) << log;
  StandInPlayer* player = LastStandInPlayer();
  ASSERT_NE(player, nullptr);
  EXPECT_NE(player->points.Sink(), nullptr);
  RuntimeObject* controller = WMPMovieControllerGetter(player_);
  EXPECT_EQ(OLEObjectDispatch(controller), static_cast<IDispatch*>(player));
  // The getter hands out a reference that the caller has to drop.
  RuntimeUnlockObject(controller);
}

// A file plays from its path; with AutoPlay the wait ends once the player
// settles playing, which fires Play.
TEST_F(MoviePlayerHost, AFileMovieLoadsAndPlays) {
  RuntimeObject* movie = FileMovie();
  OpenPlayer(movie, true);
  RuntimeUnlockObject(movie);
  std::string log = TakeLog();
  EXPECT_NE(log.find(PathOf(folder_.Utf8(L"clip.wmv")) + "\n"), std::string::npos) << log;
  // This line is what sets AutoPlay apart: without it, loading ends with Controls.Stop.
  EXPECT_EQ(log.find("Controls.Stop"), std::string::npos) << log;
  EXPECT_EQ(LastStandInPlayer()->playState, 3);
  EXPECT_EQ(TakeEvents(), "Player Play\n");
}

TEST_F(MoviePlayerHost, WithoutAutoPlayTheMovieLoadsAndStops) {
  OpenPlayer();
  TakeLog();
  RuntimeObject* movie = openURLMovie(MORVstring("http://localhost/clip.wmv", kEncodingASCII).Record());
  MoviePlayerAutoPlaySetter(player_, 0);
  EXPECT_TRUE(Host()->SetMovie(movie, false));
  EXPECT_EQ(TakeLog(), "url http://localhost/clip.wmv\nControls.Stop\n");
  // Loading starts the player even without AutoPlay, so Play fires before the stop.
  EXPECT_EQ(TakeEvents(), "Player Play\nPlayer Stop\n");
  RuntimeUnlockObject(movie);
}

// A movie the player cannot open fails, but its error is only in the result.
TEST_F(MoviePlayerHost, AMovieThatCannotBeOpenedFails) {
  OpenPlayer();
  // Made straight from the class, so it has neither a path nor a URL to open.
  RuntimeObject* movie = ClassRefNewObject(MovieClassRef());
  EXPECT_FALSE(Host()->SetMovie(movie, true));
  EXPECT_FALSE(Host()->SetMovie(nullptr, true));
  RuntimeUnlockObject(movie);
}

// A player that stays transitioning holds the call for two seconds.
TEST_F(MoviePlayerHost, TheWaitEndsAfterTwoSecondsWhenThePlayerNeverSettles) {
  OpenPlayer();
  LastStandInPlayer()->staysTransitioning = true;
  DWORD start = GetTickCount();
  RuntimeMediaPlay(player_);
  // Unsigned subtraction stays right even if the tick count wraps to 0 during the wait.
  DWORD waited = GetTickCount() - start;
  // The limit lies below two seconds because GetTickCount advances in steps of 10 to 16
  // milliseconds; the upper one leaves room for a busy machine.
  EXPECT_GE(waited, 1900u);
  EXPECT_LT(waited, 10000u);
  EXPECT_EQ(LastStandInPlayer()->playState, 9);
}

struct StateCase {
  const char* name;
  int32_t state;
  const char* events;
};

class PlayStateEvents : public MoviePlayerTest, public testing::WithParamInterface<StateCase> {};

TEST_P(PlayStateEvents, FireAsTheStateSays) {
  OpenPlayer();
  TakeEvents();
  std::vector<VARIANT> args = {Int32Argument(GetParam().state)};
  // Sends the event straight to the subscribed sink, without a play or stop call. Of the five
  // states in the table, only 3 and 1 fire anything.
  LastStandInPlayer()->points.Fire(1, args, nullptr);
  EXPECT_EQ(TakeEvents(), GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(Table, PlayStateEvents,
                         testing::Values(StateCase{"Playing", 3, "Player Play\n"}, StateCase{"Stopped", 1, "Player Stop\n"},
                                         StateCase{"Paused", 2, ""}, StateCase{"Transitioning", 9, ""},
                                         StateCase{"Ready", 10, ""}),
                         CaseName());

// The player's 0 to 100 is the MoviePlayer's 0 to 256.
TEST_F(MoviePlayerHost, TheVolumeIsScaledBothWays) {
  OpenPlayer();
  TakeLog();
  // 256 becomes 100 and 128 becomes 128 * 100 / 256 = 50, which reads back as 50 * 256 / 100 =
  // 128. The log holds just the two settings, so reading adds no line.
  MediaVolumeSetter(player_, 0, 256);
  EXPECT_EQ(MediaVolumeGetter(player_), 256);
  MediaVolumeSetter(player_, 0, 128);
  EXPECT_EQ(LastStandInPlayer()->volume, 50);
  EXPECT_EQ(MediaVolumeGetter(player_), 128);
  EXPECT_EQ(TakeLog(), "Volume 100\nVolume 50\n");
}

TEST_F(MoviePlayerHost, StopPausesAndPlayGoesOn) {
  OpenPlayer();
  TakeLog();
  RuntimeMediaStop(player_);
  RuntimeMediaPlay(player_);
  EXPECT_EQ(TakeLog(), "Controls.Pause\nControls.Play\n");
  // The pause fires no Stop, in line with state 2 in the table above; the one event comes from
  // playing again.
  EXPECT_EQ(TakeEvents(), "Player Play\n");
}

TEST_F(MoviePlayerHost, DurationAndPositionComeFromThePlayer) {
  OpenPlayer();
  EXPECT_DOUBLE_EQ(MediaDurationGetter(player_), 12.5);
  MediaPositionSetter(player_, 0, 4.25);
  EXPECT_DOUBLE_EQ(MediaPositionGetter(player_), 4.25);
}

struct ControllerCase {
  const char* name;
  int32_t kind;
  const char* sent;
};

class Controllers : public MoviePlayerTest, public testing::WithParamInterface<ControllerCase> {};

// Kinds 0 to 2 reach the player; 3 is only kept.
TEST_P(Controllers, ReachThePlayerAsItsMode) {
  OpenPlayer();
  // Opening sets the mode to Full by itself, and that line must not count towards the case.
  TakeLog();
  MediaControllerSetter(player_, 0, GetParam().kind);
  EXPECT_EQ(MoviePlayerControllerGetter(player_), GetParam().kind);
  EXPECT_EQ(TakeLog(), GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(Table, Controllers,
                         testing::Values(ControllerCase{"None", 0, "uimode None\n"},
                                         ControllerCase{"Small", 1, "uimode Mini\n"},
                                         ControllerCase{"Full", 2, "uimode Full\n"},
                                         ControllerCase{"KeptOnly", 3, ""}),
                         CaseName());

TEST_F(MoviePlayerHost, ABorderGrowsTheInvalidAreaByAPixel) {
  OpenPlayer();
  // The sides are top, left, bottom, right: the pane covers x 10 to 129 and y 20 to 109. The
  // border moves each side out by one.
  EXPECT_EQ(Pane()->InvalidArea(), MakeRect16(20, 10, 110, 130));
  MoviePlayerBorderSetter(player_, 1);
  EXPECT_TRUE(MoviePlayerBorderGetter(player_));
  EXPECT_EQ(Pane()->InvalidArea(), MakeRect16(19, 9, 111, 131));
}

TEST_F(MoviePlayerHost, StoredPropertiesReadBack) {
  OpenPlayer();
  MoviePlayerPlayerTypeSetter(player_, 7);
  MoviePlayerHasStepSetter(player_, 1);
  MoviePlayerSpeakerSetter(player_, 1);
  MoviePlayerAutoResizeSetter(player_, 1);
  EXPECT_EQ(MoviePlayerPlayerTypeGetter(player_), 7);
  EXPECT_TRUE(MoviePlayerHasStepGetter(player_));
  EXPECT_TRUE(MoviePlayerSpeakerGetter(player_));
  EXPECT_TRUE(MoviePlayerAutoResizeGetter(player_));
  EXPECT_EQ(mediaControllerWidthGetter(player_), 0);
  EXPECT_EQ(mediaControllerHeightGetter(player_), 0);
}

// Data binding finds the actions by name in any case; stop pauses.
TEST_F(MoviePlayerHost, BoundActionsPlayAndPause) {
  OpenPlayer();
  TakeLog();
  RuntimeObject* play = mediaGetBoundPart(player_, MORVstring("GETPLAYACTION", kEncodingASCII).Record());
  RuntimeObject* stop = mediaGetBoundPart(player_, MORVstring("getStopAction", kEncodingASCII).Record());
  ASSERT_NE(play, nullptr);
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(MoviePlayerActionFieldsOf(play)->kind, 1);
  EXPECT_EQ(mediaGetBoundPart(player_, MORVstring("getPauseAction", kEncodingASCII).Record()), nullptr);
  // Counted while both actions exist. Each holds a reference to the player, so unlocking the two
  // must lower the count by 2.
  int32_t references = player_->refCount;
  mediaActionPerformAction(play);
  mediaActionPerformAction(stop);
  EXPECT_EQ(TakeLog(), "Controls.Play\nControls.Pause\n");
  RuntimeUnlockObject(play);
  RuntimeUnlockObject(stop);
  EXPECT_EQ(player_->refCount, references - 2);
}

// Drawn elsewhere, the player shows its control; a pane without a back end
// shows a red placeholder framed in black.
TEST_F(MoviePlayerHost, DrawnIntoAPictureThePaneShowsThePlayerOrAPlaceholder) {
  OpenPlayer();
  Drawable* picture = NewDrawableBitmap(32, 160, 120);
  GraphicsPort* port = picture->NewGraphicsPort();
  Pane()->DrawInto(port, 0, 0);
  // The point 60, 45 lies well inside the pane, away from its frame.
  EXPECT_EQ(PixelAt(port, 60, 45), LastStandInPlayer()->color);
  // Null stands for the missing back end, so the pane has no control to show.
  MoviePlayerPane empty(player_, nullptr);
  empty.PaintInto(port);
  EXPECT_EQ(PixelAt(port, 60, 45), RGB(0xFF, 0x23, 0x23));
  // The top left and bottom right pixels of the pane, both part of the frame.
  EXPECT_EQ(PixelAt(port, 10, 20), RGB(0, 0, 0));
  EXPECT_EQ(PixelAt(port, 129, 109), RGB(0, 0, 0));
  port->Release();
  picture->DropUse();
}

using OlderPlayer = MoviePlayerTest;

// A current control that cannot be made sends the player to the older one.
TEST_F(OlderPlayer, PlaysWhenTheCurrentControlIsRefused) {
  // Must come before OpenPlayer, which is where the control is made.
  SetStandInPlayerRefused(true);
  RuntimeObject* movie = FileMovie();
  OpenPlayer(movie, true);
  RuntimeUnlockObject(movie);
  ASSERT_NE(Host(), nullptr);
  EXPECT_TRUE(Host()->Legacy());
  std::string log = TakeLog();
  // The older control gets the bare path as its FileName, and AutoStart directly before it.
  EXPECT_NE(log.find("AutoStart True\nFileName " + folder_.Utf8(L"clip.wmv") + "\n"), std::string::npos) << log;
  EXPECT_EQ(TakeEvents(), "Player Play\n");
  RuntimeMediaStop(player_);
  RuntimeMediaPlay(player_);
  EXPECT_EQ(TakeLog(), "Pause\nPlay\n");
  EXPECT_EQ(TakeEvents(), "Player Play\n");
  EXPECT_DOUBLE_EQ(MediaDurationGetter(player_), 0.0);
  EXPECT_DOUBLE_EQ(MediaPositionGetter(player_), 0.0);
  // Neither sent nor kept: the volume reads 0 afterwards and the log stays empty.
  MediaVolumeSetter(player_, 0, 200);
  EXPECT_EQ(MediaVolumeGetter(player_), 0);
  EXPECT_EQ(TakeLog(), "");
}

TEST_F(OlderPlayer, AMissingFileIsItsError) {
  SetStandInPlayerRefused(true);
  OpenPlayer();
  RuntimeObject* movie = openURLMovie(MORVstring("C:\\no\\such.avi", kEncodingASCII).Record());
  EXPECT_FALSE(Host()->SetMovie(movie, false));
  // Both properties still reach the control, so the failure shows in SetMovie's result and not in
  // the log.
  EXPECT_EQ(TakeLog().find("AutoStart False\nFileName C:\\no\\such.avi\n") != std::string::npos, true);
  RuntimeUnlockObject(movie);
}

struct LegacyControllerCase {
  const char* name;
  int32_t kind;
  const char* sent;
};

class OlderControllers : public MoviePlayerTest, public testing::WithParamInterface<LegacyControllerCase> {};

TEST_P(OlderControllers, ShowWhatTheKindAsks) {
  SetStandInPlayerRefused(true);
  OpenPlayer();
  TakeLog();
  // Goes to the host directly, not through MediaControllerSetter as for the current control.
  Host()->SetController(GetParam().kind);
  EXPECT_EQ(TakeLog(), GetParam().sent);
}

// The order of the lines counts: Small shows the controls and then hides two parts, while Full
// turns the parts on before the controls. Kind 3 sends the same as 0 here, whereas the current
// control is sent nothing for it.
INSTANTIATE_TEST_SUITE_P(
    Table, OlderControllers,
    testing::Values(LegacyControllerCase{"None", 0, "ShowControls False\n"},
                    LegacyControllerCase{"Small", 1, "ShowControls True\nShowTracker False\nShowPositionControls False\n"},
                    LegacyControllerCase{"Full", 2, "ShowPositionControls True\nShowTracker True\nShowControls True\n"},
                    LegacyControllerCase{"Invisible", 3, "ShowControls False\n"}),
    CaseName());

// The older control's event carries the old state first.
TEST_F(OlderPlayer, ItsStateIsTheSecondArgument) {
  SetStandInPlayerRefused(true);
  OpenPlayer();
  TakeEvents();
  for (int32_t state : {2, 1, 3}) {
    // Automation passes arguments last first, so the element in front is the event's second
    // argument, the new state, and the 0 behind it is the old one.
    std::vector<VARIANT> args = {Int32Argument(state), Int32Argument(0)};
    LastStandInLegacyPlayer()->points.Fire(1, args, nullptr);
  }
  // The numbers differ from the current control's, where 2, 1, 3 would give Stop and then Play.
  // Three states make two lines, so one of them fires nothing.
  EXPECT_EQ(TakeEvents(), "Player Play\nPlayer Stop\n");
}

// Without stand-ins the system's own classes serve: its current control
// answers no automation, so the player does nothing and reads 0.
TEST_F(MoviePlayerHost, WithoutStandInsTheSystemsControlIsInert) {
  current_.reset();
  legacy_.reset();
  OpenPlayer();
  WindowsMediaPlayerPane* host = Host();
  ASSERT_NE(host, nullptr);
  EXPECT_FALSE(host->Legacy());
  EXPECT_NE(host->OleObject(), nullptr);
  // The control exists as an OLE object but offers no automation interface, so there is no
  // controller to hand out.
  EXPECT_EQ(WMPMovieControllerGetter(player_), nullptr);
  EXPECT_EQ(MediaVolumeGetter(player_), 0);
  EXPECT_EQ(MediaDurationGetter(player_), 0.0);
  RuntimeObject* movie = openURLMovie(MORVstring("http://localhost/x.wmv", kEncodingASCII).Record());
  EXPECT_FALSE(host->SetMovie(movie, true));
  // Nothing is checked after this call; it just has to return with no automation to talk to.
  RuntimeMediaPlay(player_);
  RuntimeUnlockObject(movie);
}

}  // namespace
