#pragma once
// Panes, pictures, controls and the Graphics object draw through this header.
#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "graphics/port/Rect16.h"
#include "graphics/text/TextStyle.h"

class Drawable;
class DrawablePane;
struct ArrayObject;

// A colour as the port keeps it: the bytes red, green, blue and alpha in
// memory order (a COLORREF with the transparency in the top byte).
using PortColor = uint32_t;
inline PortColor PortColorFromRGBA(uint32_t color) {
  return ((color >> 16) & 0xFF) | (color & 0xFF00) | ((color & 0xFF) << 16) | (color & 0xFF000000);
}
inline uint32_t RGBAFromPortColor(PortColor color) { return PortColorFromRGBA(color); }
inline COLORREF ColorRefOf(PortColor color) { return color & 0xFFFFFF; }

// Pen pattern kinds: solid, every other pixel, every other row, every other column.
enum PenPatternKind : int32_t { kPatternSolid = 0, kPatternChecker = 1, kPatternRows = 2, kPatternColumns = 3 };
// Text alignments of the string operations.
enum TextAlignment : int32_t { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };
// Kinds of DrawIcon and of Handle.
enum SystemIconKind : int32_t { kIconStop = 0, kIconNote = 1, kIconCaution = 2, kIconQuestion = 3 };
enum PortHandleKind : int32_t { kHandleDC = 1, kHandleGdiPlusGraphics = 6 };

// The drawing state every port keeps, after its method table; plugins read
// the text and origin fields.
struct GraphicsPortState {
  DrawablePane* surface;  // not owned unless ownsSurface
  uint8_t printer = 0;
  uint8_t gdiPlus = 0;
  MORVstring textFont;
  float textSize = 12.0f;
  uint32_t styleBits = 0;  // bold 1, italic 2, underline 4
  uint8_t textUnit = kTextUnitDefault;
  int32_t penWidth = 1;
  int32_t penHeight = 1;
  float opacity = 1.0f;  // multiplies the fore colour's own alpha
  PortColor foreColor = 0;
  int32_t penX = 0;
  int32_t penY = 0;
  int32_t originX = 0;  // subtracted from every coordinate before drawing
  int32_t originY = 0;
  uint8_t penPattern[8] = {};      // rows top first, bit 7 leftmost
  uint8_t alignedPattern[8] = {};  // the pen pattern shifted to the origin
  uint8_t ownsSurface = 0;
  int32_t references = 1;
  uint8_t antiAlias = 1;
};
static_assert(offsetof(GraphicsPortState, surface) == 0);
static_assert(offsetof(GraphicsPortState, printer) == 4);
static_assert(offsetof(GraphicsPortState, gdiPlus) == 5);
static_assert(offsetof(GraphicsPortState, textFont) == 8);
static_assert(offsetof(GraphicsPortState, textSize) == 12);
static_assert(offsetof(GraphicsPortState, styleBits) == 16);
static_assert(offsetof(GraphicsPortState, textUnit) == 20);
static_assert(offsetof(GraphicsPortState, penWidth) == 24);
static_assert(offsetof(GraphicsPortState, foreColor) == 36);
static_assert(offsetof(GraphicsPortState, originX) == 48);
static_assert(offsetof(GraphicsPortState, originY) == 52);
static_assert(offsetof(GraphicsPortState, penPattern) == 56);
static_assert(offsetof(GraphicsPortState, references) == 76);
static_assert(sizeof(GraphicsPortState) == 84);

// The drawing state for one surface, counted by its users: the creator holds
// the first reference. Coordinates given to a port are the surface's; the
// port subtracts its origin before drawing. Only one port draws at a time:
// beginning to draw ends the drawing of the port that was drawing. The base
// keeps the state and draws nothing; queries it cannot answer give -1.
// Strings are taken by value: the port drops the reference it is given.
class GraphicsPort {
 public:
  GraphicsPort(const GraphicsPort&) = delete;
  GraphicsPort& operator=(const GraphicsPort&) = delete;

