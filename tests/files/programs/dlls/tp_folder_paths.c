/* A plugin that, while it starts, asks the framework for a FolderItem of a
 * path and for the path of that item, through the entry points it resolves. */
#include <windows.h>

#include <stdio.h>

typedef void* (*Resolver)(const char* name);
typedef void* (*ItemFromPath)(const char* path);
typedef void* (*PathOfItem)(void* item);
typedef void (*Release)(void* value);

/* The String record: its text follows a length byte that `buffer` points at. */
struct StringRecord {
  unsigned usageCount;
  unsigned char* buffer;
  void* variantBox;
  unsigned length;
};

__declspec(dllexport) void MORVPluginMain(Resolver resolve) {
  HMODULE framework = GetModuleHandleA("QVGUIFrameworkWin32.dll");
  ItemFromPath fromPath = (ItemFromPath)resolve("FolderItemFromPath");
  PathOfItem pathOf = (PathOfItem)resolve("MORVpathFromFolderItem");
  Release unlockObject = (Release)(void*)GetProcAddress(framework, "RuntimeUnlockObject");
  Release unlockString = (Release)(void*)GetProcAddress(framework, "RuntimeUnlockString");
  void* item = fromPath ? fromPath("C:\\windows\\system32") : NULL;
  struct StringRecord* path = item && pathOf ? (struct StringRecord*)pathOf(item) : NULL;
  if (path)
    printf("plugin: %.*s\n", (int)path->length, (const char*)path->buffer + 1);
  else
    printf("plugin: no path\n");
  fflush(stdout);
  unlockString(path);
  unlockObject(item);
}
