#pragma once
// A MoviePlayer's pane makes its movie back end, the media-player control host, through this header.
#include "media/movies/MoviePlayerImp.h"
#include "ole/container/OLEContainerPane.h"

class MoviePlayerListener;

// The movie face's DrawInto under a name of its own, since the pane face's
// DrawInto answers nothing.
class MoviePlayerFace : public MoviePlayerImp {
 public:
  bool DrawInto(GraphicsPort* port, int32_t x, int32_t y) final { return DrawMovieInto(port, x, y); }

 protected:
  virtual bool DrawMovieInto(GraphicsPort* port, int32_t x, int32_t y) = 0;
};

// The movie back end that hosts the media-player control ("WMPlayer.OCX",
// or the older control by its CLSID when that cannot be made) in a pane of
// its own, driving it through its automation object and turning its
// PlayStateChange event into the MoviePlayer's Play and Stop. One object,
// deleted once through either face.
class WindowsMediaPlayerPane final : public MoviePlayerFace, public OLEContainerPane {
 public:
  WindowsMediaPlayerPane(MoviePlayerListener* listener, SubPane* parent, int32_t panelIndex, PackedPoint topLeft,
                         PackedPoint bottomRight);

  // Whether the older control plays.
  bool Legacy() const { return host_.legacy; }

  void Close() override { SubPane::Close(); }
  bool IsOLEHost() override { return true; }
  double Duration() override;
  double Position() override;
  int32_t Volume() override;
  bool SetMovie(RuntimeObject* movie, bool autoPlay) override;
  void SetBounds(const Rect16& rect, bool repaint) override { OLEContainerPane::SetBounds(rect, repaint); }
  void SetParent(SubPane* pane) override { OLEContainerPane::SetParent(pane); }
  void Pause() override;
  void Play() override;
  void SetController(int32_t kind) override;
  void SetPosition(double seconds) override;
  void SetVolume(int32_t volume) override;
  void Stop() override;

 protected:
  bool DrawMovieInto(GraphicsPort* port, int32_t x, int32_t y) override;

 private:
  // The control's PlayStateChange as the player's events.
  struct HostListener final : OLEContainerPaneListener {
    Variant EventTriggered(MORVstring name, ArrayObject* parameters) override;
    MoviePlayerListener* player = nullptr;  // not owned
    bool legacy = false;
  };
  // Reads PlayState, pumping messages, until it settles, for 2 s at most.
  void WaitForPlayer();

  HostListener host_;
};
