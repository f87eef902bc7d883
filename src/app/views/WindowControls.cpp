#include "app/views/WindowControls.h"

#include <new>
#include <string>

#include "app/panes/SubPane.h"
#include "app/views/EventCalls.h"
#include "app/views/RunViewDelegate.h"
#include "app/views/RunViewWindowPane.h"
#include "app/views/WindowObject.h"
#include "controls/control/Control.h"
#include "core/containers/StringMap.h"
#include "core/exceptions/Assert.h"
#include "core/exceptions/Raise.h"
#include "core/objects/ObjectTypes.h"

namespace {

StringMap* gImplicitInstances = nullptr;

// "_PaneChild" slots: 0 attach to a window, 2 get the index, 3 set it.
constexpr int32_t kAttachSlot = 0, kGetIndexSlot = 2, kSetIndexSlot = 3;

ClassRef* PaneChildClassRef() {
  static ClassRef ref = {MORVstring("_PaneChild", kEncodingASCII), nullptr};
  return &ref;
}

ClassRef* MenuBarInstallerClassRef() {
  static ClassRef ref = {MORVstring("_MenuBarInstaller", kEncodingASCII), nullptr};
  return &ref;
}

void** InterfaceTable(RuntimeObject* object, ClassRef* interface) {
  RuntimeClass* cls = ResolveClassRef(interface);
  return cls && RuntimeObjectIsa(object, cls) ? RuntimeLookupInterfaceVtable(object, cls) : nullptr;
}

int32_t IndexOfObject(RuntimeObject* object, void** paneChild) {
  if (IsControl(object)) return ControlFieldsOf(object)->index;
  if (paneChild && paneChild[kGetIndexSlot])
    return reinterpret_cast<int32_t (*)(RuntimeObject*)>(paneChild[kGetIndexSlot])(object);
  return kNoControlIndex;
}

void StoreIndex(RuntimeObject* object, void** paneChild, int32_t index) {
  if (IsControl(object))
    ControlFieldsOf(object)->index = index;
  else if (paneChild && paneChild[kSetIndexSlot])
    reinterpret_cast<void (*)(RuntimeObject*, int32_t)>(paneChild[kSetIndexSlot])(object, index);
}

// The first free index for a run-time copy.
int32_t FreeIndex(StringMap* map, const MORVstring& name) {
  uint32_t unused;
  int32_t index = 0;
  while (map->Lookup(ControlArrayKey(name, index), &unused)) ++index;
  return index;
}

// A run-time copy lands in the container of the first control of its class.
void PlaceLikeFirstOfClass(RuntimeObject* window, RuntimeObject* control) {
  StringMap* map = WindowFieldsOf(window)->controls;
  for (const StringMapEntry* entry = map->First(); entry; entry = entry->nextInOrder) {
    auto* first = reinterpret_cast<RuntimeObject*>(entry->value);
    if (first->classPtr != control->classPtr) continue;
    SubPane* pane = ControlPane(first);
    if (pane && ControlFieldsOf(first)->window && pane->Parent()) {
      RuntimeObject* parent = pane->Parent()->RunControl();
      ControlParentSetter(control, 0, parent);
    }
    return;
  }
}

void MakeLive(RuntimeObject* window, RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  fields->tabIndex = -1;
  AttachControlPane(control);
  PlaceLikeFirstOfClass(window, control);
  SubPane* pane = fields->pane;
  if (!pane) return;
  SubPane* parent = pane->Parent();
  if (parent && parent != OpenPaneOf(TopLevelWindowOf(window))) pane->SetParentVisible(parent->VisibleFlag());
  FireControlEvent(control, ControlEvent::Open);
  pane->Invalidate(false);
}

RuntimeObject* ObjectAt(RuntimeObject* window, int32_t n, bool controlsOnly, MORVstring* key) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields || !fields->controls || n < 0) return nullptr;
  for (const StringMapEntry* entry = fields->controls->First(); entry; entry = entry->nextInOrder) {
    auto* object = reinterpret_cast<RuntimeObject*>(entry->value);
    if (controlsOnly && !IsControl(object)) continue;
    if (n-- == 0) {
      if (key) *key = entry->key;
      return object;
    }
  }
  return nullptr;
}

}  // namespace

