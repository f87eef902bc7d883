/* A plugin that, while it starts, fires the application's NewDocument event
 * and asks for a FolderItem, both of which need start-up's binding done. */
#include <windows.h>

#include <stdio.h>

typedef void* (*Resolver)(const char* name);
typedef void* (*ObjectService)(void);
typedef void (*ObjectCall)(void* object);

__declspec(dllexport) void MORVPluginMain(Resolver resolve) {
  HMODULE framework = GetModuleHandleA("QVGUIFrameworkWin32.dll");
  ObjectService app = (ObjectService)(void*)GetProcAddress(framework, "getAppObject");
  ObjectService folder = (ObjectService)resolve("MORVGetProjectFolder");
  ObjectCall newDocument = (ObjectCall)(void*)GetProcAddress(framework, "ApplicationNewDocument");
  ObjectCall unlock = (ObjectCall)(void*)GetProcAddress(framework, "RuntimeUnlockObject");
  void* application = app ? app() : NULL;
  void* item = folder ? folder() : NULL;
  printf("plugin: %s\n", item ? "folder item" : "no folder item");
  fflush(stdout);
  if (application && newDocument) newDocument(application);
  if (unlock) {
    unlock(item);
    unlock(application);
  }
}
