// Loads the plugins named on its command line the way the library loads the
// application's plugin resources, then reports what they registered.
//   P=<full path>   a 'QVPx' record      N=<relative path>   a 'QVnx' record
//   K=<key>         after loading: the entry of that key, called as int()
//   D=<engine>      after loading: the data source of that engine opened on "data"
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/plugins/PluginEntryTable.h"
#include "core/plugins/PluginLoader.h"
#include "core/plugins/PluginRegistrations.h"
#include "core/resources/ResourceManager.h"
#include "core/objects/RuntimeClass.h"

namespace {

// The compiled program's classes that the test plugins link to.
void MakeProgramClasses() {
  RuntimeClass* base = RuntimeNewClass(nullptr, 0, 0, 1, 0, 0, 0);
  base->name = "PluginWidgetBase";
  base->size = 40;
  base->events.items[0].member.name = "Opened";
  RuntimeClass* widget = RuntimeNewClass(base, 0, 0, 3, 0, 0, 0);
  widget->name = "PluginWidget";
  widget->size = 48;
  widget->events.items[1].member.name = "Opened";
  widget->events.items[2].member.name = "Changed";
  for (const char* name : {"PluginGauge", "PluginOldGauge", "PluginTools.Inner"}) {
    RuntimeClass* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    cls->name = name;
    cls->size = 24;
  }
}

void AddRecord(const char* type, const char* text) {
  ResourceRecord record;
  record.type = FourCharCode(*reinterpret_cast<const char(*)[5]>(type));
  record.data = reinterpret_cast<const uint8_t*>(text);
  record.size = static_cast<uint32_t>(std::strlen(text) + 1);
  TheResourceManager().ResourceAdd(record);
}

void ReportEntry(const char* key) {
  uint32_t function = 0;
  if (!FindPluginEntry(MORVstring(key, kEncodingASCII), &function)) std::printf("%s: missing\n", key);
  else if (function == 0) std::printf("%s: null\n", key);
  else std::printf("%s: %d\n", key, reinterpret_cast<int (*)()>(function)());
}

}  // namespace

int main(int argc, char** argv) {
  MakeProgramClasses();
  std::vector<const char*> after;
  for (int i = 1; i < argc; ++i) {
    if (!std::strncmp(argv[i], "P=", 2)) AddRecord("QVPx", argv[i] + 2);
    else if (!std::strncmp(argv[i], "N=", 2)) AddRecord("QVnx", argv[i] + 2);
    else after.push_back(argv[i]);
  }
  LoadAllPlugins();
  std::fflush(stdout);
  for (const char* command : after) {
    if (!std::strncmp(command, "K=", 2)) ReportEntry(command + 2);
    if (!std::strncmp(command, "D=", 2))
      std::printf("%s opens %u\n", command + 2,
                  OpenDataSourceFromResource("data", 4, MORVstring(command + 2, kEncodingASCII).Detach()));
  }
  return 0;
}
