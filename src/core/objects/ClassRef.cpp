/*
 * Turns the class name held in a reference into a class record by walking the program's class
 * list, and caches the record once found. Object creation and the type test both go through that
 * one lookup, so a reference must be given its name before either is used.
 */
#include "core/objects/ClassRef.h"

#include <cstring>

#include "core/AsciiCase.h"
#include "core/exceptions/Assert.h"
#include "core/objects/ObjectTypes.h"

namespace {

RuntimeClass* FindClassNamed(const char* name) {
  for (RuntimeClass* cls = RuntimeGetClassList(); cls; cls = cls->next)
    if (cls->name && AsciiEqualIgnoringCase(cls->name, name)) return cls;
  return nullptr;
}

}  // namespace

void ClassRefInit(ClassRef* ref) {
  ref->name = MORVstring();
  ref->cls = nullptr;
}

ClassRef* NamedClassRef(ClassRef* ref, const char* name) {
  if (ref->name.IsEmpty()) ref->name = MORVstring(name, kEncodingASCII);
  return ref;
}

RuntimeClass* ResolveClassRef(ClassRef* ref) {
  if (!QV_CHECK_TEXT(ref, "defn")) return nullptr;
  if (ref->cls) return ref->cls;
  // Class names are 8-bit C strings; a name holding a zero byte matches nothing.
  const MORVstring& name = ref->name;
  // The search below reads the name as a C string, so "Ab", a zero byte and "c" would otherwise
  // match a class called "Ab".
  if (std::memchr(name.DataPtr(), 0, name.ByteLength())) return nullptr;
  ref->cls = FindClassNamed(reinterpret_cast<const char*>(name.DataPtr()));
  return ref->cls;
}

RuntimeObject* ClassRefNewObject(ClassRef* ref) {
  if (!QV_CHECK_TEXT(ref, "defn")) return nullptr;
  return RuntimeNewObject(ResolveClassRef(ref));
}

bool ClassRefIsa(RuntimeObject* object, ClassRef* ref) {
  RuntimeClass* cls = ResolveClassRef(ref);
  return cls && RuntimeObjectIsa(object, cls);
}
