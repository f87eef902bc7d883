/*
 * Writes a program's log message to the Windows event log under a source named after its
 * executable. SystemLogger drives it: the listener hears the text first, then the source name is
 * made and its registry key found or created, and last the event is reported between opening and
 * closing the source. A name that cannot be registered gives way to the fallback source. System
 * calls go through a replaceable table shared by the whole process.
 */
#include "files/system/SystemEventLog.h"

#include "core/exceptions/Assert.h"
#include "files/objects/AppFolderItem.h"
#include "files/objects/FolderItem.h"
#include "files/paths/WidePath.h"
#include "files/registry/RegKey.h"
#include "files/system/SystemExports.h"
#include "files/system/SystemMessageListener.h"
#include "strings/classic/StringDerivations.h"
#include "strings/encodings/EncodingConversion.h"

namespace {

// Each report carries this one id; the level changes only the event type.
constexpr DWORD kEventId = 0xC00003E8;
constexpr char kApplicationLog[] =
    "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Eventlog\\Application";
constexpr char kFallbackSource[] = "Userenv";

const EventLogCalls kSystemCalls = {RegisterEventSourceW, ReportEventW, DeregisterEventSource};
// Never null, because SetEventLogCalls turns null into the system table. The pointer is kept, not
// the table's contents, so a replacement must outlive its use.
const EventLogCalls* gCalls = &kSystemCalls;

// The source's registration: an application's own key made from "Userenv"'s
// values. False while the source cannot be used (the new key then stays).
bool EventSourceRegistered(const MORVstring& name) {
  RegKey log;
  if (!log.Open(MORVstring(kApplicationLog, kEncodingASCII), false)) return false;
  MORVstring ascii = ConvertStringEncoding(kEncodingASCII, name);
  if (RegKey* own = log.OpenSubkey(ascii)) {
    delete own;
    return true;
  }
  RegKey* made = log.CreateSubkey(ascii);
  // Opened only once the new key exists; if either key is missing, copied starts false and the
  // loop is skipped.
  RegKey* model = made ? log.OpenSubkey(MORVstring(kFallbackSource, kEncodingASCII)) : nullptr;
  bool copied = model != nullptr;
  for (uint32_t i = 0, count = model ? model->ValueCount() : 0; copied && i < count; ++i) {
    RegValueRecord* value = model->ReadValue(model->ValueName(static_cast<int32_t>(i)), false);
    copied = value && made->WriteValue(*value);
    delete value;
  }
  delete model;
  delete made;
  return copied;
}

MORVstring ExecutableSourceName() {
  RuntimeObject* app = AppFolderItemGetter(0);
  FolderItemImp* imp = app ? FolderItemImpOf(app) : nullptr;
  MORVstring name;
  if (QV_CHECK_TEXT(app, "obj") && QV_CHECK_TEXT(imp, "obj->mImp"))
    name = EventSourceName(StringToUtf8(imp->DisplayName()));
  // The imp was obtained from app, so app is given up only after the name has been taken.
  RuntimeUnlockObject(app);
  return name;
}

}  // namespace

void SetEventLogCalls(const EventLogCalls* calls) { gCalls = calls ? calls : &kSystemCalls; }

// Levels 1005 to 1007 and those outside 1000 to 1008 fall through to information.
WORD EventTypeOfLevel(int32_t level) {
  if (level >= 1000 && level <= 1003) return EVENTLOG_ERROR_TYPE;
  if (level == 1004) return EVENTLOG_WARNING_TYPE;
  if (level == 1008) return EVENTLOG_SUCCESS;
  return EVENTLOG_INFORMATION_TYPE;
}

MORVstring EventSourceName(const MORVstring& displayName) {
  uint32_t length = displayName.ByteLength();
  // Only the fourth byte from the end is tested: "Tool.exe" becomes "Tool", while "Page.html" has
  // an "h" there and stays whole.
  if (length >= 4 && displayName.DataPtr()[length - 4] == '.')
    return StringLeftBytes(displayName, static_cast<int32_t>(length - 4));
  return displayName;
}

QV_EXPORT void SystemLogger(RuntimeObject*, int32_t level, StringRecord* message) {
  if (!message) return;
  MORVstring text(message);
  TellSystemMessageListener(level, text);
  MORVstring source = ExecutableSourceName();
  if (!EventSourceRegistered(source)) source = MORVstring(kFallbackSource, kEncodingASCII);
  HANDLE log = gCalls->registerSource(nullptr, WidePath(source).get());
  if (!log) return;
  WidePath wide(text);
  // The array holds only a pointer into wide, so wide must live until the report returns.
  LPCWSTR texts[] = {wide.get()};
  gCalls->report(log, EventTypeOfLevel(level), 0, kEventId, nullptr, 1, 0, texts, nullptr);
  gCalls->deregisterSource(log);
}
