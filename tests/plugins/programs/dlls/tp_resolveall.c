/* Resolves every name of the file that QVT_NAMES names, one per line. */
#include <stdlib.h>
#include <string.h>

#include "TestPlugin.h"

PLUGIN_MAIN {
  FILE* names = fopen(getenv("QVT_NAMES"), "r");
  char line[512];
  if (!names) return;
  while (fgets(line, sizeof line, names)) {
    line[strcspn(line, "\r\n")] = 0;
    Say("%s=%ld\n", line, resolve(line) != 0);
  }
  fclose(names);
}
