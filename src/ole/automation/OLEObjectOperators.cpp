#include "ole/automation/OLEObjectOperators.h"

#include "ole/OLEClassRefs.h"
#include "ole/automation/AutomationCalls.h"
#include "ole/automation/MemberCall.h"
#include "strings/classic/StringDerivations.h"
#include "values/variant/VariantOperators.h"

namespace {

// One trailing "_" lets compiled code reach members named like reserved words.
StringRecord* TrimmedName(StringRecord* name, MORVstring* keep) {
  MORVstring text(name);
  if (StringRightBytes(text, 1).EqualsCStringNoCase("_"))
    text = StringLeftBytes(text, static_cast<int32_t>(text.ByteLength()) - 1);
  *keep = text;
  return keep->Record();
}

// The server object a lookup returned, or a new OLEObject standing for the
// plain value, which it takes over.
RuntimeObject* LookupResult(Variant value) {
  if (!value || OLEObjectFieldsOf(value)) return value;
  RuntimeObject* holder = ClassRefNewObject(OLEObjectClassRef());
  OLEObjectFields* fields = OLEObjectFieldsOf(holder);
  if (!fields) {
    RuntimeUnlockObject(holder);
    RuntimeUnlockObject(value);
    return nullptr;
  }
  fields->holdsValue = 1;
  fields->heldValue = value;
  return holder;
}

// The value an object stands for in the operators, borrowed; nil raises.
Variant Held(RuntimeObject* object) {
  OLEObjectFields* fields = OLEObjectFieldsOf(object);
  if (!fields) {
    RaiseNilObjectException();
    return nullptr;
  }
  return fields->holdsValue ? fields->heldValue : nullptr;
}

template <Variant (*Operator)(Variant, Variant)>
Variant Left(RuntimeObject* object, Variant other) {
  uint32_t raises = RaiseSerial();
  Variant held = Held(object);
  return RaiseSerial() == raises ? Operator(held, other) : nullptr;
}

template <Variant (*Operator)(Variant, Variant)>
Variant Right(RuntimeObject* object, Variant other) {
  uint32_t raises = RaiseSerial();
  Variant held = Held(object);
  return RaiseSerial() == raises ? Operator(other, held) : nullptr;
}

template <Variant (*Operator)(Variant)>
Variant Unary(RuntimeObject* object) {
  uint32_t raises = RaiseSerial();
  Variant held = Held(object);
  return RaiseSerial() == raises ? Operator(held) : nullptr;
}

}  // namespace

RuntimeObject* OLEObjectOperatorLookup(RuntimeObject* object, StringRecord* name, ArrayObject* params) {
  MORVstring trimmed;
  MemberCall call(object, TrimmedName(name, &trimmed));
  if (!call.Record()) return nullptr;
  return LookupResult(automation::CallWithArguments(call.Record(), call.Name(), params, true, true));
}

void OLEObjectNoReturnOperatorLookup(RuntimeObject* object, StringRecord* name, ArrayObject* params) {
  MORVstring trimmed;
  MemberCall call(object, TrimmedName(name, &trimmed));
  if (call.Record()) automation::CallWithArguments(call.Record(), call.Name(), params, true, false);
}

void OLEObjectOperatorLookupSetterWithParameters(RuntimeObject* object, StringRecord* name, ArrayObject* params,
                                                 Variant value) {
  MORVstring trimmed;
  MemberCall call(object, TrimmedName(name, &trimmed));
  if (call.Record())
    automation::PropertyPut(call.Record(), call.Name(), params, true, value,
                            automation::PutKind::kValueThenReference);
}

Variant OLEObjectOperatorAdd(RuntimeObject* o, Variant other) { return Left<VariantAdd>(o, other); }
Variant OLEObjectOperatorAddRight(RuntimeObject* o, Variant other) { return Right<VariantAdd>(o, other); }
Variant OLEObjectOperatorSubtract(RuntimeObject* o, Variant other) { return Left<VariantSubtract>(o, other); }
Variant OLEObjectOperatorSubtractRight(RuntimeObject* o, Variant other) {
  return Right<VariantSubtract>(o, other);
}
Variant OLEObjectOperatorMultiply(RuntimeObject* o, Variant other) { return Left<VariantMultiply>(o, other); }
Variant OLEObjectOperatorMultiplyRight(RuntimeObject* o, Variant other) {
  return Right<VariantMultiply>(o, other);
}
Variant OLEObjectOperatorDivide(RuntimeObject* o, Variant other) { return Left<VariantDivide>(o, other); }
Variant OLEObjectOperatorDivideRight(RuntimeObject* o, Variant other) { return Right<VariantDivide>(o, other); }
Variant OLEObjectOperatorIntegerDivide(RuntimeObject* o, Variant other) {
  return Left<VariantIntegerDivide>(o, other);
}
Variant OLEObjectOperatorIntegerDivideRight(RuntimeObject* o, Variant other) {
  return Right<VariantIntegerDivide>(o, other);
}
Variant OLEObjectOperatorModulo(RuntimeObject* o, Variant other) { return Left<VariantModulo>(o, other); }
Variant OLEObjectOperatorModuloRight(RuntimeObject* o, Variant other) { return Right<VariantModulo>(o, other); }
Variant OLEObjectOperatorAnd(RuntimeObject* o, Variant other) { return Left<VariantAnd>(o, other); }
Variant OLEObjectOperatorOr(RuntimeObject* o, Variant other) { return Left<VariantOr>(o, other); }
Variant OLEObjectOperatorNot(RuntimeObject* o) { return Unary<VariantNot>(o); }
Variant OLEObjectOperatorNegate(RuntimeObject* o) { return Unary<VariantNegate>(o); }

int32_t OLEObjectOperatorCompare(RuntimeObject* object, Variant other) {
  OLEObjectFields* fields = OLEObjectFieldsOf(object);
  return VariantCompare(fields && fields->holdsValue ? fields->heldValue : object, other);
}

Variant OLEObjectOperatorConvert(RuntimeObject* object) {
  OLEObjectFields* fields = OLEObjectFieldsOf(object);
  Variant value = fields && fields->holdsValue ? fields->heldValue : object;
  RuntimeLockObject(value);
  return value;
}
