#include "pelm/io/folderitem/FolderItemObject.h"

#include "core/exceptions/ExceptionData.h"
#include "core/objects/ObjectGlue.h"
#include "core/objects/StaticDescriptors.h"
#include "pelm/core/PelmExceptions.h"
#include "pelm/io/OwnedImp.h"

namespace {

PelmFolderItemImp* ImpOf(RuntimeObject* self) {
  auto* data = FrameData<PelmFolderItemData>(kPelmFolderItemClass, self);
  return data ? data->imp : nullptr;
}

// Raises the error word of an operation and drops it.
void RaiseErrorWord(RuntimeObject* error) {
  if (!error) return;
  RuntimeRaiseException(error);
  RuntimeUnlockObject(error);
}

template <typename Call>
void ErrorWordCall(RuntimeObject* self, Call call) {
  if (PelmFolderItemImp* imp = ImpOf(self)) RaiseErrorWord(call(*imp));
}

// A question the classic implementation answers with a plain value.
template <typename Call>
auto Ask(RuntimeObject* self, Call call) {
  PelmFolderItemImp* imp = ImpOf(self);
  return imp ? call(imp->Classic()) : decltype(call(imp->Classic())){};
}

TextBuffer* TextAnswer(RuntimeObject* self, Text (PelmFolderItemImp::*answer)()) {
  PelmFolderItemImp* imp = ImpOf(self);
  return imp ? (imp->*answer)().Detach() : nullptr;
}

RuntimeObject* DateAnswer(RuntimeObject* self, ObjectRef (PelmFolderItemImp::*answer)()) {
  PelmFolderItemImp* imp = ImpOf(self);
  return imp ? (imp->*answer)().Detach() : nullptr;
}

// A new FolderItem object holding the implementation that a valid result
// carries; nil after raising the failure.
RuntimeObject* NewFolderItemObject(ErrorOr<std::unique_ptr<PelmFolderItemImp>> made) {
  if (!made.Valid()) return FrameResult(ErrorOrPassError<ObjectRef>(made));
  return NewFolderItemObjectFor(std::move(made.ValueRef()));
}

template <typename Move>
void Transfer(RuntimeObject* self, RuntimeObject* destination, Move move) {
  PelmFolderItemImp* imp = ImpOf(self);
  if (!imp || FrameNilArgument(destination, "Destination cannot be Nil")) return;
  if (PelmFolderItemImp* target = ImpOf(destination)) RaiseErrorWord(move(*imp, *target));
}

}  // namespace

const PelmClass kPelmFolderItemClass("pelm.IO.FolderItem");
const GlueOperations kPelmFolderItemOperations = {ConstructOwnedImp<PelmFolderItemData>,
                                                   DestroyOwnedImp<PelmFolderItemData>};

RuntimeObject* NewFolderItemObjectFor(std::unique_ptr<PelmFolderItemImp> imp) {
  if (!imp) return nullptr;
  ObjectRef item = NewLayerObject(kPelmFolderItemClass);
  auto* data = item ? FrameData<PelmFolderItemData>(kPelmFolderItemClass, item.Get()) : nullptr;
  if (!data) return nullptr;
  data->imp = imp.release();
  return item.Detach();
}

PelmFolderItemImp* FolderItemArgument(RuntimeObject* file) {
  if (FrameNilArgument(file, "FolderItem cannot be Nil")) return nullptr;
  auto* data = FrameData<PelmFolderItemData>(kPelmFolderItemClass, file);
  if (!data) return nullptr;
  QV_CHECK_TEXT(data->imp, "file");
  return data->imp;
}

QV_EXPORT void FolderItem_Constructor(RuntimeObject* self, TextBuffer* path) {
  auto* data = FrameData<PelmFolderItemData>(kPelmFolderItemClass, self);
  if (!data) return;
  Text text(path);
  if (text.IsEmpty()) {
    FrameRaise(InvalidArgumentExceptionDecl(), "Path cannot be empty");
    return;
  }
  std::unique_ptr<PelmFolderItemImp> imp = PelmFolderItemImpFromPath(text);
  if (!imp) {
    RaiseNewExceptionOfClass(&gRuntimeExceptionDecl);
    return;
  }
  delete data->imp;
  data->imp = imp.release();
}

QV_EXPORT int32_t FolderItem_Count(RuntimeObject* self) {
  return Ask(self, [](FolderItemImp& c) { return c.Count(); });
}

