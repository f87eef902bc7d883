/* Holds the desktop of a test session: asks for the desktop window, which
 * starts the desktop's manager process when it is not running, prints "ready"
 * on standard output and then waits until it is ended.
 *
 * The manager process ends about a second after the desktop's last other user
 * is gone, and it keeps the standard error of the process that started it. A
 * test that started it would keep its output pipe open until then (its run
 * seems to stall past its time limit), and a process that makes its first
 * window while the manager starts or ends may have that window refused.
 * tools/wine-session starts this before anything else, with its standard
 * error detached, so no test ever starts the manager.
 *
 *   desktophold.exe */
#include <windows.h>

#include <stdio.h>

int main(void) {
  if (!GetDesktopWindow()) {
    fprintf(stderr, "desktophold: no desktop window\n");
    return 1;
  }
  puts("ready");
  fflush(stdout);
  Sleep(INFINITE);
  return 0;
}
