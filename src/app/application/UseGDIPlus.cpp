#include "app/application/UseGDIPlus.h"

#include "app/AppState.h"
#include "app/application/ApplicationFields.h"

bool ApplicationUsesGDIPlus() {
  RuntimeObject* app = ApplicationObject();
  return app && AsApplication(app)->useGDIPlus != 0;
}
