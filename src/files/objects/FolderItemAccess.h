#pragma once
// How the FolderItem exports reach an item's implementation.
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "files/objects/FolderItem.h"

// The implementation; a nil item raises NilObjectException. Null then and
// when the item has none, which each export answers in its own way.
inline FolderItemImp* ImpOrRaise(RuntimeObject* item) {
  if (!item) {
    RaiseNilObjectException();
    return nullptr;
  }
  return FolderItemImpOf(item);
}

// As ImpOrRaise, with a missing implementation reported as the broken
// invariant named by the condition text.
inline FolderItemImp* CheckedImp(RuntimeObject* item, const char* condition = "entry->mImp") {
  FolderItemImp* imp = ImpOrRaise(item);
  if (item && !imp) AssertFailed(__FILE__, __LINE__, condition, "", "");
  return imp;
}

// For the exports that report a nil item as the invariant "obj" too.
inline FolderItemImp* ReportedImp(RuntimeObject* item, const char* condition = "obj->mImp") {
  if (!QV_CHECK_TEXT(item, "obj")) return nullptr;
  FolderItemImp* imp = FolderItemImpOf(item);
  if (!imp) AssertFailed(__FILE__, __LINE__, condition, "", "");
  return imp;
}

// Getters that forward to one operation: neutral without an implementation.
template <typename R, R (FolderItemImp::*Read)()>
R ImpRead(RuntimeObject* item) {
  FolderItemImp* imp = ImpOrRaise(item);
  return imp ? (imp->*Read)() : R{};
}
template <MORVstring (FolderItemImp::*Read)()>
StringRecord* ImpText(RuntimeObject* item) {
  FolderItemImp* imp = ImpOrRaise(item);
  return imp ? (imp->*Read)().Detach() : nullptr;
}
