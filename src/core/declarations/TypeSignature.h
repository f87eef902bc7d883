#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeClass.h"
#include "strings/classic/StringRecord.h"

// Compact type signatures of compiled class members, turned into BASIC
// declaration texts for plugins and the script engine.

// The type name of the code at the start of the text (null when the code gives
// none); the text pointer moves past the code, its dimensions or element code
// and its qualifier.
MORVstring DecodeTypeCode(const char*& text);

bool BuildMethodDeclaration(const RuntimeMethodEntry* entry, void** outFunction,
                            StringRecord** outDeclaration);

QV_EXPORT int32_t MORVCountClassMethods(const RuntimeClass* cls);
QV_EXPORT uint8_t MORVGetClassMethod(const RuntimeClass* cls, int32_t index, void** outFunction,
                                     StringRecord** outDeclaration);
QV_EXPORT int32_t MORVCountClassProperties(const RuntimeClass* cls);
QV_EXPORT uint8_t MORVGetClassProperty(const RuntimeClass* cls, int32_t index, void** outGetter,
                                       void** outSetter, uint32_t* outParameter,
                                       StringRecord** outDeclaration);

// Equal ignoring case, with Integer and Int32 the same; takes over both references.
bool TypeNamesMatch(StringRecord* a, StringRecord* b);

// A declared type as the parser records it.
struct DeclaredType {
  StringRecord* name;
  RuntimeClass* typeClass;
  bool isArray;
};
bool ReturnTypesMatch(const DeclaredType& requested, const DeclaredType& candidate);

bool MemberIsNotHidden(const RuntimeClassMember* member);
