/*
 * Keeps the list of added tray items and provides the exported functions that add, remove and
 * change them. A runtime object carries only a pointer to its TrayItemImp, which talks to the
 * shell; the functions here fetch that pointer and do nothing or return a zero value without it. A
 * list entry holds a reference, so an added item lives at least until it is removed. An action
 * reported for an icon id goes through the list to the item, whose bound Action handler then
 * answers it.
 */
#include "app/tray/TrayItem.h"

#include <new>

#include "app/tray/RemoveInstalledTrayItems.h"
#include "app/windows/WindowSeams.h"
#include "core/containers/SimpleVector.h"
#include "core/events/Events.h"
#include "core/events/SharedAccessors.h"
#include "core/loader/StartupRegistration.h"
#include "core/objects/FrameworkClasses.h"

namespace {

// The added items, each holding a reference, in the order they were added.
SimpleVector<RuntimeObject*> gTrayItems QV_STARTUP(TrayItemList);

EventNameBinding gTrayEvents[] = {{"Action", 0}};
ClassRef gTrayItemClass;

// Nil both for an object without fields and for one whose imp could not be allocated, so callers
// need a single check.
TrayItemImp* ImpOf(RuntimeObject* item) {
  TrayItemFields* fields = FieldOf<TrayItemFields, FieldsAfterHeader, 0>(item);
  return fields ? fields->imp : nullptr;
}

void AppendToList(RuntimeObject* item) {
  // The reference is taken before the append and given back if that fails, so no entry stands
  // without one. Duplicates are not filtered: two appends make two entries and two references.
  RuntimeLockObject(item);
  if (!gTrayItems.Append(item)) RuntimeUnlockObject(item);
}

// The first listed entry of the item leaves the list with its reference.
void RemoveTrayItemFromList(RuntimeObject* item) {
  for (uint32_t i = 0; i < gTrayItems.Count(); ++i) {
    if (gTrayItems[i] != item) continue;
    // The entry goes before its reference, which may be the last one; the list must not point at a
    // freed object.
    gTrayItems.RemoveAt(i);
    RuntimeUnlockObject(item);
    return;
  }
}

RuntimeObject* FindTrayItemById(uint32_t id) {
  for (uint32_t i = 0; i < gTrayItems.Count(); ++i) {
    TrayItemImp* imp = ImpOf(gTrayItems[i]);
    if (imp && imp->Id() == id) return gTrayItems[i];
  }
  return nullptr;
}

}  // namespace

ClassRef* TrayItemClassRef() { return BindFrameworkClassRef(&gTrayItemClass, "TrayItem", gTrayEvents); }

QV_EXPORT void TrayItemInitializer(RuntimeObject* item) {
  if (TrayItemFields* fields = FieldOf<TrayItemFields, FieldsAfterHeader, 0>(item))
    fields->imp = new (std::nothrow) TrayItemImp;
}

QV_EXPORT void TrayItemFinalizer(RuntimeObject* item) {
  if (TrayItemFields* fields = FieldOf<TrayItemFields, FieldsAfterHeader, 0>(item)) {
    delete fields->imp;
    fields->imp = nullptr;
  }
}

QV_EXPORT bool AddTrayItem(RuntimeObject*, RuntimeObject* item) {
  TrayItemImp* imp = ImpOf(item);
  if (!imp) return false;
  // Listing comes before the shell is asked, so a refused icon still leaves its item in the list
  // until RemoveTrayItem takes it out.
  AppendToList(item);
  return imp->AddIcon();
}

QV_EXPORT void RemoveTrayItem(RuntimeObject*, RuntimeObject* item) {
  TrayItemImp* imp = ImpOf(item);
  if (!imp) return;
  // The icon goes first, while the list's reference still keeps the item and its imp alive.
  imp->RemoveIcon();
  RemoveTrayItemFromList(item);
}

QV_EXPORT void TrayItemSetPicture(RuntimeObject* item, int32_t, RuntimeObject* picture) {
  TrayItemImp* imp = ImpOf(item);
  if (!imp) return;
  // The same picture is not stored again, but the icon is still rebuilt from it, so changed
  // picture content is converted anew.
  if (picture != imp->Icon()) imp->SetIcon(picture);
  imp->UpdateIcon();
}

QV_EXPORT RuntimeObject* TrayItemIconGetter(RuntimeObject* item) {
  TrayItemImp* imp = ImpOf(item);
  RuntimeObject* icon = imp ? imp->Icon() : nullptr;
  RuntimeLockObject(icon);
  return icon;
}

QV_EXPORT void TrayItemSetHelpTag(RuntimeObject* item, int32_t, StringRecord* text) {
  TrayItemImp* imp = ImpOf(item);
  if (!imp) return;
  imp->SetHelpTag(MORVstring(text));
  // While the item is not added this sends nothing; the stored text goes out with the next
  // AddIcon.
  imp->UpdateTip();
}

QV_EXPORT StringRecord* TrayItemHelpTagGetter(RuntimeObject* item) {
  TrayItemImp* imp = ImpOf(item);
  return imp ? imp->HelpTag().RetainGet() : nullptr;
}

QV_EXPORT int32_t TrayItemHandle(RuntimeObject* item) {
  TrayItemImp* imp = ImpOf(item);
  return imp ? static_cast<int32_t>(reinterpret_cast<uintptr_t>(imp->WindowHandle())) : 0;
}

QV_EXPORT int32_t FireTrayItemActionEvent(RuntimeObject* item, int32_t action) {
  if (!item) return 0;
  TrayItemClassRef();  // binds the hook once the class resolves
  using Handler = int32_t (*)(RuntimeObject*, int32_t);
  auto handler = reinterpret_cast<Handler>(EventHandlerForHook(item, gTrayEvents[0].hook));
  return handler ? handler(item, action) : 0;
}

void FireTrayItemAction(int32_t iconId, int32_t action) {
  if (RuntimeObject* item = FindTrayItemById(static_cast<uint32_t>(iconId)))
    FireTrayItemActionEvent(item, action);
}

// The items come back in list order, each under a new id.
void ReaddAllTrayItems() {
  SimpleVector<RuntimeObject*> copy = gTrayItems;
  // These extra references keep the items alive between leaving the list and joining it again.
  for (uint32_t i = 0; i < copy.Count(); ++i) RuntimeLockObject(copy[i]);
  // Runs backwards so that RemoveAt does not shift entries still to be visited.
  for (uint32_t i = gTrayItems.Count(); i-- > 0;) {
    RuntimeObject* item = gTrayItems[i];
    if (TrayItemImp* imp = ImpOf(item)) {
      imp->RemoveIcon();
      gTrayItems.RemoveAt(i);
      RuntimeUnlockObject(item);
    }
  }
  // Runs forwards to restore the order: items with ids 1000 and 1001 come back as 1002 and 1003 if
  // no other id was given out.
  for (uint32_t i = 0; i < copy.Count(); ++i) {
    if (TrayItemImp* imp = ImpOf(copy[i])) {
      AppendToList(copy[i]);
      imp->AddIcon();
    }
  }
  for (uint32_t i = 0; i < copy.Count(); ++i) RuntimeUnlockObject(copy[i]);
}

void RemoveInstalledTrayItems() {
  while (gTrayItems.Count()) RemoveTrayItem(nullptr, gTrayItems[gTrayItems.Count() - 1]);
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gTrayItemRow{"TrayItem", TrayItemClassRef};

}  // namespace
