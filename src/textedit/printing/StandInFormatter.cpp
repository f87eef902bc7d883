/*
 * Draws a styled text's runs with GDI, one block at a time. FormatBlock reads the runs once, makes
 * a font for each at the context's resolution and has LayOutBlock break the text; DisplayBlock
 * then draws the stored lines on the same context. Pieces of a line name their run by index, so
 * text_, runs_ and styles_ must stay in step. FreeLayout empties them all, and the next use reads
 * the source afresh.
 */
#include "textedit/printing/StandInFormatter.h"

#include "strings/classic/StringDerivations.h"
#include "textedit/styled/StyledTextInterface.h"
#include "textedit/styled/StyledTextObjects.h"

namespace {

constexpr int32_t kTwipsPerInch = 1440;
// What a run without a size or font is drawn in.
constexpr float kDefaultPoints = 12;
constexpr wchar_t kDefaultFace[] = L"Arial";

// The run's colour has red in the high byte and COLORREF has it in the low one: 0xFF0000 becomes
// 0x0000FF.
COLORREF ColorRefOf(uint32_t color) {
  return RGB((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF);
}

// The caller owns the font and must delete it.
HFONT FontFor(const StyleRunValue& run, int32_t dpi) {
  MORVstring face = StringToUtf16(run.font);
  wchar_t name[LF_FACESIZE] = {};
  // At most 31 units are copied, so the zeroed array keeps its terminator whatever the length of
  // the name.
  const uint32_t units = face.ByteLength() / 2 < LF_FACESIZE - 1 ? face.ByteLength() / 2 : LF_FACESIZE - 1;
  if (units) memcpy(name, face.DataPtr(), units * 2);
  else wcscpy(name, kDefaultFace);
  const float points = run.size > 0 ? run.size : kDefaultPoints;
  // A negative height asks for the character height without internal leading. Points are taken in
  // hundredths to keep fractions, hence 7200 for 72 points an inch: 12 points at 600 dpi give 1200
  // * 600 / 7200 = 100 pixels.
  return CreateFontW(-MulDiv(static_cast<int>(points * 100 + 0.5f), dpi, 7200), 0, 0, 0,
                     run.bold ? FW_BOLD : FW_NORMAL, run.italic, run.underline, 0, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, name);
}

// Widths and heights as the device context draws the runs' fonts.
class DeviceMeasure : public RunMeasure {
 public:
  DeviceMeasure(HDC dc, const std::vector<HFONT>& fonts) : dc_(dc), fonts_(fonts) {}
  int32_t Width(int32_t run, const char16_t* units, int32_t count) override {
    SelectObject(dc_, fonts_[run]);
    SIZE size = {};
    GetTextExtentPoint32W(dc_, reinterpret_cast<const wchar_t*>(units), count, &size);
    return size.cx;
  }
  void Metrics(int32_t run, int32_t* ascent, int32_t* descent) override {
    SelectObject(dc_, fonts_[run]);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc_, &metrics);
    *ascent = metrics.tmAscent;
    *descent = metrics.tmDescent;
  }

 private:
  HDC dc_;
  const std::vector<HFONT>& fonts_;
};

}  // namespace

StandInFormatter::~StandInFormatter() { FreeLayout(); }

// A nil run is skipped and takes no index, so the text is tagged with the position in runs_, not
// with the source's i.
void StandInFormatter::LoadRuns() {
  if (loaded_) return;
  loaded_ = true;
  for (int32_t i = 0, n = source_->RunCount(); i < n; ++i) {
    RuntimeObject* run = source_->Run(i);
    if (!run) continue;
    runs_.push_back(StyleRunValueOf(run));
    RuntimeUnlockObject(run);
    MORVstring units = StringToUtf16(runs_.back().text);
    text_.Append(static_cast<int32_t>(runs_.size()) - 1, reinterpret_cast<const char16_t*>(units.DataPtr()),
                 units.ByteLength() / 2);
  }
}

void StandInFormatter::MakeFonts(HDC dc) {
  const int32_t dpi = GetDeviceCaps(dc, LOGPIXELSY);
  // Fonts are kept from block to block until the vertical resolution or the number of runs
  // changes.
  if (dpi == fontsDpi_ && styles_.size() == runs_.size()) return;
  for (const RunStyle& style : styles_) DeleteObject(style.font);
  styles_.clear();
  for (const StyleRunValue& run : runs_) styles_.push_back({FontFor(run, dpi), ColorRefOf(run.color)});
  fontsDpi_ = dpi;
}

int32_t StandInFormatter::FormatBlock(const BlockRequest& request) {
  LoadRuns();
  MakeFonts(request.dc);
  // Kept for DisplayBlock, so the context must stay valid until the block is drawn.
  dc_ = request.dc;
  std::vector<HFONT> fonts;
  for (const RunStyle& style : styles_) fonts.push_back(style.font);
  const int32_t dpiX = GetDeviceCaps(dc_, LOGPIXELSX), dpiY = GetDeviceCaps(dc_, LOGPIXELSY);
  // Twips become device pixels: a block 2880 twips wide at 600 dpi is 1200 pixels.
  const int32_t width = MulDiv(request.block.right - request.block.left, dpiX, kTwipsPerInch);
  const int32_t height = MulDiv(request.block.bottom - request.block.top, dpiY, kTwipsPerInch);
  const int saved = SaveDC(dc_);
  DeviceMeasure measure(dc_, fonts);
  block_ = LayOutBlock(text_, measure, request.first, width, height);
  // Puts the former font back; GDI does not delete a font that is still selected into a context.
  RestoreDC(dc_, saved);
  // The first unit not laid out, which equals a non-negative request.first when not even one line
  // fits.
  return block_.next;
}

void StandInFormatter::DisplayBlock(const RECT& block) {
  if (!dc_) return;
  const int32_t dpiX = GetDeviceCaps(dc_, LOGPIXELSX), dpiY = GetDeviceCaps(dc_, LOGPIXELSY);
  const RECT pixels = {MulDiv(block.left, dpiX, kTwipsPerInch), MulDiv(block.top, dpiY, kTwipsPerInch),
                       MulDiv(block.right, dpiX, kTwipsPerInch), MulDiv(block.bottom, dpiY, kTwipsPerInch)};
  const int saved = SaveDC(dc_);
  SetBkMode(dc_, TRANSPARENT);
  // Baseline alignment lets runs of different sizes on one line share the same y.
  SetTextAlign(dc_, TA_LEFT | TA_BASELINE | TA_NOUPDATECP);
  for (const LaidOutLine& line : block_.lines) {
    for (const LinePiece& piece : line.pieces) {
      SelectObject(dc_, styles_[piece.run].font);
      SetTextColor(dc_, styles_[piece.run].color);
      // Clipping matters because spaces at the end of a line may pass the block's width.
      ExtTextOutW(dc_, pixels.left + piece.x, pixels.top + line.baseline, ETO_CLIPPED, &pixels,
                  reinterpret_cast<const wchar_t*>(&text_.units[piece.first]), piece.count, nullptr);
    }
  }
  RestoreDC(dc_, saved);
}

int32_t StandInFormatter::TextLength() {
  LoadRuns();
  return text_.Length();
}

void StandInFormatter::FreeLayout() {
  for (const RunStyle& style : styles_) DeleteObject(style.font);
  styles_.clear();
  runs_.clear();
  text_ = LaidOutText();
  block_ = LaidOutBlock();
  loaded_ = false;
  fontsDpi_ = 0;
  dc_ = nullptr;
}
