#pragma once
// The graphics layer reads the application's UseGDIPlus setting through this header.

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
