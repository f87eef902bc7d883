#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/windows/WindowTestSupport.h"
#include "media/movies/MoviePlayer.h"
#include "media/movies/MoviePlayerPane.h"
#include "media/movies/WindowsMediaPlayerPane.h"
#include "ole/server/StandInPlayers.h"
#include "ole/server/TestControl.h"
#include "support/TestFolder.h"
#include "support/ViewClasses.h"

// The program's Movie, MoviePlayerAction and MoviePlayer classes, the last
// with a subclass whose Play and Stop log "<Name> Play" and "<Name> Stop".
RuntimeClass* MoviePlayerTestClass();
void InstallMovieClasses();

// A window with a MoviePlayer "Player" at (10, 20), 120 by 90, whose
// back end is the stand-in of the current media-player control (or of the
// older one when the current refuses), and a movie file in a folder of the
// test's own.
class MoviePlayerTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Opens the window; the player has the movie (borrowed) and AutoPlay.
  void OpenPlayer(RuntimeObject* movie = nullptr, bool autoPlay = true);
  MoviePlayerPane* Pane() const;
  WindowsMediaPlayerPane* Host() const;
  // A new Movie of the file in the test's folder, which exists.
  RuntimeObject* FileMovie();
  // The stand-ins' log since the last call, once the display delivered
  // what it had queued.
  std::string TakeLog();
  // The player's Play and Stop events since the last call, delivered alike.
  std::string TakeEvents();

  Watchdog watchdog_{60000};
  TestFolder folder_;
  std::unique_ptr<ClassRegistration> current_;
  std::unique_ptr<ClassRegistration> legacy_;
  RuntimeObject* window_ = nullptr;
  RuntimeObject* player_ = nullptr;
};
