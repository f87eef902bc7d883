#pragma once
// The text controls make and read the styled-text objects through this header.
#include <cstdint>

#include "core/objects/ClassRef.h"
#include "textedit/styled/StyleRunValue.h"

class StyledTextInterface;

// The program's classes, found by name on first use.
ClassRef* StyledTextClassRef();
ClassRef* StyleRunClassRef();
ClassRef* RangeClassRef();
ClassRef* ParagraphClassRef();
ClassRef* StyledTextPrinterClassRef();

// New objects with one reference; nil after NilObjectException while the
// program has no class of the name. A StyleRun whose class's constructor made
// no run data gets it here.
RuntimeObject* NewStyleRunObject(const StyleRunValue& value);
RuntimeObject* NewRangeObject(int32_t start, int32_t length);
RuntimeObject* NewParagraphObject(int32_t start, int32_t end, int32_t alignment);
// The run's attributes, font and text (none without run data).
StyleRunValue StyleRunValueOf(RuntimeObject* run);

// A StyledText that works through an interface it does not own, such as a
// text area's pane; and the moment that interface goes, after which the
// object answers neutral values.
RuntimeObject* NewStyledTextOver(StyledTextInterface* imp);
void StyledTextDropImp(RuntimeObject* text);
