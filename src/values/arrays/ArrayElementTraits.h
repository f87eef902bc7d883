#pragma once
#include <cstdint>

#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "strings/text/TextBuffer.h"
#include "values/sorting/ArraySortEngine.h"
#include "values/auto/Auto.h"

// How each element type is stored, travels through the table operations,
// holds references and compares. `Bits` names the plain element of the same
// width, whose bodies serve every type that holds no reference.

template <typename S, typename V = S>
struct PlainElement {
  using Storage = S;
  using Value = V;  // narrow elements travel in the low bits of a word
  using Bits = PlainElement<S, V>;
  static constexpr bool kCounted = false;
  static void Retain(S) {}
  static void Release(S) {}
  static S Store(V value) { return static_cast<S>(value); }
  static V Load(S element) { return element; }
  static bool Matches(S element, V value) { return element == static_cast<S>(value); }
};

using Byte1Element = PlainElement<uint8_t, uint32_t>;
using Byte2Element = PlainElement<uint16_t, uint32_t>;
using Word4Element = PlainElement<uint32_t>;
using Word8Element = PlainElement<uint64_t>;

// Floating-point values travel as such and match by value (0 matches -0, a NaN
// matches nothing); storage changes are those of the same-width integers.
template <typename F, typename BitsElement>
struct FloatElement : PlainElement<F> {
  using Bits = BitsElement;
};
using SingleElement = FloatElement<float, Word4Element>;
using DoubleElement = FloatElement<double, Word8Element>;

// Reference elements: the array owns one reference per non-null element.
template <typename P, void (*RetainFn)(P), void (*ReleaseFn)(P)>
struct ReferenceElement {
  using Storage = P;
  using Value = P;
  using Bits = ReferenceElement;
  static constexpr bool kCounted = true;
  static void Retain(P p) {
    if (p) RetainFn(p);
  }
  static void Release(P p) {
    if (p) ReleaseFn(p);
  }
  static P Store(P value) { return value; }
  static P Load(P element) { return element; }
  static bool Matches(P element, P value) { return element == value; }
};

void StringElementRetain(StringRecord* s);
void StringElementRelease(StringRecord* s);
void TextElementRetain(TextBuffer* t);
void TextElementRelease(TextBuffer* t);
void ObjectElementRetain(RuntimeObject* o);
void ObjectElementRelease(RuntimeObject* o);
void AutoElementRetain(AutoWord a);
void AutoElementRelease(AutoWord a);

struct StringElement
    : ReferenceElement<StringRecord*, StringElementRetain, StringElementRelease> {
  using Bits = StringElement;
  static bool Matches(StringRecord* element, StringRecord* value);
};
struct TextElement : ReferenceElement<TextBuffer*, TextElementRetain, TextElementRelease> {
  using Bits = TextElement;
  static bool Matches(TextBuffer* element, TextBuffer* value) {
    return TextEqualsNoCase(element, value);
  }
};
using ObjectElement = ReferenceElement<RuntimeObject*, ObjectElementRetain, ObjectElementRelease>;
using AutoElement = ReferenceElement<AutoWord, AutoElementRetain, AutoElementRelease>;

// Three-way orders of String and Text references (the index sort also takes
// them as a function).
int32_t StringElementCompare(uint32_t a, uint32_t b);
int32_t TextElementCompare(uint32_t a, uint32_t b);

using StringOrder = ThreeWayOrder<StringElementCompare>;
using TextOrder = ThreeWayOrder<TextElementCompare>;
