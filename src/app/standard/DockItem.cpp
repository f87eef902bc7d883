#include <cstdint>

#include "app/standard/DockItemFields.h"
#include "core/Export.h"
#include "core/exceptions/Assert.h"

namespace {

DockItemFields* AsDockItem(RuntimeObject* item) { return reinterpret_cast<DockItemFields*>(item); }

}  // namespace

QV_EXPORT RuntimeObject* AppDockItemGetter(RuntimeObject* app) {
  QV_CHECK_TEXT(app, "app");
  return nullptr;
}

QV_EXPORT RuntimeObject* DockItemIconGraphicsGetter(RuntimeObject* item) {
  QV_CHECK_TEXT(item, "dockItem");
  return nullptr;
}

QV_EXPORT void DockItemInitializer(RuntimeObject* item) {
  if (!item) return;
  AsDockItem(item)->object = nullptr;
  AsDockItem(item)->word = 0;
}

QV_EXPORT void DockItemFinalizer(RuntimeObject* item) {
  if (!item) return;
  RuntimeObject* object = AsDockItem(item)->object;
  AsDockItem(item)->object = nullptr;
  RuntimeUnlockObject(object);
}
