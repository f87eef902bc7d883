#pragma once
// The graphics layer reads the application's UseGDIPlus setting through this header.
#include <cstdint>

// Where the application keeps the setting: a byte of the registered
// application object, nil without one; the application layer names it once
// while the library loads.
void SetUseGDIPlusField(uint8_t* (*field)());

// True while the registered application's UseGDIPlus is set; false without
// an application object.
bool ApplicationUsesGDIPlus();

// Switches the setting off for as long as it lives and then back on when it
// was on, so that ports made meanwhile draw with GDI (printer pages).
class GDIPlusSwitchedOff {
 public:
  GDIPlusSwitchedOff();
  ~GDIPlusSwitchedOff();
  GDIPlusSwitchedOff(const GDIPlusSwitchedOff&) = delete;
  GDIPlusSwitchedOff& operator=(const GDIPlusSwitchedOff&) = delete;

 private:
  bool wasOn_;
};
