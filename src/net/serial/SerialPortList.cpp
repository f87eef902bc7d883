/*
 * Keeps one process-wide list of COM port numbers and turns its entries into SerialPort objects.
 * getSerialPortCount rebuilds the list; getSerialPort reads it and builds it only when that has
 * not happened yet. The numbers come from the system's device names or, when those cannot be had,
 * from probing the ports' default configurations. For an object the device is opened without
 * access rights, asked for its speed and closed again, so no handle stays behind.
 */
#include <windows.h>

#include <cstring>
#include <initializer_list>

#include "core/containers/SimpleVector.h"
#include "core/events/SharedAccessors.h"
#include "core/exceptions/Raise.h"
#include "net/serial/CommFunctions.h"
#include "net/serial/SerialDriver.h"
#include "net/serial/SerialExports.h"
#include "net/serial/SerialPortNames.h"
#include "net/serial/SerialSettings.h"
#include "strings/encodings/EncodingConversion.h"

// The machine's serial ports by number, and SerialPort objects describing them.
namespace {

constexpr DWORD kFirstListSize = 4096;
constexpr DWORD kListSizeLimit = 0x40000000;
constexpr int32_t kHighestPort = 255;
constexpr DWORD kCommConfigSize = 52;

struct PortList {
  SimpleVector<int32_t> numbers;
  // Kept apart from the count: a machine without ports has an empty list that is still made, which
  // spares getSerialPort a new scan.
  bool made = false;
};

PortList& Ports() {
  static PortList list;
  return list;
}

void AddPort(void* list, int32_t number) { static_cast<PortList*>(list)->numbers.Append(number); }

bool OnNtFamily() {
  OSVERSIONINFOEXW version = {};
  version.dwOSVersionInfoSize = sizeof version;
  version.dwPlatformId = VER_PLATFORM_WIN32_NT;
  return VerifyVersionInfoW(&version, VER_PLATFORMID,
                            VerSetConditionMask(0, VER_PLATFORMID, VER_EQUAL));
}

// The names of every device; the buffer doubles while it is too small.
bool ListByDosDevices(PortList& list) {
  if (!OnNtFamily()) {
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    return false;
  }
  HANDLE heap = GetProcessHeap();
  // Sizes run 4096, 8192 and so on to 0x40000000; the next doubling, 0x80000000, still fits a
  // DWORD and ends the loop instead of wrapping to 0.
  for (DWORD size = kFirstListSize; size <= kListSizeLimit; size *= 2) {
    auto* buffer = static_cast<char*>(HeapAlloc(heap, 0, size));
    if (!buffer) {
      SetLastError(ERROR_OUTOFMEMORY);
      return false;
    }
    DWORD length = Comm().QueryDosDeviceA(nullptr, buffer, size);
    // Read before the scan and HeapFree, which could replace the thread's last error.
    DWORD error = GetLastError();
    if (length) ForEachComPortOfList(buffer, length < size ? length : size, AddPort, &list);
    HeapFree(heap, 0, buffer);
    if (length) return true;
    if (error != ERROR_INSUFFICIENT_BUFFER) return false;
  }
  return false;
}

void ListByDefaultConfigs(PortList& list) {
  for (int32_t number = 1; number <= kHighestPort; ++number) {
    MORVstring name = ComPortName(number);
    COMMCONFIG config[2] = {};
    // Set again for each port, because the call writes a size back through this pointer.
    DWORD size = kCommConfigSize;
    if (Comm().GetDefaultCommConfigA(reinterpret_cast<const char*>(name.DataPtr()), config, &size))
      list.numbers.Append(number);
  }
}

void RefreshPorts() {
  PortList& list = Ports();
  list.numbers = SimpleVector<int32_t>();
  if (!ListByDosDevices(list)) {
    list.numbers = SimpleVector<int32_t>();
    ListByDefaultConfigs(list);
  }
  list.made = true;
}

// The device's rated speed, or that of a zeroed record when the device does
// not answer (a handle opened without access rights may not).
int32_t SpeedOf(HANDLE device) {
  COMMPROP properties = {};
  // A zero dwMaxBaud matches no table row, so such a device is given 230400.
  if (!Comm().GetCommProperties(device, &properties)) properties = {};
  return SpeedOfMaxBaud(properties.dwMaxBaud);
}

// Opened without access rights, to see that it is there.
HANDLE OpenForQuery(const char* path) {
  return Comm().CreateFileA(path, 0, 0, nullptr, OPEN_EXISTING, 0, nullptr);
}

RuntimeObject* NewSerialPort(const MORVstring& name, const MORVstring& driver, HANDLE device) {
  RuntimeObject* port = ClassRefNewObject(SerialPortClassRef());
  SerialPortFields* f = SerialPortFieldsOf(port);
  if (!f) return nullptr;
  // Each field holds its own reference, even where two share a text, because SerialPortDestructor
  // releases the three separately.
  f->name = name.RetainGet();
  f->inputDriverName = driver.RetainGet();
  f->outputDriverName = driver.RetainGet();
  if (device != INVALID_HANDLE_VALUE) f->ratedSpeed = f->maximumSpeed = SpeedOf(device);
  return port;
}

}  // namespace

// Rescans on each call, while getSerialPort does not, so indexes keep their meaning between two
// counts.
QV_EXPORT int32_t getSerialPortCount() {
  RefreshPorts();
  return static_cast<int32_t>(Ports().numbers.Count());
}

QV_EXPORT RuntimeObject* getSerialPort(int32_t, int32_t index) {
  PortList& list = Ports();
  if (!list.made) RefreshPorts();
  if (index < 0 || static_cast<uint32_t>(index) >= list.numbers.Count()) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  MORVstring name = ComPortName(list.numbers[static_cast<uint32_t>(index)]);
  MORVstring path = WithDevicePrefix(name);
  HANDLE device = OpenForQuery(reinterpret_cast<const char*>(path.DataPtr()));
  // Only a device that is gone raises here. Another failure, such as a port in use, still gives an
  // object, whose speeds are then not set.
  if (device == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) {
    RaiseOutOfBoundsException();
    return nullptr;
  }
  RuntimeObject* port = NewSerialPort(name, path, device);
  if (device != INVALID_HANDLE_VALUE) Comm().CloseHandle(device);
  return port;
}

// Works from the given path without the list. A failed open of any kind gives nil, not an
// exception, and the prefixed path serves as both name and driver.
QV_EXPORT RuntimeObject* getSerialPortByPath(StringRecord* text) {
  if (!text) return nullptr;
  MORVstring path = WithDevicePrefix(ConvertStringEncoding(kEncodingASCII, MORVstring(text)));
  HANDLE device = OpenForQuery(reinterpret_cast<const char*>(path.DataPtr()));
  if (device == INVALID_HANDLE_VALUE) return nullptr;
  RuntimeObject* port = NewSerialPort(path, path, device);
  Comm().CloseHandle(device);
  return port;
}

QV_EXPORT int32_t SerialPortRatedSpeedGetter(RuntimeObject* port) {
  return IntegerGetter<FieldsAfterHeader, offsetof(SerialPortFields, ratedSpeed)>(port);
}

QV_EXPORT void SerialPortDestructor(RuntimeObject* port) {
  SerialPortFields* f = SerialPortFieldsOf(port);
  if (!f) return;
  for (StringRecord** text : {&f->name, &f->inputDriverName, &f->outputDriverName}) {
    StringRelease(*text);
    *text = nullptr;
  }
}
