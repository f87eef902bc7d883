#include <benchmark/benchmark.h>
#include <windows.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "app/menus/MenuItemClass.h"
#include "app/menus/MenuItemExports.h"
#include "app/menus/Win32MenuItemImp.h"
#include "app/shortcuts/ShortcutRegistry.h"
#include "app/shortcuts/TranslateShortcutKeys.h"

// Menus as compiled code makes them: a command found (and dispatched, which
// asks the system for the front window) in a bar of 2,000 items against a
// hash map of the same ids (and the front window asked); a key-down offered
// to a registry of 1,000 shortcuts against an empty one; and a menu of 500
// items built through the exports against 500 plain InsertMenuW calls.
namespace {

constexpr int kMenus = 20, kItemsPerMenu = 100, kShortcuts = 1000, kBuiltItems = 500;

uint8_t Declines(RuntimeObject*) { return 0; }

RuntimeClass* ItemClass() {
  static RuntimeClass* item = [] {
    RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 2, 0, 0, 0);
    cls->name = "MenuItem";
    cls->size = sizeof(RuntimeObject) + sizeof(MenuItemFields);
    cls->events.items[0].member.name = "Action";
    cls->events.items[1].member.name = "EnableMenu";
    cls->events.items[0].handler = reinterpret_cast<void*>(Declines);
    cls->initializer = MenuItemInitializer;
    cls->finalizer = MenuItemFinalizer;
    return cls;
  }();
  return item;
}

RuntimeObject* NewItem(RuntimeObject* menu, const MORVstring& text) {
  RuntimeObject* item = RuntimeNewObject(ItemClass());
  RuntimeMenuItemTextSetter(item, 0, text.Record());
  if (menu) RuntimeMenuItemAppend(menu, item);
  return item;
}

struct Bar {
  RuntimeObject* bar;
  std::vector<int32_t> ids;
  std::vector<RuntimeObject*> items;
};

Bar& TheBar() {
  static Bar made = [] {
    Bar b{NewItem(nullptr, MORVstring("Bar", kEncodingASCII)), {}, {}};
    for (int m = 0; m < kMenus; ++m) {
      RuntimeObject* menu = NewItem(b.bar, MORVstring("Menu", kEncodingASCII));
      for (int i = 0; i < kItemsPerMenu; ++i) {
        RuntimeObject* item = NewItem(menu, MORVstring("Item", kEncodingASCII));
        b.ids.push_back(NativeImpOf(item)->CommandId());
        b.items.push_back(item);
      }
    }
    return b;
  }();
  return made;
}

// The item found in a hash map of the bar's ids and its Action called; with
// askFront, the system asked for the front window first, as a dispatch does.
void FindInAHashMap(benchmark::State& state, bool askFront) {
  Bar& b = TheBar();
  std::unordered_map<int32_t, RuntimeObject*> byId;
  for (size_t i = 0; i < b.ids.size(); ++i) byId[b.ids[i]] = b.items[i];
  size_t i = 0;
  for (auto _ : state) {
    RuntimeObject* item = byId[b.ids[i++ % b.ids.size()]];
    if (askFront) benchmark::DoNotOptimize(GetForegroundWindow());
    benchmark::DoNotOptimize(Declines(item));
  }
}

void BM_CommandByHashMapBaseline(benchmark::State& state) { FindInAHashMap(state, false); }
BENCHMARK(BM_CommandByHashMapBaseline);

void BM_CommandFoundInA2000ItemBar(benchmark::State& state) {
  Bar& b = TheBar();
  MenuItemImp* bar = MenuImpOf(b.bar);
  size_t i = 0;
  for (auto _ : state) {
    RuntimeObject* item = bar->ItemByCommandId(b.ids[i++ % b.ids.size()]);
    benchmark::DoNotOptimize(Declines(item));
    RuntimeUnlockObject(item);
  }
}
BENCHMARK(BM_CommandFoundInA2000ItemBar);

void BM_CommandByHashMapAndTheFrontWindowBaseline(benchmark::State& state) { FindInAHashMap(state, true); }
BENCHMARK(BM_CommandByHashMapAndTheFrontWindowBaseline);

void BM_CommandFoundAndDispatchedInA2000ItemBar(benchmark::State& state) {
  Bar& b = TheBar();
  MenuItemImp* bar = MenuImpOf(b.bar);
  size_t i = 0;
  for (auto _ : state) {
    RuntimeObject* item = bar->ItemByCommandId(b.ids[i++ % b.ids.size()]);
    benchmark::DoNotOptimize(DispatchMenuItemAction(item, nullptr));
    RuntimeUnlockObject(item);
  }
}
BENCHMARK(BM_CommandFoundAndDispatchedInA2000ItemBar);

// A key-down for a window that is not the framework's, so only the registry
// passes run.
void OfferKeyDowns(benchmark::State& state) {
  MSG message = {GetDesktopWindow(), WM_KEYDOWN, 'Z', 0, 0, {0, 0}};
  for (auto _ : state) benchmark::DoNotOptimize(TranslateShortcutKeys(&message));
}

void BM_KeyDownWithAnEmptyRegistryBaseline(benchmark::State& state) { OfferKeyDowns(state); }
BENCHMARK(BM_KeyDownWithAnEmptyRegistryBaseline);

void BM_KeyDownWith1000Shortcuts(benchmark::State& state) {
  for (int i = 0; i < kShortcuts; ++i)
    AddShortcut(kShortcutButton, 0x10000 + i, 0, MORVstring(("Alt-" + std::to_string(i % 10)).c_str(), kEncodingASCII));
  OfferKeyDowns(state);
  for (int i = 0; i < kShortcuts; ++i) RemoveShortcut(kShortcutButton, 0x10000 + i, 0);
}
BENCHMARK(BM_KeyDownWith1000Shortcuts);

void BM_Build500EntriesWithInsertMenuBaseline(benchmark::State& state) {
  for (auto _ : state) {
    HMENU menu = CreatePopupMenu();
    for (int i = 0; i < kBuiltItems; ++i) InsertMenuW(menu, i, MF_BYPOSITION | MF_STRING, 1001 + i, L"Item");
    DestroyMenu(menu);
  }
}
BENCHMARK(BM_Build500EntriesWithInsertMenuBaseline);

void BM_Build500ItemsThroughTheExports(benchmark::State& state) {
  MORVstring text("Item", kEncodingASCII);
  for (auto _ : state) {
    RuntimeObject* menu = NewItem(nullptr, MORVstring("Menu", kEncodingASCII));
    for (int i = 0; i < kBuiltItems; ++i) RuntimeUnlockObject(NewItem(menu, text));
    RuntimeUnlockObject(menu);
  }
}
BENCHMARK(BM_Build500ItemsThroughTheExports);

}  // namespace