  // The virtual operations keep the order that plugins and compiled code
  // call them in.
  virtual void AlignPattern();
  virtual void UpdateClip() {}
  virtual ~GraphicsPort();
  virtual void SetPrinter(bool printer) { state_.printer = printer; }
  virtual void SetOpacity(float opacity) { state_.opacity = opacity; }
  virtual bool IsGDIPlus() { return state_.gdiPlus != 0; }
  virtual void SetAntiAlias(bool on) { state_.antiAlias = on; }
  virtual bool HasClipRegion() { return false; }
  // Called after BeginDrawing by the operations that draw pictures, round
  // rectangles and ovals.
  virtual void PrepareToDraw() {}
  virtual void SelectFont() {}
  virtual void BeginDrawing() {}
  virtual void EndDrawing() {}
  virtual void ClipToRect(const Rect16& rect) {}
  virtual void Reserved13() {}  // empty in every port
  virtual void SetPenPattern(int32_t kind);
  virtual void SetPenSize(int32_t width, int32_t height);
  virtual void ResetPen() {}
  virtual void SetForeColor(PortColor color) { state_.foreColor = color; }
  virtual void DrawRect(const Rect16& rect) {}
  virtual void FillRect(const Rect16& rect) {}
  virtual void ClearRect(const Rect16& rect) {}
  virtual void DrawRoundRect(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight) {}
  virtual void FillRoundRect(const Rect16& rect, int32_t ovalWidth, int32_t ovalHeight) {}
  virtual void DrawOval(const Rect16& rect) {}
  virtual void FillOval(const Rect16& rect) {}
  virtual void MoveTo(int32_t x, int32_t y);
  // Draws from the pen position with the pen hanging right of and below the line.
  virtual void LineTo(int32_t x, int32_t y) {}
  // An Int32 array: x in elements 1, 3, 5 ..., y in 2, 4, 6 ...; element 0 unused.
  virtual void DrawPolygon(ArrayObject* points, bool fill) {}
  virtual void SetTextFont(MORVstring name) { state_.textFont = static_cast<MORVstring&&>(name); }
  virtual void SetTextStyle(const TextStyle& style);
  virtual void SetTextSize(float size) { state_.textSize = size; }
  virtual void SetStyleBits(int32_t bits) { state_.styleBits = static_cast<uint32_t>(bits) & 0xFF; }
  virtual void SetTextUnit(uint8_t unit) { state_.textUnit = unit; }
  virtual void DrawStringInRect(MORVstring text, const Rect16& rect, bool prefix, int32_t alignment) {}
  // The first line's baseline at y; the last argument is not used.
  virtual void DrawString(MORVstring text, int32_t x, int32_t y, int32_t reserved) {}
  // The widest line's width; lines end at carriage returns when multiLine.
  virtual double StringWidth(MORVstring text, bool multiLine) { return -1.0; }
  virtual int32_t FontDirection() { return -1; }
  // 1 for text the font reorders right to left, else 0.
  virtual int32_t StringDirection(MORVstring text);
  virtual int32_t TextAscent() { return -1; }
  virtual int32_t TextDescent() { return -1; }
  virtual int32_t TextLeading() { return -1; }
  virtual int32_t TextHeight() { return -1; }
  virtual int32_t MaxCoordinate() { return 65535; }
  virtual void DrawPictureAt(int32_t x, int32_t y, Drawable* source, int32_t srcX, int32_t srcY, int32_t width,
                             int32_t height, bool transparent);
  // The source rectangle of a surface into the destination one; transparent
  // is handed to the source.
  virtual void DrawPicture(int32_t dstX, int32_t dstY, int32_t dstW, int32_t dstH, Drawable* source,
                           int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH, bool transparent);
  virtual void DrawPictureTransparent(int32_t x, int32_t y, Drawable* source, int32_t srcX, int32_t srcY,
                                      int32_t width, int32_t height);
  // The height with lines wrapped at the width; 0 for empty text.
  virtual int32_t StringHeight(MORVstring text, int32_t width) { return -1; }
  virtual void DrawStringWrapped(MORVstring text, const Rect16& rect, int32_t alignment) {}
  virtual void DrawIcon(int32_t kind, int32_t x, int32_t y, int32_t width, int32_t height) {}
  virtual PortColor* GetPixel(PortColor* out, int32_t x, int32_t y);
  virtual void SetPixel(int32_t x, int32_t y, PortColor color) {}
  virtual void Reserved51() {}  // empty in every port
  virtual void DrawFocusRing(const Rect16& rect) {}
  virtual void* Handle(int32_t kind) { return nullptr; }
  virtual void SetClipRegion(HRGN region) {}
  virtual HRGN GetClipRegion() { return nullptr; }

