/*
 * Checks runtime functions that are called by their C names: classifying number text, reading and
 * writing memory by width, writing variants as digits, and giving colours. The last test feeds
 * single clicks to a tracker prepared with an earlier one. Most expected values are fixed, but the
 * system colours are read at run time, so the test holds under any colour scheme.
 */
#include <gtest/gtest.h>

#include <string>

#include <windows.h>

#include "app/globals/TypeOfNumeric.h"
#include "app/standard/DoubleClickTracker.h"
#include "support/VariantTestSupport.h"

extern "C" {
// C linkage does not encode the parameters, so the linker would not notice a declaration here that
// differs from its definition.
int32_t RuntimeTypeOfNumeric(StringRecord* text);
int32_t shortGetter(uint8_t* base, int32_t offset);
void shortSetter(uint8_t* base, int32_t offset, int32_t value);
int32_t byteGetter(uint8_t* base, int32_t offset);
void stringSetter(uint8_t* base, int32_t offset, StringRecord* value);
StringRecord* stringGetter(uint8_t* base, int32_t offset);
StringRecord* RuntimeHexVariant(Variant value);
StringRecord* RuntimeBinVariant(Variant value);
StringRecord* RuntimeOctVariant(Variant value);
uint32_t getFillColor();
uint32_t getHilightColor();
uint32_t getLightTingeColor();
uint32_t getDarkTingeColor();
}

namespace {

TEST(GlobalFunctions, NumericLiteralsAreClassified) {
  struct Case {
    const char* text;
    // 0 is no number, 1 an integer and 2 a real. An integer past 2147483647 becomes a real, and a
    // leading sign or a trailing space makes the text no number.
    int32_t kind;
  } cases[] = {
      {"123", 1},   {"1.5", 2},   {"1e3", 2},   {"2147483648", 2}, {"2147483647", 1}, {"-1", 0},
      {".", 0},     {"12a", 0},   {"&hFF", 1},  {"&h", 1},         {"&HfF", 1},       {"&o8", 0},
      {"&b102", 0}, {"&b101", 1}, {"&x1", 0},   {"1e", 2},         {"1e+", 2},        {"1e-2", 2},
      {".5", 2},    {"", 0},      {"1 ", 0},
  };
  for (const Case& c : cases) {
    MORVstring text(c.text, kEncodingASCII);
    EXPECT_EQ(RuntimeTypeOfNumeric(text.Record()), c.kind) << c.text;
  }
  EXPECT_EQ(RuntimeTypeOfNumeric(nullptr), 0);
}

TEST(GlobalFunctions, TypedAccessStoresTheWidthItNames) {
  uint8_t block[16] = {};
  // Only the low 16 bits are kept: 70000 - 65536 = 4464. The odd offset shows that no alignment is
  // needed.
  shortSetter(block, 3, 70000);
  EXPECT_EQ(shortGetter(block, 3), 4464);
  shortSetter(block, 3, 40000);
  EXPECT_EQ(shortGetter(block, 3), 40000 - 65536) << "read back sign-extended";
  block[9] = 0xFF;
  EXPECT_EQ(byteGetter(block, 9), -1);
  EXPECT_EQ(stringGetter(nullptr, 0), nullptr) << "a zero address reads nil";
}

TEST(GlobalFunctions, StoringTheStringAlreadyHeldKeepsIt) {
  // Detach leaves the slot with the only reference. A setter that released the old string before
  // retaining the new one would destroy it here.
  StringRecord* slot[1] = {MORVstring("kept", kEncodingASCII).Detach()};
  auto* base = reinterpret_cast<uint8_t*>(slot);
  stringSetter(base, 0, slot[0]);
  ASSERT_EQ(RecordLength(slot[0]), 4u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(RecordText(slot[0])), 4), "kept");
  stringSetter(base, 0, nullptr);
  EXPECT_EQ(slot[0], nullptr);
}

class VariantDigits : public VariantTest {};

TEST_F(VariantDigits, FollowTheValuesWidth) {
  // The same -1 gives 8 digits from 32 bits and 16 from 64, while a double gives none at all.
  VariantRef integer(Int32ToVariant(-1)), wide(Int64ToVariant(-1)), real(DoubleToVariant(1.5));
  EXPECT_EQ(TextOf(RuntimeHexVariant(integer.get())), "FFFFFFFF");
  EXPECT_EQ(TextOf(RuntimeHexVariant(wide.get())), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(TextOf(RuntimeHexVariant(real.get())), "");
  VariantRef five(Int32ToVariant(5)), text = StringVariant("8");
  EXPECT_EQ(TextOf(RuntimeBinVariant(five.get())), "101");
  EXPECT_EQ(TextOf(RuntimeOctVariant(text.get())), "10");
  VariantRef word = StringVariant("word");
  EXPECT_EQ(TextOf(RuntimeHexVariant(word.get())), "0") << "a String reads as its number";
}

TEST(GlobalFunctions, ColoursAreRedGreenBlue) {
  // A COLORREF has red in its lowest byte; this moves red to the top, so the value reads as
  // 0xRRGGBB.
  auto swapped = [](COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); };
  EXPECT_EQ(getFillColor(), static_cast<uint32_t>(swapped(GetSysColor(COLOR_BTNFACE))));
  EXPECT_EQ(getHilightColor(), static_cast<uint32_t>(swapped(GetSysColor(COLOR_HIGHLIGHT))));
  EXPECT_EQ(getLightTingeColor(), 0xFFFFFFu);
  EXPECT_EQ(getDarkTingeColor(), 0xAAAAAAu);
}

TEST(DoubleClicks, SameCodeCloseInTimeAndPlace) {
  struct Case {
    const char* name;
    int32_t x, y, code, now;
    bool contextual;
    bool isDouble;
  } cases[] = {
      {"second click 10 ticks later", 12, 11, 1, 110, false, true},
      {"another code", 12, 11, 2, 110, false, false},
      {"after the double-click time", 12, 11, 1, 130, false, false},
      {"too far across", 20, 11, 1, 110, false, false},
      {"contextual after a plain click", 12, 11, 1, 110, true, false},
  };
  for (const Case& c : cases) {
    // The earlier click was at (10, 10) at time 100 with code 1, and may be missed by 4 each way.
    // With a limit of 30, time 110 is near enough, but 130 is exactly 30 later and already too
    // late.
    DoubleClickTracker tracker = {10, 10, 0, 0, 100, 1, 4, 4};
    UpdateDoubleClickTrackerAt(&tracker, c.x, c.y, c.code, c.now, 30, c.contextual);
    EXPECT_EQ(tracker.isDouble != 0, c.isDouble) << c.name;
    // Time and code are taken over even when the click is no double, so the next click is measured
    // from this one.
    EXPECT_EQ(tracker.time, c.now);
    EXPECT_EQ(tracker.code, c.code);
  }
}

}  // namespace
