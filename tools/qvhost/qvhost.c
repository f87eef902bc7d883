/* The application executable for packed program images: it carries the
 * "PICKLE" placeholder resource that the packer points at the appended image,
 * the icon 102 and the version block, loads the framework library and starts
 * it with MainExport.
 *
 * With QVTEST_ASSERT=ok or QVTEST_ASSERT=cancel in the environment a watcher
 * thread answers this process's dialogs, so headless runs go on: "Runtime
 * Error" boxes with that button (the report itself also reaches standard
 * error), every other dialog with its default button (or, with
 * QVTEST_DIALOG=cancel or QVTEST_DIALOG=retry, with that button) after
 * printing its title and text on standard output as "[dialog] title: text".
 * The framework's own message dialogs ("QV..." windows that keep their text
 * in a static 0xFFFF, as the system's boxes do) are answered too: with the
 * button whose caption QVTEST_PRESS names when it is set, else the default
 * button, else by closing them. With QVTEST_FILENAME=<path> a file dialog's
 * name box gets that path before its button is pressed.
 *
 * QVHOST_COM=mta joins the multithreaded COM apartment before MainExport;
 * with it or QVHOST_COM=report the host prints the apartment that MainExport
 * left the thread in ("[com] ...").
 *
 * QVHOST_LIBRARY=<path> loads the framework library from that path instead of
 * by name (its dependencies are then searched for beside it).
 *
 * QVTEST_REFUSE_WINDOW=<class> refuses the first window of that class that the
 * main thread makes, as the system refuses a window while the desktop is still
 * starting. */
#include <windows.h>
#include <commdlg.h>
#include <objbase.h>

#include <stdio.h>
#include <string.h>

typedef int (*MainExportFn)(HINSTANCE, int, int, int, HMODULE);

static WPARAM gAssertAnswer;
static WPARAM gDialogAnswer; /* 0: the default button */

static char gPressCaption[128];
static wchar_t gFileName[MAX_PATH];

static BOOL IsFrameworkDialog(HWND window) {
  char type[32] = "";
  GetClassNameA(window, type, sizeof type);
  return strncmp(type, "QV", 2) == 0 && GetDlgItem(window, 0xFFFF) != NULL;
}

/* Class and visibility first: asking a hidden window of a busy thread for
 * its title would wait for that thread. */
static BOOL IsOwnDialog(HWND window) {
  char type[16] = "";
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  GetClassNameA(window, type, sizeof type);
  if (process != GetCurrentProcessId() || !IsWindowVisible(window)) return FALSE;
  return strcmp(type, "#32770") == 0 || IsFrameworkDialog(window);
}

/* The framework dialog's button to press: the one QVTEST_PRESS names, else
 * the default one. */
static BOOL CALLBACK FindButton(HWND child, LPARAM data) {
  char type[16] = "", caption[128] = "";
  LONG style = GetWindowLongA(child, GWL_STYLE);
  HWND* found = (HWND*)data;
  GetClassNameA(child, type, sizeof type);
  if (_stricmp(type, "Button") != 0) return TRUE;
  GetWindowTextA(child, caption, sizeof caption);
  if (gPressCaption[0] ? strcmp(caption, gPressCaption) == 0 : (style & 0x0F) == BS_DEFPUSHBUTTON) {
    *found = child;
    return FALSE;
  }
  return TRUE;
}

static void AnswerFrameworkDialog(HWND dialog) {
  HWND button = NULL;
  EnumChildWindows(dialog, FindButton, (LPARAM)&button);
  if (button)
    PostMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED), (LPARAM)button);
  else
    PostMessageA(dialog, WM_CLOSE, 0, 0);
}

static WPARAM DefaultButton(HWND dialog) {
  LRESULT found = SendMessageA(dialog, DM_GETDEFID, 0, 0);
  return HIWORD(found) == DC_HASDEFID ? LOWORD(found) : IDOK;
}

static void PrintDialog(HWND dialog, const char* title) {
  char text[4096] = "";
  GetDlgItemTextA(dialog, 0xFFFF, text, sizeof text);
  printf("[dialog] %s: %s\n", title, text);
  fflush(stdout);
}

