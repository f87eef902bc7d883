#pragma once
#include "core/objects/ObjectGlue.h"
#include "core/objects/RuntimeClass.h"
#include "pelm/locale/LocaleObject.h"

// A Locale object of the program's class over an implementation it takes
// over (null: a locale that yields no number formatter).
class LocaleObject {
 public:
  explicit LocaleObject(LocaleImp* imp) {
    object_ = RuntimeNewObject(Class());
    GlueDataOf<LocaleData>(FindGlueDeclNamed("pelm.Core.Locale"), object_)->imp = imp;
  }
  // An ICU locale such as "de_DE".
  explicit LocaleObject(const char* icuLocale)
      : LocaleObject(NewLocaleImpICU(Text::FromUtf8(icuLocale))) {}
  ~LocaleObject() { RuntimeUnlockObject(object_); }
  LocaleObject(const LocaleObject&) = delete;
  LocaleObject& operator=(const LocaleObject&) = delete;
  RuntimeObject* Get() const { return object_; }

 private:
  static RuntimeClass* Class() {
    BindGlueDeclarations();
    return kClass;
  }
  // Made before any test binds the descriptors, whichever test runs first.
  static inline RuntimeClass* const kClass = [] {
    RuntimeClass* made = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    made->name = "pelm.Core.Locale";
    made->size = sizeof(RuntimeObject);
    return made;
  }();
  RuntimeObject* object_;
};
