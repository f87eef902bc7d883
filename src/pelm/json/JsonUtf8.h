#pragma once
// GenerateJSON and ParseJSON turn Texts into UTF-8 through this header.
#include "pelm/text/TextEncodingImp.h"
#include "strings/text/TextValue.h"

// The UTF-8 of the text's units, written straight into the block (at most
// three bytes a unit), each surrogate without its partner as U+FFFD, as the
// parser reads an escaped one; false when the block cannot grow.
bool JsonUtf8OfText(const Text& text, ByteBlock* bytes);
