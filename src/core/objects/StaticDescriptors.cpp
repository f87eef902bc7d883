#include "core/objects/StaticDescriptors.h"

#include <cstring>

#include "app/threads/LockObjects.h"
#include "app/threads/ThreadObject.h"
#include "core/events/EventBinding.h"
#include "core/exceptions/ExceptionData.h"
#include "core/objects/ObjectGlue.h"
#include "core/exceptions/StackFrame.h"
#include "files/objects/FileFolderItem.h"
#include "pelm/core/ErrorException.h"
#include "pelm/core/PelmWeakRef.h"
#include "pelm/data/PelmDictionary.h"
#include "pelm/data/PelmMemoryBlock.h"
#include "pelm/io/BinaryStreamObject.h"
#include "pelm/io/FolderItemIteratorObject.h"
#include "pelm/io/FolderItemObject.h"
#include "pelm/io/TextStreamObjects.h"
#include "pelm/net/SSLSettingsObject.h"
#include "pelm/net/TCPSocketObject.h"
#include "pelm/json/JsonExports.h"
#include "pelm/timers/PelmTimer.h"
#include "pelm/dates/DateObjects.h"
#include "pelm/locale/LocaleObject.h"
#include "pelm/text/TextEncodingObject.h"
#include "strings/text/TextIterators.h"

