#pragma once
#include <cstdint>

#include "core/DeclarationParser.h"
#include "core/Export.h"
#include "core/RuntimeObject.h"

// Functions of framework methods and of an object's class methods found by
// their BASIC declaration text.

// Same name, return type, parameter count and, per parameter, array or byRef
// form and type name; parameter names and markers are not compared.
bool DeclarationsMatch(const PluginMethodDeclaration& requested,
                       const PluginMethodDeclaration& candidate);

QV_EXPORT void* MORVLoadObjectMethod(RuntimeObject* object, const char* declaration);