bool WindowCountsItsControls(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  return fields && (fields->pane || !fields->opened || fields->hostControl);
}

QV_EXPORT void WindowAddControl(RuntimeObject* window, StringRecord* name, RuntimeObject* object) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!object) return;
  if (!QV_CHECK_TEXT(fields, "self") || !fields->controls) return;
  void** paneChild = InterfaceTable(object, PaneChildClassRef());
  MORVstring key(name);
  int32_t index = IndexOfObject(object, paneChild);
  if (fields->controlsCreated) {
    index = FreeIndex(fields->controls, key);
    StoreIndex(object, paneChild, index);
  }
  bool control = IsControl(object);
  if (control) {
    ControlFields* controlFields = ControlFieldsOf(object);
    controlFields->window = window;
    controlFields->contentPane = OpenPaneOf(TopLevelWindowOf(window));
    if (!controlFields->name) controlFields->name = StringRetain(name);
  }
  MORVstring entryKey = index >= 0 ? ControlArrayKey(key, index) : key;
  uint32_t old;
  bool replacing = fields->controls->Lookup(entryKey, &old);
  RuntimeLockObject(object);
  fields->controls->Set(entryKey, reinterpret_cast<uintptr_t>(object));
  if (replacing) RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(old));
  if (fields->controlsCreated && control && ControlFieldsOf(object)->contentPane &&
      !IsEmbeddedWindowControl(object))
    MakeLive(window, object);
}

QV_EXPORT void WindowAddMenuHandler(RuntimeObject* window, StringRecord* name, void* handler) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!handler) return;
  if (!QV_CHECK_TEXT(fields, "self") || !QV_CHECK(name)) return;
  if (!fields->menuHandlers) fields->menuHandlers = new StringMap;
  fields->menuHandlers->Set(MORVstring(name), reinterpret_cast<uintptr_t>(handler));
}

QV_EXPORT RuntimeObject* WindowAllocateObject(RuntimeObject* window, RuntimeClass* cls) {
  RuntimeObject* object = RuntimeNewObject(cls);
  if (!object) return nullptr;
  if (IsControl(object)) {
    ControlFieldsOf(object)->window = window;
    return object;
  }
  if (void** paneChild = InterfaceTable(object, PaneChildClassRef())) {
    if (QV_CHECK_TEXT(paneChild[kAttachSlot], "fp"))
      reinterpret_cast<void (*)(RuntimeObject*, RuntimeObject*)>(paneChild[kAttachSlot])(object, window);
    if (QV_CHECK_TEXT(paneChild[kSetIndexSlot], "fp2")) StoreIndex(object, paneChild, kNoControlIndex);
  }
  if (void** installer = InterfaceTable(object, MenuBarInstallerClassRef()); installer && installer[0]) {
    WindowFields* fields = WindowFieldsOf(window);
    reinterpret_cast<void (*)(RuntimeObject*, RuntimeObject*)>(installer[0])(object, fields ? fields->menuBar : nullptr);
  }
  return object;
}

QV_EXPORT int32_t WindowGetObjectCount(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  return fields && fields->controls ? static_cast<int32_t>(fields->controls->Count()) : 0;
}

QV_EXPORT RuntimeObject* WindowGetObject(RuntimeObject* window, int32_t n) {
  RuntimeObject* object = ObjectAt(window, n, false, nullptr);
  RuntimeLockObject(object);
  return object;
}

QV_EXPORT StringRecord* WindowGetObjectName(RuntimeObject* window, int32_t n) {
  MORVstring key;
  return ObjectAt(window, n, false, &key) ? key.Detach() : nullptr;
}

QV_EXPORT int32_t windowControlCountGetter(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  if (!fields || !fields->controls) return 0;
  int32_t count = 0;
  for (const StringMapEntry* entry = fields->controls->First(); entry; entry = entry->nextInOrder)
    count += IsControl(reinterpret_cast<RuntimeObject*>(entry->value));
  return count;
}

QV_EXPORT RuntimeObject* windowControl(RuntimeObject* window, int32_t n) {
  RuntimeObject* control = ObjectAt(window, n, true, nullptr);
  if (!control) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  RuntimeLockObject(control);
  return control;
}