static BOOL CALLBACK AnswerDialog(HWND window, LPARAM unused) {
  char title[256] = "";
  WPARAM button;
  (void)unused;
  if (!IsOwnDialog(window)) return TRUE;
  GetWindowTextA(window, title, sizeof title);
  if (strcmp(title, "Runtime Error") == 0) {
    button = gAssertAnswer;
  } else {
    PrintDialog(window, title);
    button = gDialogAnswer ? gDialogAnswer : DefaultButton(window);
  }
  /* The file dialogs' name box. */
  if (gFileName[0] && GetDlgItem(window, 0x47c))
    SendMessageW(window, CDM_SETCONTROLTEXT, 0x47c, (LPARAM)gFileName);
  if (IsFrameworkDialog(window))
    AnswerFrameworkDialog(window);
  else
    PostMessageA(window, WM_COMMAND, button, 0);
  while (IsWindow(window) && IsWindowVisible(window)) Sleep(10);
  return TRUE;
}

static DWORD WINAPI WatchDialogs(LPVOID unused) {
  (void)unused;
  for (;;) {
    EnumWindows(AnswerDialog, 0);
    Sleep(20);
  }
  return 0;
}

static void StartWatcher(void) {
  char answer[16] = "";
  GetEnvironmentVariableA("QVTEST_ASSERT", answer, sizeof answer);
  if (strcmp(answer, "ok") == 0)
    gAssertAnswer = IDOK;
  else if (strcmp(answer, "cancel") == 0)
    gAssertAnswer = IDCANCEL;
  else
    return;
  GetEnvironmentVariableA("QVTEST_PRESS", gPressCaption, sizeof gPressCaption);
  GetEnvironmentVariableW(L"QVTEST_FILENAME", gFileName, MAX_PATH);
  answer[0] = 0;
  GetEnvironmentVariableA("QVTEST_DIALOG", answer, sizeof answer);
  gDialogAnswer = strcmp(answer, "cancel") == 0 ? IDCANCEL : strcmp(answer, "retry") == 0 ? IDRETRY : 0;
  /* The first window call of a process loads the display driver, and Wine
   * does that holding its window lock while it waits for the loader lock.
   * Made by the watcher while this thread loads the library (whose
   * dependencies register window classes under the loader lock), it
   * deadlocks both threads before the program's first line. So this
   * thread makes the first pass, before there is a second thread. */
  EnumWindows(AnswerDialog, 0);
  CreateThread(NULL, 0, WatchDialogs, NULL, 0, NULL);
}

static void ComRequest(char* mode, DWORD size) {
  mode[0] = 0;
  GetEnvironmentVariableA("QVHOST_COM", mode, size);
}

static void PrintComState(void) {
  HRESULT result = CoInitializeEx(NULL, COINIT_MULTITHREADED);
  printf("[com] %s\n", result == S_FALSE               ? "multithreaded"
                       : result == RPC_E_CHANGED_MODE ? "single-threaded"
                                                      : "uninitialised");
  fflush(stdout);
}

static char gRefusedClass[64];
static HHOOK gRefuseHook;

static LRESULT CALLBACK RefuseWindowOnce(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_CREATEWND && gRefusedClass[0]) {
    const char* type = ((CBT_CREATEWNDA*)lParam)->lpcs->lpszClass;
    if (HIWORD((ULONG_PTR)type) != 0 && strcmp(type, gRefusedClass) == 0) {
      gRefusedClass[0] = 0;
      return 1;
    }
  }
  return CallNextHookEx(gRefuseHook, code, wParam, lParam);
}

static void RefuseWindowWhenAsked(void) {
  DWORD length = GetEnvironmentVariableA("QVTEST_REFUSE_WINDOW", gRefusedClass, sizeof gRefusedClass);
  if (length == 0 || length >= sizeof gRefusedClass) {
    gRefusedClass[0] = 0;
    return;
  }
  gRefuseHook = SetWindowsHookExA(WH_CBT, RefuseWindowOnce, NULL, GetCurrentThreadId());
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
  char com[8];
  int result;
  ComRequest(com, sizeof com);
  StartWatcher();
  if (strcmp(com, "mta") == 0) CoInitializeEx(NULL, COINIT_MULTITHREADED);
  library = LoadFramework();
  mainExport = library ? (MainExportFn)(void*)GetProcAddress(library, "MainExport") : NULL;
  if (!mainExport) {
    fprintf(stderr, "qvhost: cannot start QVGUIFrameworkWin32.dll (error %lu)\n", GetLastError());
    return 127;
  }
  fflush(stdout);
  RefuseWindowWhenAsked();
  result = mainExport(GetModuleHandleW(NULL), 0, 0, 0, library);
  if (com[0]) PrintComState();
  return result;
}
