#pragma once
// Compiled programs say which drags a window or control takes through these exports.
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// Text ("TEXT", "utxt"), pictures ("PICT"), Mac data of a type, or files of
// a file type (a registered type name, "????" for any, or ";"-separated).
QV_EXPORT void formAcceptTextDrop(RuntimeObject* window);
QV_EXPORT void formAcceptPictureDrop(RuntimeObject* window);
QV_EXPORT void formAcceptMacDataDrop(RuntimeObject* window, StringRecord* type);
QV_EXPORT void formAcceptFileDrop(RuntimeObject* window, StringRecord* fileType);
QV_EXPORT void controlAcceptTextDrop(RuntimeObject* control);
QV_EXPORT void controlAcceptPictureDrop(RuntimeObject* control);
QV_EXPORT void controlAcceptMacDataDrop(RuntimeObject* control, StringRecord* type);
QV_EXPORT void controlAcceptFileDrop(RuntimeObject* control, StringRecord* fileType);
