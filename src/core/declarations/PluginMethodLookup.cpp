/*
 * Finds the function behind a method declaration given as text, either in the global method table
 * or among the methods of an object's class. The request is parsed once, then each candidate's
 * declaration is parsed and compared by DeclarationsMatch, and the first match wins. Parses share
 * one scanner, so the request is read to its end before the first candidate. After an unsuccessful
 * search the recorded parse failure belongs to the last text parsed, which need not be the
 * request.
 */
#include "core/declarations/PluginMethodLookup.h"

#include "core/plugins/EntryPointTables.h"
#include "core/declarations/TypeSignature.h"

namespace {

DeclaredType ReturnPart(const PluginMethodDeclaration& d) {
  return DeclaredType{d.returnType, d.returnClass, d.returnIsArray != 0};
}

bool ParametersMatch(const PluginMethodParameter& requested, const PluginMethodParameter& candidate) {
  // For an array request byRef is not compared. Parameter names, defaults, Extends and Assigns
  // play no part in a match.
  if (requested.isArray ? !candidate.isArray : requested.byRef != candidate.byRef) return false;
  return TypeNamesMatch(StringRetain(requested.type), StringRetain(candidate.type));
}

bool NamesEqual(StringRecord* a, StringRecord* b) { return MORVstring(a).EqualsNoCase(MORVstring(b)); }

// The entry's function when its declaration matches the request.
void* MatchingMethod(const RuntimeClass* cls, int32_t index, const PluginMethodDeclaration& requested) {
  const RuntimeMethodEntry& entry = cls->methods.items[index];
  // The entry's name is checked first, so text is fetched and parsed only for methods that share
  // the requested name. DeclarationsMatch later compares the name inside the declaration as well.
  if (!entry.member.name || !MORVstring(entry.member.name, kEncodingASCII).EqualsNoCase(MORVstring(requested.name)))
    return nullptr;
  if (!MemberIsNotHidden(&entry.member)) return nullptr;
  void* function = nullptr;
  StringRecord* text = nullptr;
  if (!MORVGetClassMethod(cls, index, &function, &text) || !text) return nullptr;
  PluginMethodDeclaration candidate;
  // The parse takes over the reference to text, so nothing is left to release here, even when it
  // fails.
  if (!ParsePluginMethodDeclaration(&candidate, text)) return nullptr;
  return DeclarationsMatch(requested, candidate) ? function : nullptr;
}

}  // namespace

bool DeclarationsMatch(const PluginMethodDeclaration& requested,
                       const PluginMethodDeclaration& candidate) {
  if (!NamesEqual(requested.name, candidate.name)) return false;
  if (!ReturnTypesMatch(ReturnPart(requested), ReturnPart(candidate))) return false;
  uint32_t count = requested.parameters.Count();
  // Checked before the loop, which indexes both lists by the requested count.
  if (count != candidate.parameters.Count()) return false;
  for (uint32_t i = 0; i < count; ++i)
    if (!ParametersMatch(requested.parameters[i], candidate.parameters[i])) return false;
  return true;
}

MORVstring GlobalMethodDeclarationText(uint32_t row) {
  // A row past the table gives an empty string instead of reading beyond it.
  if (row >= kGlobalMethodRows) return MORVstring();
  return MORVstring(GlobalMethodTable[row].name, kEncodingASCII);
}

// Every call parses the rows afresh: lookups are rare and the table is fixed.
int32_t FindGlobalMethodRow(const char* declaration) {
  PluginMethodDeclaration requested;
  if (!ParsePluginMethodDeclaration(&requested, MORVstring(declaration, kEncodingASCII).Detach()))
    return -1;
  for (uint32_t row = 0; row < kGlobalMethodRows; ++row) {
    PluginMethodDeclaration candidate;
    // A row that does not parse is passed over and cannot end the search.
    if (!ParsePluginMethodDeclaration(&candidate, GlobalMethodDeclarationText(row).Detach())) continue;
    if (DeclarationsMatch(requested, candidate)) return static_cast<int32_t>(row);
  }
  return -1;
}

// The first argument is ignored; the declaration alone decides the result.
QV_EXPORT const void* MORVLoadGlobalMethod(uint32_t, const char* declaration) {
  int32_t row = FindGlobalMethodRow(declaration);
  return row < 0 ? nullptr : GlobalMethodTable[row].function;
}

QV_EXPORT void* MORVLoadObjectMethod(RuntimeObject* object, const char* declaration) {
  if (!object) return nullptr;
  PluginMethodDeclaration requested;
  if (!ParsePluginMethodDeclaration(&requested, MORVstring(declaration, kEncodingASCII).Detach())) return nullptr;
  const RuntimeClass* cls = object->classPtr;
  // A declaration marked super starts at the base class, so the object's own class is left out;
  // without a base the result is null.
  if (cls && requested.isSuper) cls = cls->base;
  if (!cls) return nullptr;
  int32_t count = MORVCountClassMethods(cls);
  for (int32_t i = 0; i < count; ++i)
    if (void* function = MatchingMethod(cls, i, requested)) return function;
  return nullptr;
}
