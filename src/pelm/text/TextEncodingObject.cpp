#include "pelm/text/TextEncodingObject.h"

#include "core/objects/ObjectGlue.h"

namespace {

void ConstructTextEncoding(RuntimeObject* object) {
  OwnNativeData<TextEncodingData>(object)->imp = nullptr;
}

void DestroyTextEncoding(RuntimeObject* object) {
  auto* data = OwnNativeData<TextEncodingData>(object);
  if (data->imp != Utf8Encoding()) delete data->imp;
  data->imp = nullptr;
}

}  // namespace

const GlueOperations kTextEncodingOperations = {ConstructTextEncoding, DestroyTextEncoding};

TextEncodingImp* TextEncodingImpOf(RuntimeObject* encoding) {
  GlueDecl* decl = FindGlueDeclNamed("Pelm.Core.TextEncoding");
  auto* data = decl ? GlueDataOf<TextEncodingData>(decl, encoding) : nullptr;
  return data ? data->imp : nullptr;
}
