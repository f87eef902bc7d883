#include "pelm/text/TextEncodingObject.h"

#include "core/objects/StaticDescriptors.h"
#include "pelm/data/PelmMemoryBlock.h"

namespace {

void ConstructTextEncoding(RuntimeObject* object) {
  OwnNativeData<TextEncodingData>(object)->imp = nullptr;
}

void DestroyTextEncoding(RuntimeObject* object) {
  auto* data = OwnNativeData<TextEncodingData>(object);
  delete data->imp;
  data->imp = nullptr;
}

}  // namespace

const PelmClass kTextEncodingClass("Pelm.Core.TextEncoding");
const GlueOperations kTextEncodingOperations = {ConstructTextEncoding, DestroyTextEncoding};

TextEncodingImp* TextEncodingImpOf(RuntimeObject* encoding) {
  auto* data = FrameData<TextEncodingData>(kTextEncodingClass, encoding);
  return data ? data->imp : nullptr;
}

QV_EXPORT TextBuffer* TextEncoding_IANAName(RuntimeObject* self) {
  return FrameCall(kTextEncodingClass, self, &TextEncodingData::imp,
                   [](TextEncodingImp& imp) { return imp.IANAName(); });
}

QV_EXPORT RuntimeObject* TextEncoding_FromIANAName(TextBuffer* name) {
  TextEncodingImp* imp = EncodingFromName(Text(name));
  if (!imp) return nullptr;
  ObjectRef encoding = NewLayerObject(kTextEncodingClass);
  auto* data = encoding ? FrameData<TextEncodingData>(kTextEncodingClass, encoding.Get()) : nullptr;
  if (!data) {
    delete imp;
    return nullptr;
  }
  data->imp = imp;
  return encoding.Detach();
}

QV_EXPORT RuntimeObject* TextEncoding_ConvertTextToData(RuntimeObject* self, TextBuffer* text,
                                                        bool allowLossy) {
  return FrameCall(kTextEncodingClass, self, &TextEncodingData::imp, [&](TextEncodingImp& imp) {
    ByteBlock bytes;
    ErrorOr<bool> converted = imp.ConvertTextToData(Text(text), allowLossy, bytes);
    if (!converted.Valid()) return ErrorOrPassError<ObjectRef>(converted);
    return NewMemoryBlockWithBytes(bytes.Bytes(), bytes.Size());
  });
}

QV_EXPORT TextBuffer* TextEncoding_ConvertDataToText(RuntimeObject* self, RuntimeObject* data,
                                                     bool allowLossy) {
  if (FrameNilArgument(data, "The 'data' parameter cannot be Nil.")) return nullptr;
  MemoryBlockData* block = MemoryBlockDataOf(data);
  if (!block) return nullptr;
  if (!block->KnowsSize()) {
    FrameRaise(UnsupportedOperationDecl(), "Cannot convert a MemoryBlock with unknown size.");
    return nullptr;
  }
  return FrameCall(kTextEncodingClass, self, &TextEncodingData::imp, [&](TextEncodingImp& imp) {
    return imp.ConvertDataToText(block->bytes, int32_t(block->size), allowLossy);
  });
}

namespace {

const StaticDescriptorRow kTextEncodingRows[] = {
    {34, "Pelm.Core.TextEncoding", nullptr, sizeof(TextEncodingData), &kTextEncodingOperations},
};
QV_STATIC_DESCRIPTORS(gTextEncodingDescriptors, kTextEncodingRows);

}  // namespace
