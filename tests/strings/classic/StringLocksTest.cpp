/*
 * Checks the C, Pascal and wide forms of strings, whose buffers are counted by address. A
 * conversion gives a buffer with one holder; a lock adds one, an unlock takes one away and the
 * last unlock frees the buffer, while a swap locks its first argument and unlocks its second.
 * Unlocking a static empty text, null or an address no longer known does nothing, so callers can
 * unlock without a test. The later tests cover the way back from native forms and the packing of
 * four bytes into a type code.
 */
#include "strings/classic/StringLocks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "strings/StringTestSupport.h"
#include "support/Framework.h"

namespace {

using namespace std::string_literals;

// The lock maps live in the DLL: drive them as compiled code does.
template <typename Fn>
Fn Get(const char* name) {
  Fn fn = Framework::Export<Fn>(name);
  EXPECT_NE(fn, nullptr) << name;
  return fn;
}

using ToCString = const char* (*)(StringRecord*);
using ToPString = const uint8_t* (*)(StringRecord*);
using ToWString = const uint16_t* (*)(StringRecord*);
using CLock = void (*)(const char*);
using PLock = void (*)(const uint8_t*);
using WLock = void (*)(const uint16_t*);
using WSwap = void (*)(const uint16_t*, const uint16_t*);

TEST(StringLocks, CStringIsACopyFreedByItsLastUnlock) {
  MORVstring s = Str("abc", kEncodingUTF8);
  const char* c = Get<ToCString>("StringToCString")(s.Record());
  EXPECT_STREQ(c, "abc");
  EXPECT_NE(c, reinterpret_cast<const char*>(s.DataPtr()));
  Get<CLock>("RuntimeLockCString")(c);
  Get<CLock>("RuntimeUnlockCString")(c);
  EXPECT_STREQ(c, "abc");  // one holder left
  Get<CLock>("RuntimeUnlockCString")(c);
  Get<CLock>("RuntimeUnlockCString")(c);  // no longer known: nothing happens
}

TEST(StringLocks, EmptyStringsGiveStaticTextsThatLocksIgnore) {
  const char* c = Get<ToCString>("StringToCString")(nullptr);
  EXPECT_STREQ(c, "");
  Get<CLock>("RuntimeUnlockCString")(c);
  Get<CLock>("RuntimeUnlockCString")(nullptr);
  EXPECT_EQ(Get<ToPString>("StringToPString")(nullptr)[0], 0);
  const uint16_t* w = Get<ToWString>("StringToWString")(nullptr);
  EXPECT_EQ(w[0], 0);
  Get<WLock>("UnlockWString")(w);
}

TEST(StringLocks, PascalStringsAreCutAt255Bytes) {
  MORVstring longText = Str(std::string(300, 'x'), kEncodingASCII);
  const uint8_t* p = Get<ToPString>("StringToPString")(longText.Record());
  // The length has to fit in one byte, so 300 bytes are cut to 255; with the length at index 0,
  // the last text byte is at index 255.
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[255], 'x');
  Get<PLock>("RuntimeUnlockPString")(p);
  MORVstring abc = Str("abc", kEncodingASCII);
  p = Get<ToPString>("StringToPString")(abc.Record());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(p), 4), "\x03" "abc");
  using PSwap = void (*)(const uint8_t*, const uint8_t*);
  // Converting the same string again gives a second buffer with its own count, which lets the swap
  // free p and leave this one alive.
  const uint8_t* held = Get<ToPString>("StringToPString")(abc.Record());
  Get<PSwap>("RuntimeSwapPStringLocks")(held, p);  // p freed, held counted twice
  Get<PLock>("RuntimeUnlockPString")(held);
  EXPECT_EQ(held[0], 3);
  Get<PLock>("RuntimeUnlockPString")(held);
}

