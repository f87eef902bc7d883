/*
 * Provides two iterators over a Text, one stepping by ICU character breaks and one by code points.
 * Each object's native data holds a reference to the source text, which keeps the units alive
 * between calls. MoveNext must come before the first value is read; it moves the state, and the
 * value functions only read it. The table at the end ties the class names to their data sizes and
 * lifetime functions, and the same names are used to find the declarations, so both places must
 * agree.
 */
#include "strings/text/TextIterators.h"

#include <unicode/ubrk.h>

#include "core/exceptions/Raise.h"
#include "core/objects/ObjectGlue.h"
#include "core/objects/StaticDescriptors.h"
#include "pelm/core/PelmExceptions.h"
#include "strings/numbertext/IntegerDigits.h"
#include "strings/text/TextConversion.h"

namespace {

GlueDecl* CharacterIteratorDecl() { return FindGlueDeclNamed("Text._CharacterIterator"); }
GlueDecl* CodepointIteratorDecl() { return FindGlueDeclNamed("Text._CodepointIterator"); }

void ConstructCharacterIterator(RuntimeObject* object) {
  *OwnNativeData<CharacterIteratorData>(object) = {};
}

void DestroyCharacterIterator(RuntimeObject* object) {
  auto* data = OwnNativeData<CharacterIteratorData>(object);
  // The break iterator reads the source's units in place, so it is closed before the reference
  // that keeps them alive is dropped.
  ubrk_close(data->breaks);
  TextRelease(data->source);
  *data = {};
}

void ConstructCodepointIterator(RuntimeObject* object) {
  *OwnNativeData<CodepointIteratorData>(object) = {};
}

void DestroyCodepointIterator(RuntimeObject* object) {
  auto* data = OwnNativeData<CodepointIteratorData>(object);
  TextRelease(data->source);
  *data = {};
}

template <typename Data>
Data* NewIterator(GlueDecl* decl, TextBuffer* text, RuntimeObject** object) {
  *object = nullptr;
  if (!decl) return nullptr;
  GlueNewObject(decl, object);
  Data* data = *object ? GlueDataOf<Data>(decl, *object) : nullptr;
  // The reference taken here is the one the destroy function releases. An empty text leaves source
  // null.
  if (data) data->source = TextRetainGet(text);
  return data;
}

template <typename Data>
Data* IteratorData(GlueDecl* decl, RuntimeObject* iterator) {
  if (!iterator) {
    RaiseNilObjectException();
    return nullptr;
  }
  // Null without an exception when the declaration is not found, so callers test the result again.
  return decl ? GlueDataOf<Data>(decl, iterator) : nullptr;
}

void RaiseIteratorException(const char* reason) {
  GlueDecl* decl = FindGlueDeclNamed("Pelm.Core.IteratorException");
  // Falls back to the logic exception when the iterator exception's class cannot be found.
  RaiseFrameworkException(decl ? decl : LogicExceptionDecl(), 0, TextFromUtf8CString(reason));
}

// Raises for an iterator that has no current item.
bool HasCurrent(bool started, bool atEnd) {
  if (!started) RaiseIteratorException("Iterator has not had an initial MoveNext");
  else if (atEnd) RaiseIteratorException("Iterator is at the end of its content");
  return started && !atEnd;
}

// A null text and one without data both count as length 0, so callers can compare offsets without
// testing for null.
uint32_t Length(const TextBuffer* text) { return text && text->data ? text->length : 0; }

}  // namespace

const GlueOperations kCharacterIteratorOperations = {ConstructCharacterIterator,
                                                     DestroyCharacterIterator};
const GlueOperations kCodepointIteratorOperations = {ConstructCodepointIterator,
                                                     DestroyCodepointIterator};

