#pragma once
#include "strings/classic/StringRecord.h"

// The user's default locale separators as UTF-8 strings; each output is
// optional, and an item the system cannot give stays empty.
void GetLocaleSeparators(MORVstring* thousands, MORVstring* decimal, MORVstring* date,
                         MORVstring* time);
// The user locale's decimal separator read as 8-bit text, labelled ASCII.
MORVstring LocaleDecimalSeparatorAnsi();
