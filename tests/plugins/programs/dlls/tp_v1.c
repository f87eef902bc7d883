/* The first interface version: records refer to functions by export index. */
#include "TestPlugin.h"

static int Push(void) { return 11; }
static int Pull(void) { return 22; }

/* The function sits in the middle word of each row, and a record's index is the row number. */
static uint32_t exports[][3] = {{0, FN(Push), 0}, {0, FN(Pull), 0}};
/* Index and position differ here: the first record has index 1 and so means Pull, 22, while its
   position would give Push, 11. */
static struct { uint32_t index; const char* declaration; } methods[] = {{1, "Pull() As Integer"}, {0, "Push() As Integer"}};
static uint32_t properties[][5] = {{0, 0, 0, 0, 0}};
static ControlDefinitionV1 gauge;
static struct { uint32_t index; const char* declaration; } global = {0, "OldPush() As Integer"};

/* The export table is registered first, since the records that follow carry only indexes into it. */
PLUGIN_MAIN {
  properties[0][1] = (uint32_t)(uintptr_t)"Level";
  gauge.words[0] = 1;
  gauge.words[1] = (uint32_t)(uintptr_t)"PluginOldGauge";
  gauge.properties.records = properties;
  gauge.properties.count = 1;
  gauge.methods.records = methods;
  gauge.methods.count = 2;
  ((void (*)(void*))resolve("RegisterPluginExports"))(exports);
  ((void (*)(void*))resolve("PluginRegisterControl"))(&gauge);
  ((void (*)(void*))resolve("PluginRegisterMethod"))(&global);
  Say("%s data offset %ld\n", "PluginOldGauge", (long)gauge.dataOffset);
}
