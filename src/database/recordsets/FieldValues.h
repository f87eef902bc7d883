#pragma once
// How a field reads its value: the pending edit, else the engine's value.
#include "database/recordsets/DatabaseField.h"
#include "database/recordsets/EngineValue.h"
#include "values/variant/VariantBoxes.h"

// The value as text (nil for NULL, no row or an unreadable value).
MORVstring FieldText(DatabaseField* field);
MORVstring ColumnText(RecordSet* recordSet, int32_t column);
// The value as a Variant with one reference, asking the engine for the type.
Variant FieldVariant(DatabaseField* field, uint8_t requested);
// The bytes of an image: the pending value, or what a text, binary or String
// value delivers (nil for other codes).
MORVstring FieldImageBytes(RecordSet* recordSet, int32_t column);
// The delivered bytes, or the String of code 18; no pending check.
MORVstring FieldNativeBytes(DatabaseField* field);
// Date and time texts in the user's locale; a failed formatting gives
// "0-00-00" or "00:00:00".
MORVstring EngineDateText(const EngineDateParts& parts, uint8_t type);
