/* A debug build as the tests' debugger meets it: it starts the runtime and the link, makes
 * its first break (which connects, to the address given as the second
 * argument or locally) and then runs the scenario named by the first:
 *   plain    nothing more;
 *   sites    the statement at the code's first byte, then Outer, then a break;
 *   recurse  a break at the bottom of a recursion 100 calls deep. */
#include <string.h>

#include "qvprogram.h"

void RuntimeInit(void);
void DebugRuntimeInit(void);
void RemoteDebuggerStartup(QVStringRecord* address);
void RuntimeDebuggerBreak(void);
QVStringRecord* MORVBuildString(const void* bytes, uint32_t length);
void RuntimeUnlockString(QVStringRecord* string);
__attribute__((stdcall)) const char* GetCommandLineA(void);

/* debuggee_sites.S */
void FirstStatement(void);
void Outer(void);
void Recurse(int32_t depth);

/* Set once the main function has started: the first statement then returns. */
int32_t gStarted;

static char gArguments[3][64];

/* The first three words of the command line; a quoted word keeps its blanks. */
static void SplitCommandLine(void) {
  const char* at = GetCommandLineA();
  for (int word = 0; word < 3; ++word) {
    while (*at == ' ') ++at;
    char end = ' ';
    if (*at == '"') end = *at++;
    size_t length = 0;
    while (*at && *at != end) {
      if (length + 1 < sizeof gArguments[word]) gArguments[word][length++] = *at;
      ++at;
    }
    if (*at == '"') ++at;
  }
}

int32_t ProgramMain(void) {
  gStarted = 1;
  SplitCommandLine();
  RuntimeInit();
  DebugRuntimeInit();
  if (gArguments[2][0]) {
    QVStringRecord* address = MORVBuildString(gArguments[2], (uint32_t)strlen(gArguments[2]));
    RemoteDebuggerStartup(address);
    RuntimeUnlockString(address);
  }
  RuntimeDebuggerBreak();
  if (strcmp(gArguments[1], "sites") == 0) {
    FirstStatement();
    Outer();
    RuntimeDebuggerBreak();
  } else if (strcmp(gArguments[1], "recurse") == 0) {
    Recurse(100);
  }
  return 0;
}