QV_EXPORT RuntimeObject* FolderItem_CreationDate(RuntimeObject* self) {
  return DateAnswer(self, &PelmFolderItemImp::CreationDate);
}
QV_EXPORT RuntimeObject* FolderItem_ModificationDate(RuntimeObject* self) {
  return DateAnswer(self, &PelmFolderItemImp::ModificationDate);
}
QV_EXPORT void FolderItem_SetCreationDate(RuntimeObject* self, RuntimeObject* date) {
  ErrorWordCall(self, [&](PelmFolderItemImp& imp) { return imp.SetCreationDate(date); });
}
QV_EXPORT void FolderItem_SetModificationDate(RuntimeObject* self, RuntimeObject* date) {
  ErrorWordCall(self, [&](PelmFolderItemImp& imp) { return imp.SetModificationDate(date); });
}

QV_EXPORT TextBuffer* FolderItem_DisplayName(RuntimeObject* self) {
  return TextAnswer(self, &PelmFolderItemImp::DisplayName);
}
QV_EXPORT TextBuffer* FolderItem_Name(RuntimeObject* self) {
  return TextAnswer(self, &PelmFolderItemImp::Name);
}
QV_EXPORT TextBuffer* FolderItem_Path(RuntimeObject* self) {
  return TextAnswer(self, &PelmFolderItemImp::Path);
}
QV_EXPORT TextBuffer* FolderItem_URLPath(RuntimeObject* self) {
  return TextAnswer(self, &PelmFolderItemImp::URLPath);
}

QV_EXPORT bool FolderItem_Exists(RuntimeObject* self) {
  return Ask(self, [](FolderItemImp& c) { return c.Exists(); });
}
QV_EXPORT bool FolderItem_IsAlias(RuntimeObject* self) {
  return Ask(self, [](FolderItemImp& c) { return c.IsAlias(); });
}
QV_EXPORT bool FolderItem_IsFolder(RuntimeObject* self) {
  return Ask(self, [](FolderItemImp& c) { return c.IsDirectory(); });
}
QV_EXPORT bool FolderItem_IsExtensionVisible(RuntimeObject* self) {
  return Ask(self, [](FolderItemImp& c) { return c.ExtensionVisible(); });
}
QV_EXPORT bool FolderItem_IsReadable(RuntimeObject* self) {
  return Ask(self, [](FolderItemImp& c) { return c.IsReadable(); });
}
QV_EXPORT bool FolderItem_IsWriteable(RuntimeObject* self) {
  return Ask(self, [](FolderItemImp& c) { return c.IsWriteable(); });
}
QV_EXPORT bool FolderItem_IsVisible(RuntimeObject* self) {
  return Ask(self, [](FolderItemImp& c) { return c.Visible(); });
}
QV_EXPORT int64_t FolderItem_Length(RuntimeObject* self) {
  return Ask(self, [](FolderItemImp& c) { return c.Length(); });
}

QV_EXPORT void FolderItem_SetName(RuntimeObject* self, TextBuffer* name) {
  ErrorWordCall(self, [&](PelmFolderItemImp& imp) { return imp.SetName(Text(name)); });
}

QV_EXPORT RuntimeObject* FolderItem_Parent(RuntimeObject* self) {
  PelmFolderItemImp* imp = ImpOf(self);
  return imp ? NewFolderItemObject(imp->Parent()) : nullptr;
}

QV_EXPORT RuntimeObject* FolderItem_Child(RuntimeObject* self, TextBuffer* name, uint8_t resolveAlias) {
  PelmFolderItemImp* imp = ImpOf(self);
  return imp ? NewFolderItemObject(imp->Child(Text(name), resolveAlias != 0)) : nullptr;
}

QV_EXPORT void FolderItem_CopyTo(RuntimeObject* self, RuntimeObject* destination) {
  Transfer(self, destination, [](PelmFolderItemImp& a, PelmFolderItemImp& b) { return a.CopyTo(b); });
}
QV_EXPORT void FolderItem_MoveTo(RuntimeObject* self, RuntimeObject* destination) {
  Transfer(self, destination, [](PelmFolderItemImp& a, PelmFolderItemImp& b) { return a.MoveTo(b); });
}

QV_EXPORT void FolderItem_CreateAsFolder(RuntimeObject* self) {
  ErrorWordCall(self, [](PelmFolderItemImp& imp) { return imp.CreateAsFolder(); });
}
QV_EXPORT void FolderItem_Delete(RuntimeObject* self) {
  ErrorWordCall(self, [](PelmFolderItemImp& imp) { return imp.Delete(); });
}

namespace {

const StaticDescriptorRow kFolderItemRows[] = {
    {39, "pelm.IO.FolderItem", nullptr, sizeof(PelmFolderItemData), &kPelmFolderItemOperations},
};
QV_STATIC_DESCRIPTORS(gFolderItemDescriptors, kFolderItemRows);

}  // namespace
