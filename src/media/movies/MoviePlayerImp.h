#pragma once
// A MoviePlayer's pane drives its movie back end through this header.
#include <cstdint>

#include "graphics/port/Rect16.h"

class GraphicsPort;
class SubPane;
struct RuntimeObject;

// A movie back end: what plays a MoviePlayer's movie. The defaults do
// nothing and answer 0; Close deletes the back end.
class MoviePlayerImp {
 public:
  MoviePlayerImp() = default;
  MoviePlayerImp(const MoviePlayerImp&) = delete;
  MoviePlayerImp& operator=(const MoviePlayerImp&) = delete;
  virtual ~MoviePlayerImp() = default;

  virtual void Close() { delete this; }
  // True for the back end that hosts an ActiveX control in its pane.
  virtual bool IsOLEHost() { return false; }
  virtual double Duration() { return 0.0; }
  virtual double Position() { return 0.0; }
  // 0 to 256.
  virtual int32_t Volume() { return 0; }
  // True when drawn.
  virtual bool DrawInto(GraphicsPort* port, int32_t x, int32_t y) = 0;
  virtual bool MouseDown(int32_t x, int32_t y, uint16_t modifiers) { return true; }
  virtual bool KeyDown(uint32_t character, int32_t key, uint16_t modifiers) { return false; }
  // False when the movie cannot be opened.
  virtual bool SetMovie(RuntimeObject* movie, bool autoPlay) = 0;
  virtual void SetBounds(const Rect16& rect, bool repaint) {}
  virtual void Paint() {}
  virtual void SetParent(SubPane* pane) {}
  virtual void Pause() = 0;
  virtual void Play() = 0;
  // Kind 0 none, 1 small, 2 full, 3 invisible.
  virtual void SetController(int32_t kind) = 0;
  virtual void SetPosition(double seconds) {}
  virtual void SetVolume(int32_t volume) {}
  virtual void Stop() = 0;
  virtual void SetLooping(bool looping) {}
  virtual void SetPalindrome(bool palindrome) {}
  virtual int32_t ControllerHeight() { return 0; }
  virtual int32_t ControllerWidth() { return 0; }
  virtual void Shown() {}
  virtual void Hidden() {}
};
