/*
 * Loads the SQLite plugin into the test process and opens databases through the data source it
 * registers. The statement class has to be declared before the plugin's main function runs, and
 * its hooks look up the plugin's constructor and destructor only when an object is made or
 * destroyed.
 */
#include "SQLitePlugin.h"

#include <windows.h>

#include "core/objects/RuntimeClass.h"
#include "core/plugins/PluginRegistrations.h"
#include "core/plugins/PluginResolver.h"

namespace {

using PluginMain = void (*)(const void* (*)(const char*));

// A key that is not found leaves a null pointer, and the hook then does nothing.
void CallPluginHook(RuntimeObject* object, const char* key) {
  if (auto hook = PluginMember<void (*)(RuntimeObject*)>(key)) hook(object);
}

// The plugin's statement class as a program declares it: room for its data,
// and hooks that run the plugin's constructor and destructor.
void DeclareStatementClass() {
  RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
  cls->name = "SQLitePreparedStatement";
  cls->size = sizeof(RuntimeObject) + 4;
  cls->initializer = [](RuntimeObject* object) { CallPluginHook(object, "SQLitePreparedStatement.__init"); };
  cls->destructor = [](RuntimeObject* object) { CallPluginHook(object, "SQLitePreparedStatement.__exit"); };
}

}  // namespace

bool StartSQLitePluginOnce() {
  // The static initializer runs once per process, so a failed start is remembered and not tried
  // again.
  static bool started = [] {
    DeclareStatementClass();
    HMODULE plugin = LoadLibraryW(L"qvsqlite.dll");
    auto main = reinterpret_cast<PluginMain>(reinterpret_cast<void*>(GetProcAddress(plugin, "MORVPluginMain")));
    static PluginRecord record{};
    // The record is current only while the plugin's main runs, and is static so that it outlives
    // the call.
    SetCurrentPluginRecord(&record);
    if (main) main(ResolvePluginEntryPoint);
    SetCurrentPluginRecord(nullptr);
    return main != nullptr;
  }();
  return started;
}

Database* OpenSQLiteDatabase(const std::string& path) {
  return reinterpret_cast<Database*>(
      OpenDataSourceFromResource(path.data(), path.size(), MORVstring("SQLite", kEncodingASCII).Detach()));
}
