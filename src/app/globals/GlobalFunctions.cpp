/*
 * Exports small runtime functions: clocks, system colours, shared objects, number and hex text,
 * and numeric casts. The three radix exports funnel a Variant through one helper that differs only
 * in the digit function passed in, and the exports that read a system colour share one conversion
 * to the framework's byte order. Functions that answer text detach the record from its wrapper, so
 * the caller takes over that reference.
 */
#include <windows.h>
#include <shellapi.h>

#include <cstdint>

#include "app/AppState.h"
#include "app/loop/MainLoop.h"
#include "app/globals/TypeOfNumeric.h"
#include "core/Export.h"
#include "core/exceptions/Raise.h"
#include "core/objects/ClassRef.h"
#include "strings/classic/StringDerivations.h"
#include "strings/numbers/RadixStrings.h"
#include "values/variant/VariantBoxes.h"
#include "values/variant/VariantConversions.h"

namespace {

// Goes to a digit function with a bare pointer, so it must agree with the integer pointed at: 4
// with an int32_t, 6 with an int64_t.
constexpr int32_t kWidth32 = 4;
constexpr int32_t kWidth64 = 6;

ClassRef& SystemClass() {
  static ClassRef ref{MORVstring("_SystemClass", kEncodingASCII)};
  return ref;
}

// The framework's colours are 0x00RRGGBB; the system's are 0x00BBGGRR.
uint32_t SystemColor(int index) {
  COLORREF color = GetSysColor(index);
  // A system colour of 0x00332211 has red 0x11, green 0x22 and blue 0x33, and comes out as
  // 0x112233.
  return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

using RadixDigits = MORVstring (*)(const void* value, int32_t typeCode);

// The digits of an integer Variant's bits; nothing for the other types.
StringRecord* VariantDigits(Variant value, RadixDigits digits) {
  int32_t type = VarType(value);
  // A 32-bit value keeps its own width; widening it first would sign-extend a negative number to
  // 64 bits.
  if (type == kVarInt32) {
    int32_t number = VariantToInt32(value);
    return digits(&number, kWidth32).Detach();
  }
  if (type != kVarInt64 && type != kVarString) return nullptr;
  int64_t number = 0;
  if (!TryVariantToInt64(value, &number)) {
    RaiseExceptionNamed("TypeMismatchException", 0, nullptr);
    // Should control come back from the raise, the digits are those of 0 and not of whatever the
    // failed conversion left.
    number = 0;
  }
  return digits(&number, kWidth64).Detach();
}

}  // namespace

// Milliseconds become sixtieths of a second: 1000 ms give 60 ticks. The largest 32-bit count gives
// about 257.7 million, which fits an int32_t; the result drops back to 0 when the system's count
// wraps after about 49.7 days.
QV_EXPORT int32_t RuntimeTicks() { return static_cast<int32_t>(static_cast<double>(GetTickCount()) * 0.06); }

QV_EXPORT double RuntimeMicroseconds() {
  static LARGE_INTEGER frequency = {};
  if (frequency.QuadPart == 0) QueryPerformanceFrequency(&frequency);
  LARGE_INTEGER now = {};
  QueryPerformanceCounter(&now);
  // A count of 25,000,000 at 10,000,000 per second is 2.5 seconds, so 2,500,000. A frequency of 0
  // would mean a division by zero and answers 0.
  return frequency.QuadPart ? static_cast<double>(now.QuadPart) / frequency.QuadPart * 1e6 : 0;
}

QV_EXPORT void RuntimeBeep() { MessageBeep(0); }

QV_EXPORT bool getUserCancelled() {
  if (!(GetAsyncKeyState(VK_ESCAPE) & 0x8000)) return false;
  MSG message;
  // Takes at most one waiting keyboard message off this thread's queue; it is not dispatched.
  PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE);
  return true;
}

QV_EXPORT RuntimeObject* getAppObject() {
  RuntimeObject* app = ApplicationObject();
  RuntimeLockObject(app);
  return app;
}

QV_EXPORT RuntimeObject* getSystemObject() {
  static RuntimeObject* system = nullptr;
  // Made on the first call and kept for the later ones; the lock below is taken anew for each
  // caller.
  if (!system) system = ClassRefNewObject(&SystemClass());
  RuntimeLockObject(system);
  return system;
}

QV_EXPORT bool IsCMMClick() { return ContextualClick(); }

QV_EXPORT void GlobalShowURL(StringRecord* url) {
  MORVstring wide = StringToUtf16(MORVstring(url));
  if (wide.IsEmpty()) return;
  ShellExecuteW(nullptr, L"open", reinterpret_cast<const wchar_t*>(wide.Utf16Ptr()), nullptr, nullptr,
                SW_SHOWNORMAL);
}

QV_EXPORT StringRecord* RuntimeBinVariant(Variant value) { return VariantDigits(value, BinOfTypedInteger); }
QV_EXPORT StringRecord* RuntimeHexVariant(Variant value) { return VariantDigits(value, HexOfTypedInteger); }
QV_EXPORT StringRecord* RuntimeOctVariant(Variant value) { return VariantDigits(value, OctOfTypedInteger); }

QV_EXPORT uint32_t getFrameColor() { return SystemColor(COLOR_WINDOWFRAME); }
QV_EXPORT uint32_t getFillColor() { return SystemColor(COLOR_BTNFACE); }
QV_EXPORT uint32_t getTextColor() { return SystemColor(COLOR_BTNTEXT); }
QV_EXPORT uint32_t getLightBevelColor() { return SystemColor(COLOR_BTNHIGHLIGHT); }
QV_EXPORT uint32_t getDarkBevelColor() { return SystemColor(COLOR_BTNSHADOW); }
QV_EXPORT uint32_t GetDisabledTextColor() { return SystemColor(COLOR_GRAYTEXT); }
QV_EXPORT uint32_t getHilightColor() { return SystemColor(COLOR_HIGHLIGHT); }
QV_EXPORT uint32_t getLightTingeColor() { return 0xFFFFFF; }
QV_EXPORT uint32_t getDarkTingeColor() { return 0xAAAAAA; }

QV_EXPORT int32_t RuntimeTypeOfNumeric(StringRecord* text) {
  return TypeOfNumericLiteral(RecordText(text), RecordLength(text));
}

QV_EXPORT StringRecord* RuntimeEncodeHex(StringRecord* text, bool spaces) {
  return EncodeHexBytes(spaces, MORVstring(text)).Detach();
}

QV_EXPORT StringRecord* RuntimeDecodeHex(StringRecord* text) { return DecodeHexBytes(MORVstring(text)).Detach(); }

QV_EXPORT void RuntimeNilObject() { RaiseNilObjectException(); }

// Toward zero; NaN and values outside the range give 0x80000000, as the
// processor's own truncation does.
QV_EXPORT int32_t RuntimeCvtReal64ToSInt32(double value) {
  // The bounds lie one beyond the int32_t range because the cast drops the fraction: -2147483648.9
  // still gives -2147483648. The test comes before the cast, which is undefined for values that do
  // not fit.
  return value > -2147483649.0 && value < 2147483648.0 ? static_cast<int32_t>(value) : INT32_MIN;
}
// A double holds every float exactly, so the widening changes no result.
QV_EXPORT int32_t RuntimeCvtReal32ToSInt32(float value) { return RuntimeCvtReal64ToSInt32(value); }
QV_EXPORT double RuntimeCvtSInt32ToReal64(int32_t value) { return value; }
