#pragma once
// The PrinterSetup exports, for tests and the class kit.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

QV_EXPORT void PrinterSetupConstructor(RuntimeObject* setup);
QV_EXPORT void PrinterSetupDestructor(RuntimeObject* setup);
// Shows the page-setup dialog; true when the user accepted.
QV_EXPORT bool printerSetupPageSetup(RuntimeObject* setup);
// Index 0 and 1 the vertical and horizontal resolution, 10 and 11 their
// caps, 4 to 9 page figures in logical units (PageFigures.h).
QV_EXPORT int32_t printerSetupInfoGetter(RuntimeObject* setup, int32_t index);
// Index 0 the vertical, 1 the horizontal resolution; others do nothing.
QV_EXPORT void printerSetupResSetter(RuntimeObject* setup, int32_t index, int32_t value);
// Index 10 the vertical, 11 the horizontal cap; others do nothing.
QV_EXPORT void printerSetupMaxResSetter(RuntimeObject* setup, int32_t index, int32_t value);
QV_EXPORT StringRecord* printerSetupStringGetter(RuntimeObject* setup);
QV_EXPORT void printerSetupStringSetter(RuntimeObject* setup, int32_t unused, StringRecord* text);
QV_EXPORT bool printerSetupGetLandscape(RuntimeObject* setup);
QV_EXPORT void printerSetupSetLandscape(RuntimeObject* setup, int32_t unused, bool landscape);
