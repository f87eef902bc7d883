// Paeth's rotation by three shears: each moves whole pixels by the integer
// part of its skew and blends neighbours by the fraction, in one pass over
// the pixels without allocating.
#include "graphics/plotting/PixmapRotation.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = kPi / 2;
constexpr double kTwoPi = 2 * kPi;
constexpr double kDone = 0.0001;

// Pixels of a row or column: its start and the step between pixels.
struct Run {
  const uint32_t* from;
  uint32_t* to;
  // Steps count pixels, not bytes: 1 along a row, the row length in pixels down a column.
  int32_t fromStep, toStep;
};

// The whole and fractional part of the skew, the fraction in [0, 1).
void Split(double skew, int32_t* shift, double* fraction) {
  *shift = skew >= 0 ? static_cast<int32_t>(skew) : static_cast<int32_t>(skew - 1);
  *fraction = skew - *shift;
}

// One row or column of `length` pixels moved by the skew into the
// destination: the shift of whole pixels and a blend of each with its
// neighbour by the fraction.
void ShearRun(const Run& run, int32_t length, uint32_t mode, double skew) {
  int32_t shift;
  double fraction;
  // A skew of -1.25 splits into -2 and 0.75. A whole negative skew such as -2 gives -3 and 1,
  // which hands each pixel entirely to the next target and so still moves it by -2.
  Split(skew, &shift, &fraction);
  auto at = [&](int32_t i) -> uint32_t& { return run.to[i * run.toStep]; };
  if (mode & kRotateWhitenUncovered) {
    for (int32_t i = 0; i < shift && i < length; ++i) at(i) = kRotationWhite;
    // Position shift + length is left out because it gets the last pixel's remainder further down:
    // length 10 and shift -3 put that at 7 and white from 8 on. A larger negative shift starts
    // below 0, hence the test of i.
    for (int32_t i = shift + length + 1; i < length; ++i)
      if (i >= 0) at(i) = kRotationWhite;
  }
  bool repeat = (mode & kRotateRepeatEdges) != 0;
  uint32_t edge = repeat ? run.from[0] : kRotationWhite;
  uint32_t left = WeightPixel(edge, fraction);
  for (int32_t i = 0; i < length; ++i) {
    uint32_t pixel = run.from[i * run.fromStep];
    uint32_t current = WeightPixel(pixel, fraction);
    int32_t target = i + shift;
    // Each pixel keeps what it does not pass on and takes what the one before passed: 200 after
    // 100 at fraction 0.25 gives 200 - 50 + 25 = 175. Because the same truncated weights are taken
    // away and added, no byte borrows from or carries into the next.
    if (target >= 0 && target < length) at(target) = pixel - current + left;
    left = current;
  }
  int32_t trailing = shift + length;
  if (trailing >= 0 && trailing < length) {
    edge = repeat ? run.from[(length - 1) * run.fromStep] : kRotationWhite;
    at(trailing) = edge - WeightPixel(edge, fraction) + left;
  }
}

int32_t PixelStep(int32_t rowBytes) { return rowBytes / 4; }

}  // namespace

uint32_t WeightPixel(uint32_t pixel, double fraction) {
  if (fraction < 0.0039) return 0;
  if (fraction > 0.96) return pixel;
  uint32_t result = 0;
  // Starts at 8, so the low byte is not weighted and a blended pixel keeps its own.
  for (int shift = 8; shift < 32; shift += 8)
    result |= static_cast<uint32_t>(static_cast<int32_t>(((pixel >> shift) & 0xFF) * fraction)) << shift;
  return result;
}

void ShearRows(const uint32_t* source, int32_t sourceRowBytes, uint32_t* destination, int32_t destinationRowBytes,
               int32_t width, int32_t height, uint32_t mode, double factor) {
  int32_t from = PixelStep(sourceRowBytes), to = PixelStep(destinationRowBytes);
  // Height 4 and factor 0.5 give skews of -1, -0.5, 0 and 0.5, so upper and lower rows move
  // opposite ways.
  for (int32_t y = 0; y < height; ++y)
    ShearRun({source + y * from, destination + y * to, 1, 1}, width, mode, factor * (y - height / 2.0));
}

void ShearColumns(const uint32_t* source, int32_t sourceRowBytes, uint32_t* destination,
                  int32_t destinationRowBytes, int32_t width, int32_t height, uint32_t mode, double factor) {
  int32_t from = PixelStep(sourceRowBytes), to = PixelStep(destinationRowBytes);
  for (int32_t x = 0; x < width; ++x)
    ShearRun({source + x, destination + x, from, to}, height, mode, factor * (x - width / 2.0));
}

// The parameter names are those of RotateBits: this writes to source and reads from destination.
void CopyRows(uint32_t* source, int32_t sourceRowBytes, const uint32_t* destination, int32_t destinationRowBytes,
              int32_t height) {
  if (sourceRowBytes == destinationRowBytes) {
    std::memcpy(source, destination, static_cast<size_t>(sourceRowBytes) * height);
    return;
  }
  int32_t bytes = sourceRowBytes < destinationRowBytes ? sourceRowBytes : destinationRowBytes;
  auto* to = reinterpret_cast<uint8_t*>(source);
  auto* from = reinterpret_cast<const uint8_t*>(destination);
  for (int32_t y = 0; y < height; ++y, to += sourceRowBytes, from += destinationRowBytes)
    std::memcpy(to, from, bytes);
}

void RotateBits(uint32_t* source, int32_t sourceRowBytes, uint32_t* destination, int32_t destinationRowBytes,
                int32_t width, int32_t height, uint32_t mode, double angle) {
  // The middle shear writes back into the source, so the third reads it there and the result ends
  // in the destination.
  auto shears = [&](double outer, double inner) {
    ShearRows(source, sourceRowBytes, destination, destinationRowBytes, width, height, mode, outer);
    ShearColumns(destination, destinationRowBytes, source, sourceRowBytes, width, height, mode, inner);
    ShearRows(source, sourceRowBytes, destination, destinationRowBytes, width, height, mode, outer);
  };
  double a = std::fmod(angle, kTwoPi);
  if (a > kPi) a -= kTwoPi;
  if (a < -kPi) a += kTwoPi;
  bool turned = true;
  if (a >= kHalfPi) {
    shears(1.0, -1.0);
    a -= kHalfPi;
  } else if (a <= -kHalfPi) {
    shears(-1.0, 1.0);
    a += kHalfPi;
  } else {
    turned = false;
  }
  if (turned) {
    // The finished quarter turn already lies in the destination. If some angle is left, it must
    // first go back, because the next shears read the source.
    if (-kDone < a && a < kDone) return;
    CopyRows(source, sourceRowBytes, destination, destinationRowBytes, height);
  }
  // 2t / (1 + t * t) is the sine of a. Taking out a quarter turn first keeps t between -1 and 1,
  // where the tangent would otherwise grow without bound towards a half turn.
  double t = std::tan(a / 2);
  shears(t, -2 * t / (1 + t * t));
}
