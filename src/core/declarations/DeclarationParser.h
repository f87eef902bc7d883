#pragma once
#include <cstdint>

#include "core/plugins/PluginClasses.h"
#include "core/objects/RuntimeClass.h"
#include "core/containers/SimpleVector.h"
#include "strings/classic/StringRecord.h"

// One parameter of a parsed declaration; the strings are owned references.
struct PluginMethodParameter {
  StringRecord* name;
  StringRecord* type;
  RuntimeClass* typeClass;  // the class the type names, when one exists
  uint8_t isArray;
  uint8_t assigns;
  uint8_t byRef;
  uint8_t extends;
  uint8_t hasDefault;
};
static_assert(sizeof(PluginMethodParameter) == 20, "five words");

void PluginMethodParameterDestroy(PluginMethodParameter* parameter);

// A method or event declaration as the parser read it; owned by its caller,
// which destroys it whether or not the parse succeeded.
struct PluginMethodDeclaration {
  StringRecord* name = nullptr;
  SimpleVector<PluginMethodParameter> parameters;
  StringRecord* returnType = nullptr;  // null without a result
  RuntimeClass* returnClass = nullptr;
  uint8_t returnIsArray = 0;
  uint8_t isSuper = 0;

  PluginMethodDeclaration() = default;
  PluginMethodDeclaration(const PluginMethodDeclaration&) = delete;
  PluginMethodDeclaration& operator=(const PluginMethodDeclaration&) = delete;
  ~PluginMethodDeclaration();
};

// Reads a BASIC method or event declaration. Takes over the reference to the
// text. False when the text is not of the accepted form; the record may then
// hold what was read before the failure.
bool ParsePluginMethodDeclaration(PluginMethodDeclaration* declaration, StringRecord* text);
// Why the last parse failed (empty after a success or a refused return type).
const char* LastDeclarationParseFailure();
