#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"
#include "strings/text/TextBuffer.h"
#include "values/auto/Auto.h"

struct UBreakIterator;

// Native data of a Text._CharacterIterator: the characters of one text, the
// current one between two boundaries. Zero-filled when made.
struct CharacterIteratorData {
  TextBuffer* source;  // one reference
  UBreakIterator* breaks;
  int32_t from;        // UTF-16 offset of the current character
  int32_t to;          // its end, -1 at the end of the text
  bool started;
};

// Native data of a Text._CodepointIterator.
struct CodepointIteratorData {
  TextBuffer* source;  // one reference
  uint32_t offset;     // of the current code point
  uint32_t width;      // its units, 0 before the first
  bool started;
};

extern const GlueOperations kCharacterIteratorOperations;
extern const GlueOperations kCodepointIteratorOperations;

// The iterators start before their first item: MoveNext steps onto it.
QV_EXPORT RuntimeObject* TextCharacterGetIterator(TextBuffer* text);
QV_EXPORT bool TextCharacterIteratorMoveNext(RuntimeObject* iterator);
// The current character as a Text in an Auto; IteratorException before the
// first MoveNext and at the end.
QV_EXPORT AutoWord TextCharacterIteratorValue(RuntimeObject* iterator);
QV_EXPORT RuntimeObject* TextCodepointGetIterator(TextBuffer* text);
QV_EXPORT bool TextCodepointIteratorMoveNext(RuntimeObject* iterator);
QV_EXPORT AutoWord TextCodepointIteratorValue(RuntimeObject* iterator);
