/*
 * Reads and writes the setting through a registered function asked anew at each access; without
 * one the setting reads as false and writes do nothing.
 */
#include "graphics/gdiplus/UseGDIPlus.h"

namespace {

uint8_t* (*gUseGDIPlusField)() = nullptr;

uint8_t* Field() { return gUseGDIPlusField ? gUseGDIPlusField() : nullptr; }

void SetUseGDIPlus(bool on) {
  if (uint8_t* field = Field()) *field = on;
}

}  // namespace

void SetUseGDIPlusField(uint8_t* (*field)()) { gUseGDIPlusField = field; }

bool ApplicationUsesGDIPlus() {
  uint8_t* field = Field();
  return field && *field != 0;
}

GDIPlusSwitchedOff::GDIPlusSwitchedOff() : wasOn_(ApplicationUsesGDIPlus()) { SetUseGDIPlus(false); }

GDIPlusSwitchedOff::~GDIPlusSwitchedOff() {
  // A nested object finds the setting already off and leaves it so.
  if (wasOn_) SetUseGDIPlus(true);
}
