// Floating-point results through the exports, each called as compiled code
// calls it but with the stack aligned to 4 bytes and not to 8: every result is
// the one IEEE double arithmetic gives, and what comes back in st(0) is
// exactly that Double (or Single), with no wider bits left on it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "strings/classic/StringRecord.h"
#include "strings/functions/ClassicStringFunctions.h"
#include "strings/text/TextConversion.h"
#include "strings/text/TextValue.h"
#include "support/CaseName.h"
#include "support/VariantTestSupport.h"
#include "values/auto/Auto.h"
#include "values/auto/AutoConversions.h"
#include "values/date/ClassicDate.h"
#include "values/variant/VariantOperators.h"

// OffAlignedCall.S: calls `function` with `count` argument words, the stack
// at the call 4 bytes past a 16-byte boundary; eax:edx and st(0) come back as
// the function left them.
extern "C" {
uint64_t CallOffAligned(const void* function, uint32_t count, const uint32_t* words);
long double CallOffAlignedForReal(const void* function, uint32_t count, const uint32_t* words)
    __asm__("_CallOffAligned");
}

// Where a function finds its first argument: the stack pointer at the call.
extern "C" __attribute__((noinline)) uint32_t AddressOfFirstArgument(uint32_t first) {
  return uint32_t(reinterpret_cast<uintptr_t>(&first));
}