QV_EXPORT RuntimeObject* TextCharacterGetIterator(TextBuffer* text) {
  RuntimeObject* object = nullptr;
  auto* data = NewIterator<CharacterIteratorData>(CharacterIteratorDecl(), text, &object);
  if (!data) return object;
  // -1 is the end state. It is set before anything can fail, so an empty text or a failed
  // ubrk_open still gives a usable iterator whose first MoveNext returns false.
  data->to = -1;
  if (Length(text) == 0) return object;
  UErrorCode status = U_ZERO_ERROR;
  data->breaks = ubrk_open(UBRK_CHARACTER, nullptr, reinterpret_cast<const UChar*>(text->data),
                           static_cast<int32_t>(text->length), &status);
  if (U_FAILURE(status)) {
    ubrk_close(data->breaks);
    data->breaks = nullptr;
    return object;
  }
  // The first character is looked up in advance, so the first MoveNext only has to mark the
  // iterator as started. For "ab" this leaves from 0 and to 1; the second MoveNext gives 1 and 2,
  // and the third sets to to -1 and returns false.
  data->from = ubrk_first(data->breaks);
  int32_t next = ubrk_next(data->breaks);
  data->to = next == UBRK_DONE ? -1 : next;
  return object;
}

QV_EXPORT bool TextCharacterIteratorMoveNext(RuntimeObject* iterator) {
  auto* data = IteratorData<CharacterIteratorData>(CharacterIteratorDecl(), iterator);
  if (!data) return false;
  if (!data->started) {
    data->started = true;
  } else if (data->to >= 0) {
    data->from = data->to;
    int32_t next = ubrk_next(data->breaks);
    // Once to is -1 the branch is not entered again, so more calls at the end keep returning false
    // and leave ICU alone.
    data->to = next == UBRK_DONE ? -1 : next;
  }
  return data->to >= 0;
}

QV_EXPORT AutoWord TextCharacterIteratorValue(RuntimeObject* iterator) {
  auto* data = IteratorData<CharacterIteratorData>(CharacterIteratorDecl(), iterator);
  if (!data || !HasCurrent(data->started, data->to < 0)) return 0;
  // Past the check, to is not negative, which happens only for a source with units, so source is
  // not null here.
  TextBuffer* character = TextFromUtf16(data->source->data + data->from,
                                        static_cast<uint32_t>(data->to - data->from));
  // The units between two neighbouring boundaries are one character by construction, so the count
  // need not be worked out later.
  if (character) character->characterCount = 1;
  AutoWord value = RuntimeCreateAutoFromText(character);
  // Drops the reference that TextFromUtf16 gave this function.
  TextRelease(character);
  return value;
}

QV_EXPORT RuntimeObject* TextCodepointGetIterator(TextBuffer* text) {
  RuntimeObject* object = nullptr;
  // The zero-filled data is already the right start (offset 0, width 0), so the returned pointer
  // is not needed.
  NewIterator<CodepointIteratorData>(CodepointIteratorDecl(), text, &object);
  return object;
}

QV_EXPORT bool TextCodepointIteratorMoveNext(RuntimeObject* iterator) {
  auto* data = IteratorData<CodepointIteratorData>(CodepointIteratorDecl(), iterator);
  if (!data) return false;
  uint32_t length = Length(data->source);
  if (!data->started) {
    data->started = true;
  } else if (data->offset < length) {
    // Steps over the code point measured by the previous call. For "a", U+1F600, "b" the offsets
    // are 0, 1 and 3 with widths 1, 2 and 1, and then 4, the length, which is the end.
    data->offset += data->width;
  }
  if (data->offset >= length) return false;
  // NextCodePoint moves the index it is given, so a copy is passed and the distance it moved is
  // the width.
  size_t next = data->offset;
  NextCodePoint(data->source->data, length, next);
  data->width = static_cast<uint32_t>(next - data->offset);
  return true;
}

QV_EXPORT AutoWord TextCodepointIteratorValue(RuntimeObject* iterator) {
  auto* data = IteratorData<CodepointIteratorData>(CodepointIteratorDecl(), iterator);
  if (!data || !HasCurrent(data->started, data->offset >= Length(data->source))) return 0;
  // A local copy again, so reading the value does not advance the iterator and can be repeated.
  size_t at = data->offset;
  return RuntimeCreateAutoFromUInt32(NextCodePoint(data->source->data, Length(data->source), at));
}

namespace {

const StaticDescriptorRow kTextIteratorRows[] = {
    {3, "Text._CharacterIterator", nullptr, sizeof(CharacterIteratorData), &kCharacterIteratorOperations},
    {4, "Text._CodepointIterator", nullptr, sizeof(CodepointIteratorData), &kCodepointIteratorOperations},
};
QV_STATIC_DESCRIPTORS(gTextIteratorDescriptors, kTextIteratorRows);

}  // namespace