  void Lock() { ++state_.references; }
  // Deletes the port when the last reference goes.
  void Release();

  DrawablePane* Surface() const { return state_.surface; }
  void DetachSurface() { state_.surface = nullptr; }
  // Destroying the port destroys its surface too (printer pages).
  void SetOwnsSurface(bool owns) { state_.ownsSurface = owns; }
  bool IsPrinter() const { return state_.printer != 0; }
  PortColor ForeColor() const { return state_.foreColor; }
  float Opacity() const { return state_.opacity; }
  bool AntiAlias() const { return state_.antiAlias != 0; }
  int32_t OriginX() const { return state_.originX; }
  int32_t OriginY() const { return state_.originY; }
  // Whoever moves the origin aligns the pattern again.
  void SetOrigin(int32_t x, int32_t y) {
    state_.originX = x;
    state_.originY = y;
  }
  int32_t PenX() const { return state_.penX; }
  int32_t PenY() const { return state_.penY; }
  int32_t PenWidth() const { return state_.penWidth; }
  int32_t PenHeight() const { return state_.penHeight; }
  const uint8_t* PenPattern() const { return state_.penPattern; }
  const uint8_t* AlignedPattern() const { return state_.alignedPattern; }
  const MORVstring& TextFont() const { return state_.textFont; }
  float TextSize() const { return state_.textSize; }
  uint8_t StyleBits() const { return static_cast<uint8_t>(state_.styleBits); }
  uint8_t TextUnit() const { return state_.textUnit; }
  const GraphicsPortState& State() const { return state_; }

 protected:
  explicit GraphicsPort(DrawablePane* surface) {
    state_.surface = surface;
    state_.textFont = MORVstring("System", kEncodingASCII);
  }
  GraphicsPortState& MutableState() { return state_; }
  RECT DeviceRect(const Rect16& rect) const {
    return RECT{rect.left - state_.originX, rect.top - state_.originY, rect.right - state_.originX,
                rect.bottom - state_.originY};
  }

 private:
  GraphicsPortState state_;
};
static_assert(sizeof(GraphicsPort) == sizeof(void*) + sizeof(GraphicsPortState),
              "the state follows the method table");

// A new port for the surface with one reference for the caller, nil when
// none can be made: a GDI+ port while the application's UseGDIPlus is on,
// else a GDI port. Printer pages are made with UseGDIPlus switched off for
// the call (GDIPlusSwitchedOff), so they always draw with GDI.
GraphicsPort* CreateGraphicsPort(DrawablePane* surface);
inline void GraphicsPortRelease(GraphicsPort* port) {
  if (port) port->Release();
}

// How many leading bytes of the text are narrower than the width, never
// splitting a character; with breakAtWords the cut moves back to the last
// blank and the count takes in the blanks after it.
int32_t FitTextToWidth(GraphicsPort* port, const MORVstring& text, int32_t width, bool breakAtWords);
// Draws the text at (x, y) or, when it is wider than the width, its longest
// fitting prefix followed by the ellipsis (nothing when the ellipsis alone
// does not fit); nothing on a port without a surface.
void DrawStringWithEllipsis(GraphicsPort* port, const MORVstring& text, int32_t x, int32_t y, int32_t width,
                            const MORVstring& ellipsis, int32_t reserved);