QV_EXPORT RuntimeObject* RuntimeGetImplicitWindow(StringRecord* className) {
  if (!gImplicitInstances) gImplicitInstances = new StringMap;
  MORVstring name(className);
  uint32_t value;
  if (!gImplicitInstances->Lookup(name, &value)) {
    gImplicitInstances->Set(name, 0);
    return nullptr;
  }
  auto* window = reinterpret_cast<RuntimeObject*>(value);
  RuntimeLockObject(window);
  return window;
}

void RecordImplicitInstance(RuntimeObject* window) {
  if (!gImplicitInstances || !window->classPtr || !window->classPtr->name) return;
  MORVstring name(window->classPtr->name, kEncodingASCII);
  uint32_t value;
  if (!gImplicitInstances->Lookup(name, &value) || value) return;
  RuntimeLockObject(window);
  gImplicitInstances->Set(name, reinterpret_cast<uintptr_t>(window));
}

void ForgetImplicitInstance(RuntimeObject* window) {
  if (!gImplicitInstances || !window->classPtr || !window->classPtr->name) return;
  MORVstring name(window->classPtr->name, kEncodingASCII);
  uint32_t value;
  if (!gImplicitInstances->Lookup(name, &value) || value != reinterpret_cast<uintptr_t>(window)) return;
  gImplicitInstances->Remove(name);
  RuntimeUnlockObject(window);
}

QV_EXPORT void AttachControlPane(RuntimeObject* control) {
  ControlFields* fields = ControlFieldsOf(control);
  if (!QV_CHECK_MSG(fields, "We weren't passed in a control, we got nil.")) return;
  FireControlEvent(control, ControlEvent::CreatePane);
  SubPane* pane = fields->pane;
  if (!pane) return;
  pane->SetRunControl(control);
  pane->SetTabStop(fields->tabStop);
  pane->SetPanelIndex(fields->panelIndex);
  if (fields->tabIndex >= 0) pane->ApplyTabIndex(fields->tabIndex);
  SubPane* parent = pane->Parent();
  // A parent on a page that is not shown does not hide the control for good:
  // the page shows it when chosen.
  if (!fields->visible || (parent && !parent->VisibleApartFromPages())) pane->Notify(kNoticeHide);
  if (!fields->enabled || (parent && !parent->IsEnabled())) pane->Notify(kNoticeDisable);
  pane->SetHelpTag(MORVstring(fields->helpTag));
  pane->SetAutoDeactivate(fields->autoDeactivate);
  pane->SetDelegate(new (std::nothrow) RunViewDelegate(control));
  pane->Opened();
}

MORVstring ControlArrayKey(const MORVstring& name, int32_t index) {
  std::string key = std::string(reinterpret_cast<const char*>(name.DataPtr()), name.ByteLength()) + "$" +
                    std::to_string(index);
  return MORVstring::FromBytes(key.data(), static_cast<uint32_t>(key.size()), name.Encoding());
}

void AttachWaitingControls(RuntimeObject* window, SubPane* contentPane) {
  for (bool restart = true; restart;) {
    restart = false;
    for (RuntimeObject* object : MapObjects(window)) {
      if (IsControl(object) && !ControlPane(object)) {
        ControlFieldsOf(object)->contentPane = contentPane;
        AttachControlPane(object);
      } else if (IsContainerControl(object) && !WindowFieldsOf(object)->containingWindow) {
        EmbedWithinInternal(object, window, 0, 0, -1, -1, true);
        restart = true;
        break;
      }
    }
  }
}

void ReleaseWindowControls(RuntimeObject* window) {
  WindowFields* fields = WindowFieldsOf(window);
  if (StringMap* map = fields->controls) {
    StringMapIterator walk(map);
    while (const StringMapEntry* entry = walk.Next()) {
      auto* object = reinterpret_cast<RuntimeObject*>(entry->value);
      bool keep = IsControl(object) && object->refCount > 1;
      if (!keep) walk.RemoveCurrent();
      RuntimeUnlockObject(object);
    }
  }
  delete fields->menuHandlers;
  fields->menuHandlers = nullptr;
}
