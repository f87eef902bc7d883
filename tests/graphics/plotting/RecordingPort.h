/*
 * Stands in for a real drawing surface in plotter tests by turning drawing calls into lines of
 * text. State such as opacity, colour and pen stays in the GraphicsPort base, and Prefix reads it
 * when a call arrives, so a line shows the state at that moment. Text measures are fixed numbers,
 * which makes text positions the same on every machine.
 */
#pragma once
// A port that records what the plotter asks of it, each drawing call with the
// opacity and colour it was made in.
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/port/GraphicsPort.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/arrays/RuntimeArray.h"

class RecordingPort : public GraphicsPort {
 public:
  // The flag goes into the port state at once, so code that asks the port for its kind takes the
  // GDI+ path from the first call.
  explicit RecordingPort(bool gdiPlus = false, DrawablePane* surface = nullptr) : GraphicsPort(surface) {
    MutableState().gdiPlus = gdiPlus;
  }

  void DrawPolygon(ArrayObject* points, bool fill) override {
    std::string line = Prefix("Polygon");
    int32_t upper = RuntimeUBound(points);
    // Coordinates start at element 1 as x, y pairs, and element 0 is skipped. Four points give an
    // upper bound of 8, hence upper / 2 points.
    for (int32_t i = 1; i + 1 <= upper; i += 2)
      line += " " + Point(RuntimeDirectReadIntArray(points, i), RuntimeDirectReadIntArray(points, i + 1));
    polygonPoints.push_back(upper / 2);
    log.push_back(line + (fill ? "" : " open"));
  }
  void MoveTo(int32_t x, int32_t y) override {
    // The base is told as well, so whatever it keeps about a move stays current. The other drawing
    // calls are only recorded.
    GraphicsPort::MoveTo(x, y);
    log.push_back(Prefix("MoveTo") + " " + Point(x, y));
  }
  void LineTo(int32_t x, int32_t y) override { log.push_back(Prefix("LineTo") + " " + Point(x, y)); }
  void FillOval(const Rect16& r) override { log.push_back(Prefix("FillOval") + " " + Box(r)); }
  // The pen width is logged because the box alone does not tell how thick the outline is.
  void DrawOval(const Rect16& r) override {
    log.push_back(Prefix("DrawOval") + " " + Box(r) + " pen " + std::to_string(PenWidth()));
  }
  void DrawPicture(int32_t x, int32_t y, int32_t w, int32_t h, Drawable*, int32_t sx, int32_t sy, int32_t sw,
                   int32_t sh, bool transparent) override {
    log.push_back(Prefix("DrawPicture") + " " + Point(x, y) + " " + Size(w, h) + " from " + Point(sx, sy) + " " +
                  Size(sw, sh) + (transparent ? " transparent" : ""));
  }
  void DrawString(MORVstring text, int32_t x, int32_t y, int32_t) override {
    log.push_back(Prefix("DrawString") + " " + std::string(reinterpret_cast<const char*>(text.DataPtr()),
                                                          text.ByteLength()) + " " + Point(x, y) + " size " +
                  std::to_string(static_cast<int>(TextSize())));
  }
  // Seven units for each byte whatever the font or size, so "abcd" is 28 wide.
  double StringWidth(MORVstring text, bool) override { return 7.0 * text.ByteLength(); }
  int32_t TextAscent() override { return 10; }
  int32_t TextDescent() override { return 3; }
  int32_t TextHeight() override { return 13; }

  // The calls as lines, the opacity and colour left out.
  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    // The state holds no space of its own, so the first space ends it: "1.00/FF0000 LineTo (0,0)"
    // becomes "LineTo (0,0)".
    for (const std::string& line : log) calls.push_back(line.substr(line.find(' ') + 1));
    return calls;
  }

  std::vector<std::string> log;
  // One entry for each polygon, in call order; other calls add nothing, so its indexes do not
  // match those of log.
  std::vector<int32_t> polygonPoints;

 private:
  std::string Prefix(const char* call) const {
    char state[48];
    // Masking off the top byte keeps the colour at six digits.
    std::snprintf(state, sizeof state, "%.2f/%06X ", Opacity(), RGBAFromPortColor(ForeColor()) & 0xFFFFFF);
    return state + std::string(call);
  }
  static std::string Point(int32_t x, int32_t y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
  static std::string Size(int32_t w, int32_t h) { return std::to_string(w) + "x" + std::to_string(h); }
  // The order is top, left, bottom, right, unlike Point, which gives x first.
  static std::string Box(const Rect16& r) {
    return "{" + std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) + "," +
           std::to_string(r.right) + "}";
  }
};
