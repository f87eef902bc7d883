#pragma once
// Every themed-or-classic choice, and the controls that need newer common controls, ask through this header.
#include <cstdint>

// What the platform offers this process.
struct PlatformTraits {
  // The visual-styles library is loaded and says that a theme is active.
  bool visualStyles;
  // comctl32 reports version 6 or later.
  bool commonControls6;
};

// Measured on first use, and again after the visual-styles library was
// loaded or freed or the theme changed.
const PlatformTraits& Platform();
// The next Platform() measures again.
void ForgetPlatformTraits();
// White-box tests: these traits from now on; nil measures again.
void OverridePlatformTraits(const PlatformTraits* traits);
