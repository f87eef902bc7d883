#pragma once
// The layer's streams open files through this header.
#include <cstdint>
#include <memory>

#include "core/objects/RuntimeObject.h"
#include "files/items/FolderItemImp.h"
#include "pelm/core/ErrorOr.h"
#include "pelm/core/ObjectRef.h"
#include "strings/text/TextValue.h"

// A classic folder-item implementation, owned, with its answers in the
// layer's terms. A refused change is a RuntimeException without a reason
// whose number is the classic implementation's last error; the operations
// that answer it give that exception (one reference) or nil.
class PelmFolderItemImp {
 public:
  explicit PelmFolderItemImp(FolderItemImp* classic) : classic_(classic) {}

  FolderItemImp& Classic() { return *classic_; }
  Text Path();
  Text URLPath();
  Text Name();
  Text DisplayName();
  // A new Date object for the time, or nil when none is known.
  ObjectRef CreationDate();
  ObjectRef ModificationDate();
  RuntimeObject* SetCreationDate(RuntimeObject* date);
  RuntimeObject* SetModificationDate(RuntimeObject* date);
  RuntimeObject* SetName(const Text& name);
  ErrorOr<std::unique_ptr<PelmFolderItemImp>> Parent();
  ErrorOr<std::unique_ptr<PelmFolderItemImp>> Child(const Text& name, bool resolveAlias);
  RuntimeObject* CopyTo(PelmFolderItemImp& destination);
  RuntimeObject* MoveTo(PelmFolderItemImp& destination);
  RuntimeObject* CreateAsFolder();
  RuntimeObject* Delete();

 private:
  RuntimeObject* ClassicError();
  // Nil when `done` is true, else the classic-error exception.
  RuntimeObject* ErrorUnless(bool done) { return done ? nullptr : ClassicError(); }
  ErrorOr<std::unique_ptr<PelmFolderItemImp>> Wrapped(FolderItemImp* made);
  RuntimeObject* SetDate(RuntimeObject* date, bool creation);

  std::unique_ptr<FolderItemImp> classic_;
};

// A new implementation for the native path; a relative path is taken from
// the current directory. Null when the path cannot name an item.
std::unique_ptr<PelmFolderItemImp> PelmFolderItemImpFromPath(const Text& path);
