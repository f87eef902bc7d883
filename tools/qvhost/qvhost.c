/* The application executable for packed program images: it carries the
 * "PICKLE" placeholder resource that the packer points at the appended image,
 * loads the framework library and starts it with MainExport.
 *
 * With QVTEST_ASSERT=ok or QVTEST_ASSERT=cancel in the environment a watcher
 * thread answers this process's "Runtime Error" boxes, so headless runs go on
 * (the report itself also reaches standard error).
 *
 * QVHOST_LIBRARY=<path> loads the framework library from that path instead of
 * by name (its dependencies are then searched for beside it). */
#include <windows.h>

#include <stdio.h>
#include <string.h>

typedef int (*MainExportFn)(HINSTANCE, int, int, int, HMODULE);

static WPARAM gAnswer;

static BOOL CALLBACK AnswerBox(HWND window, LPARAM unused) {
  char title[32];
  DWORD process = 0;
  (void)unused;
  GetWindowThreadProcessId(window, &process);
  if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
      GetWindowTextA(window, title, sizeof title) && strcmp(title, "Runtime Error") == 0) {
    PostMessageA(window, WM_COMMAND, gAnswer, 0);
    while (IsWindow(window)) Sleep(10);
  }
  return TRUE;
}

static DWORD WINAPI WatchBoxes(LPVOID unused) {
  (void)unused;
  for (;;) {
    EnumWindows(AnswerBox, 0);
    Sleep(20);
  }
  return 0;
}

static void StartWatcher(void) {
  char answer[16] = "";
  GetEnvironmentVariableA("QVTEST_ASSERT", answer, sizeof answer);
  if (strcmp(answer, "ok") == 0)
    gAnswer = IDOK;
  else if (strcmp(answer, "cancel") == 0)
    gAnswer = IDCANCEL;
  else
    return;
  CreateThread(NULL, 0, WatchBoxes, NULL, 0, NULL);
}

static HMODULE LoadFramework(void) {
  wchar_t path[MAX_PATH];
  DWORD length = GetEnvironmentVariableW(L"QVHOST_LIBRARY", path, MAX_PATH);
  if (length > 0 && length < MAX_PATH)
    return LoadLibraryExW(path, NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
  return LoadLibraryW(L"QVGUIFrameworkWin32.dll");
}

int main(void) {
  HMODULE library;
  MainExportFn mainExport;
  StartWatcher();
  library = LoadFramework();
  mainExport = library ? (MainExportFn)(void*)GetProcAddress(library, "MainExport") : NULL;
  if (!mainExport) {
    fprintf(stderr, "qvhost: cannot start QVGUIFrameworkWin32.dll (error %lu)\n", GetLastError());
    return 127;
  }
  fflush(stdout);
  return mainExport(GetModuleHandleW(NULL), 0, 0, 0, library);
}
