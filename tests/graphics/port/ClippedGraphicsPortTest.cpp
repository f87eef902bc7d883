/*
 * Drives a sub-port laid over a rectangle of a parent port and checks what reaches the parent. The
 * parent turns the drawing calls it gets into lines of text, some with the state at that moment,
 * and keeps a real clip region. The tests draw through the sub-port, then compare the log, its
 * order included, and look at the parent's state and clip once the call is over.
 */
#include "graphics/port/ClippedGraphicsPort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/port/PortTestSupport.h"
#include "values/arrays/ArrayDirectAccess.h"
#include "values/arrays/RuntimeArray.h"

namespace {

std::string Text(const MORVstring& s) { return std::string(reinterpret_cast<const char*>(s.DataPtr()), s.ByteLength()); }

// A parent that logs each call with the state it was made in, and keeps a
// clip region as ports do.
class RecordingPort : public GraphicsPort {
 public:
  explicit RecordingPort(DrawablePane* surface) : GraphicsPort(surface) {}
  // Passing null frees the region copy this port still owns.
  ~RecordingPort() override { SetClipRegion(nullptr); }

  bool HasClipRegion() override { return clip_ != nullptr; }
  HRGN GetClipRegion() override { return clip_; }
  // Keeps a copy, so the caller still owns the region it passes; null just drops the old clip.
  void SetClipRegion(HRGN region) override {
    if (clip_) DeleteObject(clip_);
    clip_ = nullptr;
    if (!region) return;
    // CombineRgn writes into a region that already exists, so an empty one is made first.
    clip_ = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(clip_, region, nullptr, RGN_COPY);
  }
  // Replaces the clip instead of narrowing it, and takes the rectangle as it comes, without the
  // origin.
  void ClipToRect(const Rect16& r) override {
    log.push_back("ClipToRect " + Box(r));
    HRGN region = CreateRectRgn(r.left, r.top, r.right, r.bottom);
    SetClipRegion(region);
    DeleteObject(region);
  }
  void FillRect(const Rect16& r) override { log.push_back("FillRect " + Box(r) + " " + StateText()); }
  // Goes on to the base, which keeps the pen position; LineTo below only logs and leaves the pen
  // where it was.
  void MoveTo(int32_t x, int32_t y) override {
    log.push_back("MoveTo " + std::to_string(x) + "," + std::to_string(y));
    GraphicsPort::MoveTo(x, y);
  }
  void LineTo(int32_t x, int32_t y) override { log.push_back("LineTo " + std::to_string(x) + "," + std::to_string(y)); }
  void DrawPolygon(ArrayObject* points, bool fill) override {
    std::string text = "DrawPolygon";
    // The upper bound is itself an index, so an array with bound -1 adds no numbers.
    for (int32_t i = 0; i <= RuntimeUBound(points); ++i)
      text += " " + std::to_string(static_cast<int32_t>(RuntimeDirectReadIntArray(points, i)));
    log.push_back(text + (fill ? " filled" : ""));
  }
  int32_t TextHeight() override {
    log.push_back("TextHeight");
    return 17;
  }
  PortColor* GetPixel(PortColor* out, int32_t x, int32_t y) override {
    log.push_back("GetPixel " + std::to_string(x) + "," + std::to_string(y));
    *out = 0xABCDEF;
    return out;
  }
  // Answers with its own address, which lets a test see that the handle came from this parent.
  void* Handle(int32_t kind) override {
    log.push_back("Handle " + std::to_string(kind));
    return this;
  }

  // Size is cut to a whole number and opacity given in percent, so 0.5 reads as 50.
  std::string StateText() const {
    return "colour " + std::to_string(ForeColor()) + " pen " + std::to_string(PenWidth()) + "x" +
           std::to_string(PenHeight()) + " font " + Text(TextFont()) + " " + std::to_string(int(TextSize())) +
           " unit " + std::to_string(TextUnit()) + " style " + std::to_string(StyleBits()) + " origin " +
           std::to_string(OriginX()) + "," + std::to_string(OriginY()) + " opacity " +
           std::to_string(int(Opacity() * 100)) + (IsPrinter() ? " printer" : "");
  }
  // RECT holds left first, while MakeRect16 takes top, left, bottom, right, hence the changed
  // order.
  std::string ClipText() const {
    if (!clip_) return "none";
    RECT box;
    GetRgnBox(clip_, &box);
    return Box(MakeRect16(box.top, box.left, box.bottom, box.right));
  }
  std::vector<std::string> log;

 private:
  static std::string Box(const Rect16& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
  }
  HRGN clip_ = nullptr;
};

class ClippedPort : public testing::Test {
 protected:
  ClippedPort() : surface_(100, 200, 300, 400), parent_(new RecordingPort(&surface_)) {
    parent_->SetForeColor(0x112233);
    parent_->SetPenSize(2, 3);
    parent_->SetTextFont(MORVstring("Arial", kEncodingASCII));
    parent_->SetTextSize(14);
    parent_->SetTextUnit(kTextUnitPoints);
    parent_->SetStyleBits(kStyleBold);
    parent_->SetOpacity(0.5f);
    parent_->SetOrigin(4, 5);
    parent_->ClipToRect(MakeRect16(1, 1, 50, 50));
    // Emptied before the sub-port is made, so a logged call from its constructor would also show
    // up in the tests.
    parent_->log.clear();
    clipped_ = new ClippedGraphicsPort(parent_, 10, 20, 30, 40);
  }
  ~ClippedPort() override {
    // The sub-port goes first, while the port it draws on still exists.
    clipped_->Release();
    parent_->Release();
  }

