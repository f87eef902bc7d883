#pragma once
// The MoviePlayer, Movie and MoviePlayerAction fields are read and written through this header; compiled code lays them out after the object header (the player's after the control's).
#include <cstddef>
#include <cstdint>

#include "controls/control/ControlFields.h"

class FolderItemImp;

struct MoviePlayerFields {
  int32_t controller;  // 0 none, 1 small, 2 full; 3 is stored only
  int32_t playerType;  // stored only
  uint8_t border;      // the invalid area grows by a pixel
  uint8_t hasStep;     // stored only
  uint8_t speaker;     // stored only
  uint8_t autoResize;  // stored only
  uint8_t looping;
  uint8_t palindrome;
  uint8_t autoPlay;
  RuntimeObject* movie;  // one reference
};
static_assert(offsetof(MoviePlayerFields, controller) == 0);
static_assert(offsetof(MoviePlayerFields, playerType) == 4);
static_assert(offsetof(MoviePlayerFields, border) == 8);
static_assert(offsetof(MoviePlayerFields, hasStep) == 9);
static_assert(offsetof(MoviePlayerFields, speaker) == 10);
static_assert(offsetof(MoviePlayerFields, autoResize) == 11);
static_assert(offsetof(MoviePlayerFields, looping) == 12);
static_assert(offsetof(MoviePlayerFields, palindrome) == 13);
static_assert(offsetof(MoviePlayerFields, autoPlay) == 14);
static_assert(offsetof(MoviePlayerFields, movie) == 16);
static_assert(sizeof(MoviePlayerFields) == 20);

// A file or a URL to play; a movie from the resources is of kind 'moov'.
struct MovieFields {
  FolderItemImp* file;  // owned
  StringRecord* url;    // one reference
  uint32_t kind;
};
static_assert(offsetof(MovieFields, file) == 0);
static_assert(offsetof(MovieFields, url) == 4);
static_assert(offsetof(MovieFields, kind) == 8);
static_assert(sizeof(MovieFields) == 12);

enum MoviePlayerActionKind : int32_t { kMovieActionPlay = 1, kMovieActionStop = 2 };

struct MoviePlayerActionFields {
  RuntimeObject* target;  // the MoviePlayer, one reference
  int32_t kind;
};
static_assert(offsetof(MoviePlayerActionFields, target) == 0);
static_assert(offsetof(MoviePlayerActionFields, kind) == 4);
static_assert(sizeof(MoviePlayerActionFields) == 8);

inline MoviePlayerFields* MoviePlayerFieldsOf(RuntimeObject* player) {
  return player ? reinterpret_cast<MoviePlayerFields*>(ControlFieldsOf(player) + 1) : nullptr;
}
inline MovieFields* MovieFieldsOf(RuntimeObject* movie) {
  return movie ? reinterpret_cast<MovieFields*>(movie + 1) : nullptr;
}
inline MoviePlayerActionFields* MoviePlayerActionFieldsOf(RuntimeObject* action) {
  return action ? reinterpret_cast<MoviePlayerActionFields*>(action + 1) : nullptr;
}

// "MoviePlayer" with its events Play, Stop and ControllerSizeChanged;
// "Movie"; "MoviePlayerAction".
ClassRef* MoviePlayerClassRef();
ClassRef* MovieClassRef();
ClassRef* MoviePlayerActionClassRef();