namespace {

// The argument words of a cdecl call, the first argument first.
template <typename... Args>
std::vector<uint32_t> WordsOf(Args... args) {
  std::vector<uint32_t> words;
  auto add = [&words](auto value) {
    static_assert(sizeof value % 4 == 0);
    uint32_t parts[sizeof value / 4];
    std::memcpy(parts, &value, sizeof value);
    words.insert(words.end(), std::begin(parts), std::end(parts));
  };
  (add(args), ...);
  return words;
}

template <typename... Args>
long double RealResult(const void* function, Args... args) {
  std::vector<uint32_t> words = WordsOf(args...);
  return CallOffAlignedForReal(function, uint32_t(words.size()), words.data());
}

template <typename Result, typename... Args>
Result WordResult(const void* function, Args... args) {
  std::vector<uint32_t> words = WordsOf(args...);
  uint64_t both = CallOffAligned(function, uint32_t(words.size()), words.data());
  Result result;
  std::memcpy(&result, &both, sizeof result);
  return result;
}

template <typename Fn>
const void* Code(Fn* function) {
  return reinterpret_cast<const void*>(function);
}

TEST(OffAlignedCall, PassesTheWordsOnAStackAlignedTo4AndNot8) {
  uint32_t at = WordResult<uint32_t>(Code(AddressOfFirstArgument), 7u);
  EXPECT_EQ(at % 8, 4u);
  EXPECT_EQ(at % 16, 4u);
}

constexpr int64_t kTwoTo53 = int64_t{1} << 53;

struct RealCase {
  const char* name;
  std::function<long double()> compute;
  long double expected;  // a Double or Single value, held whole
};

class DoubleArithmetic : public VariantTest, public testing::WithParamInterface<RealCase> {};

TEST_P(DoubleArithmetic, GivesTheIeeeResultAsExactlyADouble) {
  const RealCase& c = GetParam();
  long double result = c.compute();
  EXPECT_EQ(result, c.expected) << std::hexfloat << result << " instead of " << c.expected;
  EXPECT_EQ(Raised(), "");
}

// The Variant that `box` makes of `value`, as the caller's reference.
template <typename Value>
VariantRef Boxed(Variant (*box)(Value), Value value) {
  return VariantRef(WordResult<Variant>(Code(box), value));
}

long double Product(double a, double b) {
  VariantRef product(WordResult<Variant>(Code(VariantMultiply), Boxed(DoubleToVariant, a).get(),
                                         Boxed(DoubleToVariant, b).get()));
  return RealResult(Code(VariantToDouble), product.get());
}

long double Quotient(double a, double b) {
  VariantRef quotient(WordResult<Variant>(Code(VariantDivide), Boxed(DoubleToVariant, a).get(),
                                          Boxed(DoubleToVariant, b).get()));
  return RealResult(Code(VariantToDouble), quotient.get());
}

// A Date set to `seconds` since 1904 (milliseconds are kept) and read back.
long double DateSeconds(double seconds) {
  VariantRef date(NewDate());
  WordResult<uint32_t>(Code(dateTotalSecondsSetter), date.get(), int32_t{0}, seconds);
  return RealResult(Code(dateTotalSecondsGetter), date.get());
}

template <typename Result>
long double OfInt64Variant(Result (*convert)(Variant), int64_t value) {
  return RealResult(Code(convert), Boxed(Int64ToVariant, value).get());
}

template <typename Result>
long double OfInt64Auto(Result (*convert)(AutoWord), int64_t value) {
  AutoWord word = RuntimeCreateAutoFromInt64(value);
  long double result = RealResult(Code(convert), word);
  RuntimeUnlockAuto(word);
  return result;
}

// 2^60 + 2^36 + 1 lies just above the midpoint of two Singles; as a Double
// it is that midpoint, which a second rounding takes down to the even Single.
constexpr int64_t kAboveSingleMidpoint = (int64_t{1} << 60) + (int64_t{1} << 36) + 1;
constexpr float kNearestSingle = 0x1.000002p60f;

INSTANTIATE_TEST_SUITE_P(
    Table, DoubleArithmetic,
    testing::Values(
        // Each exact result lies just off a midpoint of two Doubles: rounded
        // first to 64 bits it lands on the midpoint, and the second rounding
        // takes the even neighbour instead of the nearer one.
        RealCase{"product of two decimal fractions", [] { return Product(0.01, 26.73); },
                 0.26730000000000004},
        RealCase{"product rounded once, not twice", [] { return Product(0.23, 23.09); }, 5.3106999999999998},
        RealCase{"quotient rounded once, not twice", [] { return Quotient(0.53, 13.9); }, 0.038129496402877695},
        // Seconds times ten million ticks, truncated: as a Double the product
        // is the whole number of ticks, wider it is just below.
        RealCase{"decimal seconds truncated to ticks", [] { return DateSeconds(0.009); }, 0.009},
        RealCase{"milliseconds of a recent date", [] { return DateSeconds(3800000000.001); }, 3800000000.001},
        // A 64-bit integer loaded onto the x87 stack is exact there.
        RealCase{"Int64 past 2^53 as a Double through a Variant",
                 [] { return OfInt64Variant(VariantToDouble, kTwoTo53 + 1); }, double(kTwoTo53)},
        RealCase{"Int64 past 2^53 as a Double through an Auto",
                 [] { return OfInt64Auto(RuntimeConvertAutoToDouble, kTwoTo53 + 1); }, double(kTwoTo53)},
        // Through a Double the value would be rounded twice.
        RealCase{"Int64 to Single through a Variant, rounded once",
                 [] { return OfInt64Variant(VariantToSingle, kAboveSingleMidpoint); }, kNearestSingle},
        RealCase{"Int64 to Single through an Auto, rounded once",
                 [] { return OfInt64Auto(RuntimeConvertAutoToSingle, kAboveSingleMidpoint); }, kNearestSingle}),
    CaseName());

class DoubleComparison : public VariantTest {};

TEST_F(DoubleComparison, ComparesAnInt64PastTwoTo53AsTheDoubleItBecomes) {
  VariantRef wide = Boxed(Int64ToVariant, kTwoTo53 + 1), twoTo53 = Boxed(DoubleToVariant, double(kTwoTo53));
  EXPECT_EQ(WordResult<int32_t>(Code(VariantCompare), twoTo53.get(), wide.get()), 0);
  EXPECT_EQ(WordResult<int32_t>(Code(VariantCompare), wide.get(), twoTo53.get()), 0);
}

// Searching ignoring case and turning UTF-16 into UTF-8 run loops over
// blocks of bytes, which a vectorising compiler would work in 128-bit
// registers and spill to the stack.
TEST(OffAlignedCall, RunsTheByteLoopsOfSearchAndConversion) {
  MORVstring source("Das Lied von der Glocke, Seite f\xC3\xBCnf", kEncodingUTF8), find("GLOCKE, SEITE", kEncodingUTF8);
  EXPECT_EQ(WordResult<int32_t>(Code(StringInStr), int32_t{1}, source.Record(), find.Record()), 18);
  Text text = Text::FromUtf8("Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln, 1234567890 abcdefghij");
  MORVstring utf8 = MORVstring::Adopt(WordResult<StringRecord*>(Code(RuntimeStringFromText), text.Buffer()));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(utf8.DataPtr()), utf8.ByteLength()),
            "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln, 1234567890 abcdefghij");
}

}  // namespace
