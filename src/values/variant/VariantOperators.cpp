#include "values/variant/VariantOperators.h"

#include <cmath>
#include <cwchar>

#include "core/exceptions/Raise.h"
#include "strings/functions/ClassicStringFunctions.h"
#include "strings/classic/StringDerivations.h"
#include "strings/text/TextValue.h"
#include "values/date/ClassicDate.h"
#include "values/numbers/RuntimeNumericFoundation.h"
#include "values/variant/VariantConversions.h"
#include "values/variant/VariantNumbers.h"

namespace {

enum class Arith { Add, Subtract, Multiply };

void RaiseTypeMismatch() { RaiseExceptionNamed("TypeMismatchException", 0, nullptr); }

int32_t CommonTypeOf(Variant a, Variant b) { return VariantCommonType(VarType(a), VarType(b)); }

bool IsStringKind(int32_t p) {
  return p == kVarString || (p >= kVarCString && p <= kVarCFStringRef);
}

template <typename T>
T Apply(Arith op, T a, T b) {
  switch (op) {
    case Arith::Add: return a + b;
    case Arith::Subtract: return a - b;
    default: return a * b;
  }
}

// Integers wrap: the arithmetic runs unsigned.
uint32_t Apply32(Arith op, uint32_t a, uint32_t b) { return Apply(op, a, b); }
int64_t Apply64(Arith op, int64_t a, int64_t b) {
  return static_cast<int64_t>(Apply(op, static_cast<uint64_t>(a), static_cast<uint64_t>(b)));
}

Variant Concatenate(Variant a, Variant b) {
  MORVstring left = MORVstring::Adopt(VariantToString(a));
  MORVstring right = MORVstring::Adopt(VariantToString(b));
  return StringToVariant(StringConcat(left, right).Record());
}

Variant CurrencyArith(Arith op, Variant a, Variant b) {
  int64_t x = VariantToCurrency(a), y = VariantToCurrency(b);
  if (op == Arith::Multiply) return CurrencyToVariant(RuntimeMulCurrency(x, y));
  return CurrencyToVariant(Apply64(op, x, y));
}

Variant Arithmetic(Arith op, Variant a, Variant b) {
  if (!a || !b) {
    RaiseNilObjectException();
    return nullptr;
  }
  int32_t p = CommonTypeOf(a, b);
  switch (p) {
    case kVarInt32:
    case kVarOSType:
      return Int32ToVariant(static_cast<int32_t>(Apply32(op, VariantToInt32(a), VariantToInt32(b))));
    case kVarInt64: return Int64ToVariant(Apply64(op, VariantToInt64(a), VariantToInt64(b)));
    case kVarSingle:
      return SingleToVariant(RoundedToSingle(Apply<double>(op, VariantToSingle(a), VariantToSingle(b))));
    case kVarCurrency: return CurrencyArith(op, a, b);
    case kVarPtr: return PtrToVariant(Apply32(op, VariantToUInt32(a), VariantToUInt32(b)));
    default: break;
  }
  if (op == Arith::Add && IsStringKind(p)) return Concatenate(a, b);
  if (op == Arith::Add && p != kVarDouble) {
    RaiseTypeMismatch();
    return nullptr;
  }
  return DoubleToVariant(RoundedToDouble(Apply(op, VariantToDouble(a), VariantToDouble(b))));
}

// Division by zero gives 0 and the smallest value by -1 gives itself, so
// integer division never traps.
int64_t Quotient64(int64_t a, int64_t b) {
  if (b == 0) return 0;
  if (b == -1) return static_cast<int64_t>(0 - static_cast<uint64_t>(a));
  return a / b;
}
int64_t Remainder64(int64_t a, int64_t b) { return b == 0 || b == -1 ? 0 : a % b; }

int32_t Low32(int64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

int32_t ModuloOperand(Variant v) {
  int32_t value = 0;
  if (v && !TryVariantToInt32(v, &value)) {
    RaiseTypeMismatch();
    return 0;
  }
  return value;
}

int32_t Sign(double difference) { return difference < 0 ? -1 : difference > 0 ? 1 : 0; }

template <typename T>
int32_t Order(T a, T b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

int32_t CompareStrings(Variant a, Variant b) {
  MORVstring left = MORVstring::Adopt(VariantToString(a));
  MORVstring right = MORVstring::Adopt(VariantToString(b));
  return RuntimeStringCompare(left.Record(), right.Record());
}

int32_t CompareTexts(Variant a, Variant b) {
  Text left = Text::Adopt(VariantToText(a));
  Text right = Text::Adopt(VariantToText(b));
  return TextCompareCore(left, right, false);
}

int32_t CompareDates(Variant a, Variant b) {
  RuntimeObject* left = VariantToDate(a);
  RuntimeObject* right = VariantToDate(b);
  int32_t order = DateCompare(left, right);
  RuntimeUnlockObject(left);
  RuntimeUnlockObject(right);
  return order;
}

int32_t Wrapped(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b); }

int32_t CompareByCommonType(int32_t p, Variant a, Variant b) {
  switch (p) {
    case kVarInt32: case kVarColor: case kVarOSType: case kVarPtr:
      return Order(VariantToInt32(a), VariantToInt32(b));
    case kVarInt64: return Order(VariantToInt64(a), VariantToInt64(b));
    case kVarCurrency: return Order(VariantToCurrency(a), VariantToCurrency(b));
    case kVarSingle: return Sign(RoundedToSingle(double{VariantToSingle(a)} - VariantToSingle(b)));
    case kVarDouble: return Sign(RoundedToDouble(VariantToDouble(a) - VariantToDouble(b)));
    case kVarDate: return CompareDates(a, b);
    case kVarText: return CompareTexts(a, b);
    case kVarBoolean: return int32_t{!VariantToBoolean(a)} - int32_t{!VariantToBoolean(b)};
    case kVarObject: return Wrapped(reinterpret_cast<uint32_t>(a), reinterpret_cast<uint32_t>(b));
    case kVarNil: return 0;
    default: break;
  }
  if (IsStringKind(p)) return CompareStrings(a, b);
  if (p == kVarWindowPtr || p == -1 || (p & kVarArrayFlag)) return Wrapped(VariantHash(a), VariantHash(b));
  RaiseTypeMismatch();
  return 0;
}

enum class Logic { And, Or, XOr };

bool LogicalAnswer(Logic op, Variant a, Variant b) {
  bool left = VariantToBoolean(a);
  if (op == Logic::And) return left && VariantToBoolean(b);
  if (op == Logic::Or) return left || VariantToBoolean(b);
  return left != VariantToBoolean(b);
}

template <typename T>
T Bitwise(Logic op, T a, T b) {
  return op == Logic::And ? (a & b) : op == Logic::Or ? (a | b) : (a ^ b);
}

Variant LogicalOperator(Logic op, Variant a, Variant b) {
  int32_t p = a && b ? CommonTypeOf(a, b) : kVarNil;
  if (p == kVarInt32) return Int32ToVariant(Bitwise(op, VariantToInt32(a), VariantToInt32(b)));
  if (p == kVarInt64) return Int64ToVariant(Bitwise(op, VariantToInt64(a), VariantToInt64(b)));
  return BooleanToVariant(LogicalAnswer(op, a, b));
}

}  // namespace

Variant VariantAdd(Variant a, Variant b) { return Arithmetic(Arith::Add, a, b); }
Variant VariantSubtract(Variant a, Variant b) { return Arithmetic(Arith::Subtract, a, b); }
Variant VariantMultiply(Variant a, Variant b) { return Arithmetic(Arith::Multiply, a, b); }

Variant VariantDivide(Variant a, Variant b) {
  if (!a || !b) {
    RaiseNilObjectException();
    return nullptr;
  }
  if (CommonTypeOf(a, b) == kVarCurrency)
    return CurrencyToVariant(RuntimeDivCurrency(VariantToCurrency(a), VariantToCurrency(b)));
  return DoubleToVariant(RoundedToDouble(VariantToDouble(a) / VariantToDouble(b)));
}

Variant VariantIntegerDivide(Variant a, Variant b) {
  if (!a || !b) {
    RaiseNilObjectException();
    return nullptr;
  }
  int32_t p = CommonTypeOf(a, b);
  if (p == kVarInt64 || p == kVarCurrency)
    return Int64ToVariant(Quotient64(VariantToInt64(a), VariantToInt64(b)));
  return Int32ToVariant(Low32(Quotient64(VariantToInt32(a), VariantToInt32(b))));
}

Variant VariantModulo(Variant a, Variant b) {
  if (a && b && CommonTypeOf(a, b) == kVarInt64)
    return Int64ToVariant(Remainder64(VariantToInt64(a), VariantToInt64(b)));
  int32_t x = ModuloOperand(a);
  int32_t y = ModuloOperand(b);
  return Int32ToVariant(Low32(Remainder64(x, y)));
}

Variant VariantPower(Variant a, Variant b) {
  if (!a || !b) {
    RaiseNilObjectException();
    return nullptr;
  }
  switch (CommonTypeOf(a, b)) {
    case kVarInt32:
    case kVarOSType:
      return Int32ToVariant(TruncateToInt32(std::pow(static_cast<double>(VariantToInt32(a)), static_cast<double>(VariantToInt32(b)))));
    case kVarInt64:
      return Int64ToVariant(TruncateToInt64Checked(
          std::pow(static_cast<double>(VariantToInt64(a)), static_cast<double>(VariantToInt64(b)))));
    case kVarSingle: return SingleToVariant(RoundedToSingle(std::pow(VariantToSingle(a), VariantToSingle(b))));
    case kVarDouble: return DoubleToVariant(std::pow(VariantToDouble(a), VariantToDouble(b)));
    case kVarPtr:
      return PtrToVariant(TruncateToLowWord(std::pow(static_cast<double>(VariantToUInt32(a)), static_cast<double>(VariantToUInt32(b)))));
    default:
      RaiseTypeMismatch();
      return nullptr;
  }
}

Variant VariantNegate(Variant value) {
  switch (VarType(value)) {
    case kVarInt32: return Int32ToVariant(static_cast<int32_t>(0u - static_cast<uint32_t>(VariantToInt32(value))));
    case kVarInt64: return Int64ToVariant(static_cast<int64_t>(0u - static_cast<uint64_t>(VariantToInt64(value))));
    case kVarSingle: return SingleToVariant(-VariantToSingle(value));
    case kVarCurrency: return CurrencyToVariant(static_cast<int64_t>(0u - static_cast<uint64_t>(VariantToCurrency(value))));
    case kVarPtr: RaiseTypeMismatch(); return nullptr;
    default: break;
  }
  double number = 0.0;
  if (value && !TryVariantToDouble(value, &number)) RaiseTypeMismatch(), number = 0.0;
  return DoubleToVariant(-number);
}

Variant VariantAnd(Variant a, Variant b) { return LogicalOperator(Logic::And, a, b); }
Variant VariantOr(Variant a, Variant b) { return LogicalOperator(Logic::Or, a, b); }
Variant VariantXOr(Variant a, Variant b) { return LogicalOperator(Logic::XOr, a, b); }

Variant VariantNot(Variant value) {
  switch (VarType(value)) {
    case kVarInt32: return Int32ToVariant(~VariantToInt32(value));
    case kVarInt64: return Int64ToVariant(~VariantToInt64(value));
    default: return BooleanToVariant(!VariantToBoolean(value));
  }
}

int32_t VariantCompare(Variant a, Variant b) {
  if (!a || !b) return int32_t{!a} - int32_t{!b};
  return CompareByCommonType(CommonTypeOf(a, b), a, b);
}

bool VariantEqual(Variant a, Variant b) { return VariantCompare(a, b) == 0; }

Variant VariantAddRight(Variant x, Variant y) { return VariantAdd(y, x); }
Variant VariantSubtractRight(Variant x, Variant y) { return VariantSubtract(y, x); }
Variant VariantDivideRight(Variant x, Variant y) { return VariantDivide(y, x); }
Variant VariantIntegerDivideRight(Variant x, Variant y) { return VariantIntegerDivide(y, x); }
Variant VariantModuloRight(Variant x, Variant y) { return VariantModulo(y, x); }
Variant VariantPowerRight(Variant x, Variant y) { return VariantPower(y, x); }

bool StringEqualsWideNoCase(StringRecord* s, const uint16_t* text) {
  static const wchar_t kEmpty[1] = {0};
  MORVstring utf16 = StringToUtf16(MORVstring(s));
  auto* units = utf16.IsEmpty() ? kEmpty : reinterpret_cast<const wchar_t*>(utf16.Utf16Ptr());
  return _wcsicmp(units, text ? reinterpret_cast<const wchar_t*>(text) : kEmpty) == 0;
}
