/* Debug-output capture for tests: runs a command line as a debugged process
 * and prints every string it sends to the debugging output on standard
 * output, one per line, prefixed with "ODS: ". Other debug events pass
 * through. The exit code is the debugged process's.
 *
 *   dbgcap.exe <program> [arguments...] */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

/* The command line after dbgcap's own program name, as the system passed it. */
static wchar_t* ChildCommandLine(void) {
  wchar_t* line = GetCommandLineW();
  int quoted = 0;
  for (; *line && (quoted || *line != L' '); ++line)
    if (*line == L'"') quoted = !quoted;
  while (*line == L' ') ++line;
  return line;
}

static void PrintDebugString(HANDLE process, const OUTPUT_DEBUG_STRING_INFO* info) {
  DWORD length = info->nDebugStringLength;
  SIZE_T got = 0;
  char* text = calloc(length + 1, info->fUnicode ? 2 : 1);
  if (!text) return;
  if (ReadProcessMemory(process, info->lpDebugStringData, text,
                        length * (info->fUnicode ? 2 : 1), &got)) {
    if (info->fUnicode)
      printf("ODS: %ls\n", (wchar_t*)text);
    else
      printf("ODS: %s\n", text);
    fflush(stdout);
  }
  free(text);
}

int main(void) {
  STARTUPINFOW startup = {sizeof startup};
  PROCESS_INFORMATION child;
  DEBUG_EVENT event;
  DWORD exitCode = 1;
  wchar_t* command = ChildCommandLine();
  if (!*command) {
    fprintf(stderr, "usage: dbgcap <program> [arguments...]\n");
    return 2;
  }
  if (!CreateProcessW(NULL, command, NULL, NULL, TRUE, DEBUG_ONLY_THIS_PROCESS, NULL, NULL,
                      &startup, &child)) {
    fprintf(stderr, "dbgcap: cannot start %ls (error %lu)\n", command, GetLastError());
    return 2;
  }
  for (;;) {
    DWORD status = DBG_CONTINUE;
    if (!WaitForDebugEvent(&event, INFINITE)) break;
    if (event.dwDebugEventCode == OUTPUT_DEBUG_STRING_EVENT)
      PrintDebugString(child.hProcess, &event.u.DebugString);
    else if (event.dwDebugEventCode == EXCEPTION_DEBUG_EVENT &&
             event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT)
      status = DBG_EXCEPTION_NOT_HANDLED;  /* the process's own handlers decide */
    else if (event.dwDebugEventCode == LOAD_DLL_DEBUG_EVENT && event.u.LoadDll.hFile)
      CloseHandle(event.u.LoadDll.hFile);
    else if (event.dwDebugEventCode == CREATE_PROCESS_DEBUG_EVENT && event.u.CreateProcessInfo.hFile)
      CloseHandle(event.u.CreateProcessInfo.hFile);
    if (event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT) {
      exitCode = event.u.ExitProcess.dwExitCode;
      ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
      break;
    }
    ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
  }
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  return (int)exitCode;
}
