#pragma once
// Automation objects and hosted controls find the class of a ProgID or a braced CLSID through this header.
#include "core/win32/ComHeaders.h"

#include "strings/classic/StringRecord.h"

// The class a ProgID names, or that of a CLSID text in braces (the text's
// first character "{" says which); CO_E_CLASSSTRING for an empty text.
HRESULT ClassOf(const MORVstring& programID, CLSID* cls);
