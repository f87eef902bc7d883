#pragma once
// The start-up entries that a compiled program's main function calls, in this order.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

QV_EXPORT void RuntimeInit();
QV_EXPORT void RuntimeInitExternalClasses();
QV_EXPORT void RuntimeRegisterAppObject(RuntimeObject* app);
QV_EXPORT int32_t RunFrameworkInitialization(int32_t (*callback)());
QV_EXPORT void RuntimeRun();
QV_EXPORT int32_t RuntimeExit();
QV_EXPORT void RuntimeAddExitHandler(void (*handler)());
QV_EXPORT void RuntimeSetApplicationPath(StringRecord* path);

// The MDI frame of 640 by 480 with the image's caption, when MDI was asked for.
void CreateRequestedMdiFrame();