namespace {

void ZeroNativeData(RuntimeObject* object) {
  const GlueDecl* decl = FindGlueDecl(object->classPtr);
  std::memset(NativeDataAddress(object, decl), 0, decl->mDataSize);
}

void KeepNativeData(RuntimeObject*) {}

// Classes whose own subsystem has not built their behaviour yet carry plain
// zero-filled data of the size they are known to need.
const GlueOperations kPlainDataOperations = {ZeroNativeData, KeepNativeData};

constexpr uint32_t kExceptionSize = sizeof(ExceptionData);
constexpr uint32_t kErrorExceptionSize = sizeof(ErrorExceptionData);
constexpr uint32_t kJsonParseExceptionSize = sizeof(JsonParseExceptionData);

// The events native code fires on these classes; hooks are set at binding.
EventNameBinding gThreadEvents[] = {{"Run", 0}};
EventNameBinding gDictionaryEvents[] = {{"CompareKeys", 0}};
EventNameBinding gTimerEvents[] = {{"Action", 0}};
EventNameBinding gSocketEvents[] = {{"ConfigureSocket", 0}, {"Connected", 0}, {"Disconnected", 0},
                                    {"DataAvailable", 0},   {"Error", 0}};

struct EventTable {
  EventNameBinding* pairs = nullptr;
  uint32_t count = 0;
};

template <uint32_t N>
constexpr EventTable Events(EventNameBinding (&pairs)[N]) {
  return {pairs, N};
}

struct DescriptorRow {
  const char* name;
  const char* super;
  uint32_t dataSize;
  const GlueOperations* operations;
  EventTable events = {};
};

const GlueOperations* const kException = &kExceptionDataOperations;
const GlueOperations* const kPlain = &kPlainDataOperations;
const GlueOperations* const kErrorException = &kErrorExceptionOperations;
const char* const kLogic = "Pelm.Core.LogicException";
const char* const kError = "pelm.Core.ErrorException";

// In push order.
constexpr DescriptorRow kRows[] = {
    {"pelm.File.FolderItem", nullptr, sizeof(FileFolderItemData), &kFileFolderItemOperations},
    {"pelm.File.FolderItemIterator", nullptr, sizeof(FileFolderIteratorData),
     &kFileFolderIteratorOperations},
    {"Text._CharacterIterator", nullptr, sizeof(CharacterIteratorData),
     &kCharacterIteratorOperations},
    {"Text._CodepointIterator", nullptr, sizeof(CodepointIteratorData),
     &kCodepointIteratorOperations},
    {"ServiceNotAvailableException", nullptr, kExceptionSize, kException},
    {"RegistryAccessErrorException", nullptr, kExceptionSize, kException},
    {"InvalidParentException", nullptr, kExceptionSize, kException},
    {"StackOverflowException", nullptr, kExceptionSize, kException},
    {"TypeMismatchException", nullptr, kExceptionSize, kException},
    {"KeyNotFoundException", nullptr, kExceptionSize, kException},
    {"EndException", nullptr, kExceptionSize, kException},
    {"ThreadAlreadyRunningException", nullptr, kExceptionSize, kException},
    {"UnsupportedFormatException", nullptr, kExceptionSize, kException},
    {"KeychainException", nullptr, kExceptionSize, kException},
    {"OLEException", nullptr, kExceptionSize, kException},
    {"OutOfMemoryException", nullptr, kExceptionSize, kException},
    {"IllegalLockingException", nullptr, kExceptionSize, kException},
    {"ThreadEndException", nullptr, kExceptionSize, kException},
    {"PlatformNotSupportedException", nullptr, kExceptionSize, kException},
    {"UnsupportedOperationException", nullptr, kExceptionSize, kException},
    {"Thread", nullptr, sizeof(ThreadData), &kThreadOperations, Events(gThreadEvents)},
    {"Semaphore", nullptr, sizeof(SemaphoreData), &kSemaphoreOperations},
    {"Mutex", nullptr, sizeof(MutexData), &kMutexOperations},
    {"CriticalSection", nullptr, sizeof(CriticalSectionData), &kCriticalSectionOperations},
    {"pelm.Core.Date", nullptr, sizeof(DateData), &kDateOperations},
    {"pelm.Core.DateInterval", nullptr, sizeof(DateIntervalData), &kDateIntervalOperations},
    {"pelm.Core.TimeZone", nullptr, sizeof(TimeZoneData), &kTimeZoneOperations},
    {"pelm.Core.Locale", nullptr, sizeof(LocaleData), &kLocaleOperations},
    {"Pelm.Core.Dictionary", nullptr, sizeof(DictionaryData), &kDictionaryOperations,
     Events(gDictionaryEvents)},
    {"Pelm.Core._DictionaryIterator", nullptr, sizeof(DictionaryIteratorData),
     &kDictionaryIteratorOperations},
    {"Pelm.Core.DictionaryEntry", nullptr, sizeof(DictionaryEntryData), &kDictionaryEntryOperations},
    {kError, nullptr, kErrorExceptionSize, kErrorException},
    {"pelm.Core.MemoryBlock", nullptr, sizeof(MemoryBlockData), &kMemoryBlockOperations},
    {"Pelm.Core.TextEncoding", nullptr, sizeof(TextEncodingData), &kTextEncodingOperations},
    {"pelm.Core.Timer", nullptr, sizeof(TimerData), &kTimerOperations, Events(gTimerEvents)},
    {"pelm.Core.WeakRef", nullptr, sizeof(WeakRefData), &kWeakRefOperations},
    {"JSONParseException", nullptr, kJsonParseExceptionSize, kException},
    {"Pelm.IO.BinaryStream", nullptr, sizeof(BinaryStreamData), &kBinaryStreamOperations},
    {"pelm.IO.FolderItem", nullptr, sizeof(PelmFolderItemData), &kPelmFolderItemOperations},
    {"Pelm.IO._FolderItemIterator", nullptr, sizeof(FolderItemIteratorData),
     &kFolderItemIteratorOperations},
    {"Pelm.IO.TextInputStream", nullptr, sizeof(TextInputStreamData), &kTextInputStreamOperations},
    {"Pelm.IO.TextOutputStream", nullptr, sizeof(TextOutputStreamData),
     &kTextOutputStreamOperations},
    {"Pelm.Net.SSLSettings", nullptr, sizeof(SSLSettingsData), &kSSLSettingsOperations},
    {"Pelm.Net.TCPSocket", nullptr, sizeof(TCPSocketObjectSink), &kTCPSocketOperations,
     Events(gSocketEvents)},
    {kLogic, nullptr, kExceptionSize, kException},
    {"Pelm.Core.IteratorException", kLogic, kExceptionSize, kException},
    {"Pelm.Core.UnsupportedOperationException", kLogic, kExceptionSize, kException},
    {"Pelm.Core.InvalidArgumentException", kLogic, kExceptionSize, kException},
    {"Pelm.Core.BadDataException", kLogic, kExceptionSize, kException},
    {"Pelm.IO.IOException", kError, kErrorExceptionSize, kErrorException},
    {"Pelm.Net.NetException", kError, kErrorExceptionSize, kErrorException},
    {"Pelm.Core.StackFrame", nullptr, sizeof(StackFrameData), &kStackFrameOperations},
    {"Pelm.Threading.IllegalLockingException", kLogic, kExceptionSize, kException},
};
constexpr uint32_t kRowCount = sizeof kRows / sizeof kRows[0];
static_assert(kRowCount == 53);

GlueDecl gStaticDescriptors[kRowCount];

}  // namespace

void LinkStaticDescriptors() {
  for (uint32_t i = 0; i < kRowCount; ++i) {
    const DescriptorRow& row = kRows[i];
    GlueDecl* super = row.super ? FindGlueDeclNamed(row.super) : nullptr;
    gStaticDescriptors[i] = GlueDecl{row.operations, super, row.dataSize, 4, row.name,
                                     row.events.pairs, row.events.count, nullptr, nullptr};
    LinkGlueDecl(&gStaticDescriptors[i]);
  }
}