  BarePane surface_;
  RecordingPort* parent_;
  ClippedGraphicsPort* clipped_;
};

// The sub-port starts with the parent's text, colour and pen; each call is
// replayed clipped to the rectangle at the surface's position with the
// sub-port's state, and the parent's state and clip come back afterwards.
TEST_F(ClippedPort, ReplaysWithItsOwnStateAndGivesTheParentItsOwnBack) {
  std::string before = parent_->StateText();
  EXPECT_EQ(clipped_->TextSize(), 14.0f);
  EXPECT_EQ(clipped_->PenHeight(), 3);
  // The origin is not taken over: the parent's is 4,5.
  EXPECT_EQ(clipped_->OriginX(), 0);
  clipped_->SetForeColor(0xFF);
  clipped_->SetPenSize(5, 6);
  clipped_->SetTextFont(MORVstring("Tahoma", kEncodingASCII));
  clipped_->SetOrigin(7, 8);
  clipped_->FillRect(MakeRect16(1, 2, 3, 4));
  // The clip is the surface's corner plus the rectangle: left 200 + 10 = 210, top 100 + 20 = 120,
  // then 30 across and 40 down to 240,160. Size 14, unit 2 and style 1 come from the parent, but
  // opacity is 100 and not the parent's 50.
  EXPECT_EQ(parent_->log, (std::vector<std::string>{
                              "ClipToRect 210,120-240,160",
                              "FillRect 2,1-4,3 colour 255 pen 5x6 font Tahoma 14 unit 2 style 1 origin 7,8 opacity 100"}));
  EXPECT_EQ(parent_->StateText(), before);
  EXPECT_EQ(parent_->ClipText(), "1,1-50,50");
  // A measuring call brings back the parent's answer and must leave its clip alone too.
  EXPECT_EQ(clipped_->TextHeight(), 17);
  EXPECT_EQ(parent_->ClipText(), "1,1-50,50");
}

TEST_F(ClippedPort, ALineReplaysFromItsOwnPenPosition) {
  clipped_->MoveTo(1, 2);
  clipped_->LineTo(5, 6);
  clipped_->LineTo(7, 8);
  // Clip entries are left out, since only the order of moves and lines matters here.
  std::vector<std::string> lines;
  for (const std::string& entry : parent_->log)
    if (entry.rfind("ClipToRect", 0) != 0) lines.push_back(entry);
  // The second line gets its own MoveTo 5,6, the end of the first, so it does not depend on where
  // the parent's pen was left.
  EXPECT_EQ(lines, (std::vector<std::string>{"MoveTo 1,2", "LineTo 5,6", "MoveTo 5,6", "LineTo 7,8"}));
}

// Points come unmoved from the Graphics object: the sub-port moves them by
// its rectangle's corner into an array of the same bounds, without an even
// count's last element.
TEST_F(ClippedPort, PolygonPointsMoveByTheRectangle) {
  // Bound 5 gives six elements, each holding its own index.
  ArrayObject* points = CreateArray(1, RuntimeArray::kInteger, 5);
  for (int32_t i = 0; i <= 5; ++i) RuntimeDirectWriteObjectArray(points, i, static_cast<uint32_t>(i));
  clipped_->DrawPolygon(points, true);
  ArrayObject* none = CreateArray(1, RuntimeArray::kInteger, -1);
  clipped_->DrawPolygon(none, false);
  // Entry 0 is the clip. Odd elements move by 10 and even ones by 20: 1 + 10 = 11, 2 + 20 = 22, 3
  // + 10 = 13, 4 + 20 = 24. Element 5 has no partner and stays 0 in the new array.
  EXPECT_EQ(parent_->log[1], "DrawPolygon 0 11 22 13 24 0 filled");
  EXPECT_EQ(parent_->log[3], "DrawPolygon");
  EXPECT_EQ(parent_->ClipText(), "1,1-50,50");
  RuntimeUnlockObject(&points->header);
  RuntimeUnlockObject(&none->header);
}

// The whole log is compared, so a clip set around either call would fail the test; the pixel's
// coordinates arrive unmoved as well.
TEST_F(ClippedPort, PixelsAndHandlesGoStraightToTheParent) {
  PortColor colour = 0;
  EXPECT_EQ(*clipped_->GetPixel(&colour, 3, 4), 0xABCDEFu);
  EXPECT_EQ(clipped_->Handle(kHandleDC), parent_);
  EXPECT_EQ(parent_->log, (std::vector<std::string>{"GetPixel 3,4", "Handle 1"}));
}

}  // namespace
