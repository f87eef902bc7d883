#pragma once
// The rest of the library converts between encodings through this header.
#include "strings/classic/StringRecord.h"

// Every change of a classic string's encoding goes through here. The pivot is
// UTF-16: the system's code-page conversion decodes and encodes, except for
// byte-order swaps, UTF-32 and the Japanese encodings, which the library does
// itself. Impossible conversions give the empty string; characters the system
// cannot convert are replaced by it.

// s in the destination encoding: s itself when there is nothing to convert
// (destination or source undetermined, s empty, same code), else a converted
// or relabelled copy, or empty when the conversion is impossible.
MORVstring ConvertStringEncoding(TextEncodingCode destination, MORVstring s);
MORVstring ConvertEncodingCore(const MORVstring& s, TextEncodingCode source,
                               TextEncodingCode destination);

// A code both can be expressed in without conversion, a Unicode code when
// allowed, or undetermined.
TextEncodingCode CommonEncodingOf(TextEncodingCode a, TextEncodingCode b, bool allowUnicode);
// Converts one or both in place so that they share an encoding; returns it,
// or undetermined when they cannot be made to share one.
TextEncodingCode MakeCommonEncoding(MORVstring& a, MORVstring& b);

MORVstring ByteSwap16(const MORVstring& s);
MORVstring ByteSwap32(const MORVstring& s);
// To UTF-16 (0x0100) and to UTF-32LE.
MORVstring Utf32ToUtf16(const MORVstring& s);
MORVstring Utf16ToUtf32(const MORVstring& s);
MORVstring EucJpToShiftJis(const MORVstring& s);
MORVstring JisToShiftJis(const MORVstring& s);
MORVstring ShiftJisToEucJp(const MORVstring& s);
MORVstring ShiftJisToJis(const MORVstring& s);

// The encoding of the text a font of that name draws: the system's ANSI code
// page for every font.
TextEncodingCode FontTextEncoding(MORVstring fontName);
// The encoding assumed for strings whose encoding is undetermined.
TextEncodingCode SystemTextEncoding();
inline TextEncodingCode SystemEncodingCached() { return SystemTextEncoding(); }
