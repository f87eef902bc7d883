/*
 * Declares the functions that compiled code calls on styled-text objects, each taking the object
 * as a plain RuntimeObject pointer, flags as bytes and strings as StringRecord pointers. The
 * StyledText group addresses characters by start and length, and runs and paragraphs by index; the
 * StyleRun, Range and Paragraph groups work on one object. StyledTextFields.h gives the layout of
 * those objects, and a StyledText does its work through the StyledTextInterface it points to.
 * StyledTextObjects.cpp also calls the run constructor and the font and text setters here when it
 * builds a StyleRun.
 */
#pragma once
// Compiled code reaches StyledText, StyleRun, Range and Paragraph through these exports.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// The assertion reports of these exports name this source.
constexpr char kStyledTextSource[] = "Common\\QVStyledText";

QV_EXPORT void StyledTextClassInitializer(RuntimeObject* text);
QV_EXPORT void StyledTextClassFinalizer(RuntimeObject* text);
QV_EXPORT StringRecord* StyledTextGetter(RuntimeObject* text);
QV_EXPORT void StyledTextSetter(RuntimeObject* text, StringRecord* value);
// The interface reports a range that is not uniform through its `mixed` argument; these getters
// have no parameter that passes it on.
QV_EXPORT uint8_t StyledTextGetBold(RuntimeObject* text, int32_t start, int32_t length);
QV_EXPORT uint8_t StyledTextGetItalic(RuntimeObject* text, int32_t start, int32_t length);
QV_EXPORT uint8_t StyledTextGetUnderline(RuntimeObject* text, int32_t start, int32_t length);
QV_EXPORT void StyledTextSetBold(RuntimeObject* text, int32_t start, int32_t length, uint8_t value);
QV_EXPORT void StyledTextSetItalic(RuntimeObject* text, int32_t start, int32_t length, uint8_t value);
QV_EXPORT void StyledTextSetUnderline(RuntimeObject* text, int32_t start, int32_t length, uint8_t value);
QV_EXPORT StringRecord* StyledTextGetFont(RuntimeObject* text, int32_t start, int32_t length);
QV_EXPORT void StyledTextSetFont(RuntimeObject* text, int32_t start, int32_t length, StringRecord* font);
// The size is set as a float but read as a double, so 10.1 comes back with float precision.
QV_EXPORT double StyledTextGetSize(RuntimeObject* text, int32_t start, int32_t length);
QV_EXPORT void StyledTextSetSize(RuntimeObject* text, int32_t start, int32_t length, float size);
QV_EXPORT uint32_t StyledTextGetColor(RuntimeObject* text, int32_t start, int32_t length);
QV_EXPORT void StyledTextSetColor(RuntimeObject* text, int32_t start, int32_t length, uint32_t color);
QV_EXPORT int32_t StyledTextRunCountGetter(RuntimeObject* text);
QV_EXPORT RuntimeObject* StyledTextRunGetter(RuntimeObject* text, int32_t index);
QV_EXPORT RuntimeObject* TextRangeGetter(RuntimeObject* text, int32_t index);
// The interface behind this takes an index from 0 to the run count: with 3 runs, 3 appends and 4
// raises OutOfBoundsException.
QV_EXPORT void InsertStyledTextRun(RuntimeObject* text, RuntimeObject* run, int32_t index);
QV_EXPORT void AppendStyledTextRun(RuntimeObject* text, RuntimeObject* run);
QV_EXPORT void RemoveStyledTextRun(RuntimeObject* text, int32_t index);
QV_EXPORT int32_t StyledTextParagraphCountGetter(RuntimeObject* text);
QV_EXPORT RuntimeObject* StyledTextParagraphGetter(RuntimeObject* text, int32_t index);
QV_EXPORT void StyledTextSetAlignment(RuntimeObject* text, int32_t paragraph, int32_t code);

// NewStyleRunObject passes a nil text for a run that has no data yet, so nil has to stay a valid
// argument.
QV_EXPORT void StyleRunQVConstructor(RuntimeObject* run, StringRecord* text);
QV_EXPORT void StyleRunQVDestructor(RuntimeObject* run);
QV_EXPORT StringRecord* StyleRunGetFont(RuntimeObject* run);
QV_EXPORT StringRecord* StyleRunGetText(RuntimeObject* run);
QV_EXPORT void StyleRunSetFont(RuntimeObject* run, StringRecord* font);
QV_EXPORT void StyleRunSetText(RuntimeObject* run, StringRecord* text);
// The one-field accessors have the shared shapes: a nil object gives the
// neutral value without a report.
QV_EXPORT uint8_t StyleRunBoldGetter(RuntimeObject* run);
QV_EXPORT uint8_t StyleRunItalicGetter(RuntimeObject* run);
QV_EXPORT uint8_t StyleRunUnderlineGetter(RuntimeObject* run);
QV_EXPORT void StyleRunBoldSetter(RuntimeObject* run, uint8_t value);
QV_EXPORT void StyleRunItalicSetter(RuntimeObject* run, uint8_t value);
QV_EXPORT void StyleRunUnderlineSetter(RuntimeObject* run, uint8_t value);
QV_EXPORT float StyleRunSizeGetter(RuntimeObject* run);
QV_EXPORT void StyleRunSizeSetter(RuntimeObject* run, float size);
// Also StyledTextPrinterWidthGetter: the integer word at the same place.
QV_EXPORT int32_t StyleRunTextColorGetter(RuntimeObject* run);
QV_EXPORT void StyleRunTextColorSetter(RuntimeObject* run, int32_t color);

// The endPos stored in RangeFields is not read after creation, so it need not follow a new start
// or length.
QV_EXPORT void RangeStartPosSetter(RuntimeObject* range, int32_t value);
QV_EXPORT int32_t RangeLengthGetter(RuntimeObject* range);
QV_EXPORT void RangeLengthSetter(RuntimeObject* range, int32_t value);
QV_EXPORT int32_t RangeEndPosGetter(RuntimeObject* range);
QV_EXPORT int32_t ParagraphAlignmentGetter(RuntimeObject* paragraph);
QV_EXPORT void ParagraphAlignmentSetter(RuntimeObject* paragraph, int32_t code);
