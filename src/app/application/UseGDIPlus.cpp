#include "app/application/UseGDIPlus.h"

#include "app/AppState.h"
#include "app/application/ApplicationFields.h"

namespace {

void SetUseGDIPlus(bool on) {
  if (RuntimeObject* app = ApplicationObject()) AsApplication(app)->useGDIPlus = on;
}

}  // namespace

bool ApplicationUsesGDIPlus() {
  RuntimeObject* app = ApplicationObject();
  return app && AsApplication(app)->useGDIPlus != 0;
}

GDIPlusSwitchedOff::GDIPlusSwitchedOff() : wasOn_(ApplicationUsesGDIPlus()) { SetUseGDIPlus(false); }

GDIPlusSwitchedOff::~GDIPlusSwitchedOff() {
  if (wasOn_) SetUseGDIPlus(true);
}