TEST(StringLocks, WideStringsConvertAndCountHolders) {
  MORVstring e = Str("\xC3\xA9!", kEncodingUTF8);
  const uint16_t* w = Get<ToWString>("StringToWString")(e.Record());
  // The bytes C3 A9 21 become the two units E9 and 21, closed by a zero unit.
  EXPECT_EQ(w[0], 0xE9);
  EXPECT_EQ(w[1], '!');
  EXPECT_EQ(w[2], 0);
  Get<WLock>("LockWString")(w);
  // There are two holders here, and swapping a buffer with itself must leave two, so that the next
  // unlock leaves one and w can still be read.
  Get<WSwap>("SwapWStringLocks")(w, w);  // count unchanged
  Get<WLock>("UnlockWString")(w);
  EXPECT_EQ(w[0], 0xE9);  // still held once
  Get<WLock>("UnlockWString")(w);
}

TEST(StringLocks, SwapLocksTheNewBufferAndUnlocksTheOld) {
  MORVstring a = Str("a", kEncodingASCII), b = Str("b", kEncodingASCII);
  const char* ca = Get<ToCString>("StringToCString")(a.Record());
  const char* cb = Get<ToCString>("StringToCString")(b.Record());
  using CSwap = void (*)(const char*, const char*);
  Get<CSwap>("RuntimeSwapCStringLocks")(cb, ca);  // ca freed, cb held twice
  Get<CLock>("RuntimeUnlockCString")(cb);
  EXPECT_STREQ(cb, "b");
  Get<CLock>("RuntimeUnlockCString")(cb);
}

TEST(StringLocks, NativeFormsBackToStrings) {
  using FromC = StringRecord* (*)(const char*);
  using FromP = StringRecord* (*)(const uint8_t*);
  using FromW = StringRecord* (*)(const uint16_t*);
  using FromOS = StringRecord* (*)(uint32_t);
  MORVstring c = Owned(Get<FromC>("StringFromCString")("hi"));
  EXPECT_EQ(Bytes(c), "hi");
  EXPECT_EQ(c.Encoding(), kEncodingASCII);
  EXPECT_EQ(Get<FromC>("StringFromCString")(nullptr), nullptr);
  // The leading 2 ends the text, so the X behind it is not read.
  const uint8_t pascalText[] = {2, 'o', 'k', 'X'};
  EXPECT_EQ(Bytes(Owned(Get<FromP>("StringFromPString")(pascalText))), "ok");
  // Reading stops at the zero unit: two units give 4 bytes and 'z' is left out.
  const uint16_t wide[] = {0xE9, 'a', 0, 'z'};
  MORVstring w = Owned(Get<FromW>("StringFromWString")(wide));
  EXPECT_EQ(Bytes(w), "\xE9\0a\0"s);
  EXPECT_EQ(w.Encoding(), kEncodingUTF16);
  // The code is unpacked from its high byte down, and its zero bytes stay in the string.
  MORVstring os = Owned(Get<FromOS>("StringFromOSType")(0x54450000));
  EXPECT_EQ(Bytes(os), "TE\0\0"s);
  EXPECT_EQ(os.Encoding(), kEncodingMacRoman);
}

TEST(StringLocks, OSTypes) {
  using ToOS = uint32_t (*)(StringRecord*);
  auto toOS = Get<ToOS>("StringToOSType");
  EXPECT_EQ(toOS(Str("TEXT", kEncodingASCII).Record()), 0x54455854u);
  // The first character goes into the high byte and missing ones are zero: "ab" gives 61 62 00 00.
  // A null string, or one whose encoding has no code page, gives four question marks, 3F each.
  EXPECT_EQ(toOS(Str("ab", kEncodingUTF8).Record()), 0x61620000u);
  EXPECT_EQ(toOS(nullptr), 0x3F3F3F3Fu);
  EXPECT_EQ(toOS(Str("x", 0x0009).Record()), 0x3F3F3F3Fu);  // no code page
}

TEST(StringLocks, RegisteredBuffersAreFreedByUnlock) {
  // Registering hands the malloc buffer over with one holder, so the unlock frees it. Null is
  // answered with an empty text that can be unlocked the same way.
  char* own = RegisterCStringLock(static_cast<char*>(std::malloc(4)));
  RuntimeUnlockCString(own);
  char* empty = RegisterCStringLock(nullptr);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty[0], 0);
  RuntimeUnlockCString(empty);
}

}  // namespace
