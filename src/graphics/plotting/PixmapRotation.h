#pragma once
// The shape plotter turns rotated pixmaps, text and their masks through this
// header: 32-bit pixels rotated about the centre by three shears.
#include <cstdint>

class Drawable;

// Mode bits: whiten what no source pixel reaches; take a row's or column's
// own edge pixel beyond its edge instead of white.
constexpr uint32_t kRotateWhitenUncovered = 1;
constexpr uint32_t kRotateRepeatEdges = 2;
constexpr uint32_t kRotationWhite = 0x00FFFFFF;

// Results of RotatePixMap.
constexpr int32_t kRotated = 0;
constexpr int32_t kRotationSizesDiffer = 3;

// The pixel with its three high bytes scaled by the fraction and its low
// byte 0: nothing below 0.0039, the pixel itself above 0.96.
uint32_t WeightPixel(uint32_t pixel, double fraction);
// One shear each: rows moved sideways, or columns up and down, by
// factor x (distance from the centre).
void ShearRows(const uint32_t* source, int32_t sourceRowBytes, uint32_t* destination, int32_t destinationRowBytes,
               int32_t width, int32_t height, uint32_t mode, double factor);
void ShearColumns(const uint32_t* source, int32_t sourceRowBytes, uint32_t* destination,
                  int32_t destinationRowBytes, int32_t width, int32_t height, uint32_t mode, double factor);
// The destination's rows back into the source.
void CopyRows(uint32_t* source, int32_t sourceRowBytes, const uint32_t* destination, int32_t destinationRowBytes,
              int32_t height);
// Turns the source into the destination by the angle (radians; beyond a
// quarter turn an exact quarter turn first). The source is scratch and is
// overwritten.
void RotateBits(uint32_t* source, int32_t sourceRowBytes, uint32_t* destination, int32_t destinationRowBytes,
                int32_t width, int32_t height, uint32_t mode, double angle);
// The same for two 32-bit surfaces of one size; kRotationSizesDiffer, both
// untouched, when they differ in size, and -1 without their pixels.
int32_t RotatePixMap(Drawable* source, Drawable* destination, uint32_t mode, double angle);
