#pragma once
#include <cstdint>

#include "core/declarations/DeclarationParser.h"
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"

// Functions of framework methods and of an object's class methods found by
// their BASIC declaration text.

// Same name, return type, parameter count and, per parameter, array or byRef
// form and type name; parameter names and markers are not compared.
bool DeclarationsMatch(const PluginMethodDeclaration& requested,
                       const PluginMethodDeclaration& candidate);

// A global-method row's declaration text as an ASCII string; nil when the row
// has none.
MORVstring GlobalMethodDeclarationText(uint32_t row);

// The first row whose declaration matches (the earliest of matching
// overloads), or -1.
int32_t FindGlobalMethodRow(const char* declaration);

// The first argument is not read.
QV_EXPORT const void* MORVLoadGlobalMethod(uint32_t ignored, const char* declaration);
QV_EXPORT void* MORVLoadObjectMethod(RuntimeObject* object, const char* declaration);
