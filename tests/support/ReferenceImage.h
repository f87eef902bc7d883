#pragma once
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// A 32-bit image, top row first, each pixel 0x00RRGGBB as a 32-bit DIB holds it.
struct PixelImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
};

// How far a drawing may stray from its reference: a pixel differs when one
// of its red, green or blue values is more than `channel` away, and the
// images match while at most `pixels` pixels differ.
struct ImageTolerance {
  int32_t channel = 0;
  int32_t pixels = 0;
};

// The pixels of a bitmap (a DIB section of any depth and row order, or a device bitmap).
PixelImage ImageOfDib(HBITMAP dib);
// The pixels of a screen rectangle, read back through a DIB section.
PixelImage ImageOfScreen(const RECT& area);

bool WritePng(const std::wstring& path, const PixelImage& image);
// Empty (width 0) when the file is missing or no PNG.
PixelImage ReadPng(const std::wstring& path);

// Compares the image with tests/<subsystem>/reference/<name>.png. On a
// mismatch the image and a difference map (red where a pixel differs, grey
// elsewhere) are written to the build folder's reference-images/<subsystem>/
// and named in the message. With QV_UPDATE_REFERENCE_IMAGES=1 in the
// environment the reference is rewritten from the image instead (look at it
// before committing).
testing::AssertionResult MatchesReferenceImage(const char* subsystem, const char* name,
                                               const PixelImage& image, ImageTolerance tolerance);
// The same against any PNG, the failure images written beside `outputStem`.
testing::AssertionResult MatchesPng(const std::wstring& png, const PixelImage& image,
                                    ImageTolerance tolerance, const std::wstring& outputStem);
// The screen rectangle read again and again, while this thread delivers its
// messages, until it matches tests/<subsystem>/reference/<name>.png within
// the tolerance, at most `limit` milliseconds. Another process's drawing
// reaches the screen only once its thread, done painting, finds its queue
// empty, which a test cannot see from outside. The first read that matched,
// else the one closest to the reference, to compare with
// MatchesReferenceImage, which names the difference; printed, it tells how
// long the screen was watched and how often it changed.
struct ScreenRead {
  PixelImage image;
  DWORD milliseconds = 0;
  int32_t changes = 0;
};
ScreenRead AwaitScreenLike(const char* subsystem, const char* name, const RECT& area, ImageTolerance tolerance,
                           DWORD limit = 10000);
std::ostream& operator<<(std::ostream& out, const ScreenRead& read);

// A Windows path of a path under the source or build tree (Unix paths become Z: paths).
std::wstring HostPath(const std::string& path);
