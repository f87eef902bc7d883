/*
 * Declares the exported functions that take a boxed value and convert it, hash it or clean it up.
 * Two macro lists drive most of the declarations, one of (box, target) pairs and one of box names,
 * and each is expanded through a small macro that is undefined right afterwards. Return types come
 * from the VariantTarget_ aliases by token pasting, so a target name in the list has to match an
 * alias exactly. The lists themselves stay defined, so code that includes this header can expand
 * them again with a macro of its own.
 */
#pragma once
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "strings/text/TextBuffer.h"

// The native methods the program's box classes bind: conversions (box, target)
// become their "Operator_Convert" methods, the hashes their "_Hashable" method.
using VariantTarget_Int32 = int32_t;
using VariantTarget_UInt32 = uint32_t;
using VariantTarget_Int64 = int64_t;
using VariantTarget_UInt64 = uint64_t;
using VariantTarget_Color = uint32_t;
using VariantTarget_Boolean = bool;
using VariantTarget_Single = float;
using VariantTarget_Double = double;
using VariantTarget_String = StringRecord*;
using VariantTarget_Text = TextBuffer*;
using VariantTarget_Currency = int64_t;
using VariantTarget_Ptr = uint32_t;
using VariantTarget_CString = const char*;
using VariantTarget_WString = const uint16_t*;
using VariantTarget_PString = const uint8_t*;
using VariantTarget_CFStringRef = uint32_t;
using VariantTarget_WindowPtr = uint32_t;
using VariantTarget_OSType = uint32_t;

// Each row is one conversion, box first and target second, and a pair without a row gets no
// declaration here. The set is uneven: Int64 converts to both Int32 and UInt32, Int32 has no row
// for UInt32, Single and Double have none for Ptr, and Structure converts only to String. A new
// row reaches every place that expands the list, so each of them must be able to handle it. The
// last row also ends in a backslash, which joins the blank line after it to the macro; that line
// must stay empty, or its text becomes part of the list.
#define QV_VARIANT_BOX_CONVERSIONS(X) \
  X(Int32, Int32) \
  X(Int32, Color) \
  X(Int32, Ptr) \
  X(Int32, Int64) \
  X(Int32, UInt64) \
  X(Int32, Single) \
  X(Int32, Double) \
  X(Int32, Currency) \
  X(Int32, Boolean) \
  X(Int32, String) \
  X(UInt32, UInt32) \
  X(UInt32, Color) \
  X(UInt32, Ptr) \
  X(UInt32, Int64) \
  X(UInt32, UInt64) \
  X(UInt32, Single) \
  X(UInt32, Double) \
  X(UInt32, Currency) \
  X(UInt32, Boolean) \
  X(UInt32, String) \
  X(Int64, Int32) \
  X(Int64, UInt32) \
  X(Int64, Color) \
  X(Int64, Ptr) \
  X(Int64, Int64) \
  X(Int64, UInt64) \
  X(Int64, Single) \
  X(Int64, Double) \
  X(Int64, Currency) \
  X(Int64, Boolean) \
  X(Int64, String) \
  X(UInt64, Int32) \
  X(UInt64, UInt32) \
  X(UInt64, Color) \
  X(UInt64, Ptr) \
  X(UInt64, Int64) \
  X(UInt64, UInt64) \
  X(UInt64, Single) \
  X(UInt64, Double) \
  X(UInt64, Currency) \
  X(UInt64, Boolean) \
  X(UInt64, String) \
  X(Single, Int32) \
  X(Single, UInt32) \
  X(Single, Color) \
  X(Single, Int64) \
  X(Single, UInt64) \
  X(Single, Single) \
  X(Single, Double) \
  X(Single, Currency) \
  X(Single, Boolean) \
  X(Single, String) \
  X(Double, Int32) \
  X(Double, UInt32) \
  X(Double, Color) \
  X(Double, Int64) \
  X(Double, UInt64) \
  X(Double, Single) \
  X(Double, Double) \
  X(Double, Currency) \
  X(Double, Boolean) \
  X(Double, String) \
  X(Currency, Int32) \
  X(Currency, UInt32) \
  X(Currency, Int64) \
  X(Currency, UInt64) \
  X(Currency, Single) \
  X(Currency, Double) \
  X(Currency, Currency) \
  X(Currency, Boolean) \
  X(Currency, String) \
  X(Boolean, Int32) \
  X(Boolean, Color) \
  X(Boolean, Int64) \
  X(Boolean, Single) \
  X(Boolean, Double) \
  X(Boolean, Boolean) \
  X(Boolean, String) \
  X(Color, Color) \
  X(Color, Int32) \
  X(Color, Int64) \
  X(Color, Single) \
  X(Color, Double) \
  X(Color, Boolean) \
  X(Color, String) \
  X(Ptr, Int32) \
  X(Ptr, UInt32) \
  X(Ptr, Ptr) \
  X(Ptr, Int64) \
  X(Ptr, UInt64) \
  X(Ptr, String) \
  X(OSType, Int32) \
  X(OSType, UInt32) \
  X(OSType, OSType) \
  X(OSType, Int64) \
  X(OSType, UInt64) \
  X(OSType, String) \
  X(WindowPtr, WindowPtr) \
  X(WindowPtr, String) \
  X(String, Int32) \
  X(String, UInt32) \
  X(String, Color) \
  X(String, Ptr) \
  X(String, Int64) \
  X(String, UInt64) \
  X(String, Single) \
  X(String, Double) \
  X(String, Currency) \
  X(String, Boolean) \
  X(String, String) \
  X(String, CFStringRef) \
  X(String, CString) \
  X(String, WString) \
  X(String, PString) \
  X(CString, Int32) \
  X(CString, UInt32) \
  X(CString, Color) \
  X(CString, Ptr) \
  X(CString, CString) \
  X(CString, Int64) \
  X(CString, UInt64) \
  X(CString, Single) \
  X(CString, Double) \
  X(CString, Currency) \
  X(CString, Boolean) \
  X(CString, String) \
  X(WString, Int32) \
  X(WString, UInt32) \
  X(WString, Color) \
  X(WString, Ptr) \
  X(WString, WString) \
  X(WString, Int64) \
  X(WString, UInt64) \
  X(WString, Single) \
  X(WString, Double) \
  X(WString, Currency) \
  X(WString, Boolean) \
  X(WString, String) \
  X(PString, Int32) \
  X(PString, UInt32) \
  X(PString, Color) \
  X(PString, Ptr) \
  X(PString, PString) \
  X(PString, Int64) \
  X(PString, UInt64) \
  X(PString, Single) \
  X(PString, Double) \
  X(PString, Currency) \
  X(PString, Boolean) \
  X(PString, String) \
  X(CFStringRef, Int32) \
  X(CFStringRef, UInt32) \
  X(CFStringRef, Color) \
  X(CFStringRef, Ptr) \
  X(CFStringRef, CFStringRef) \
  X(CFStringRef, Int64) \
  X(CFStringRef, UInt64) \
  X(CFStringRef, Single) \
  X(CFStringRef, Double) \
  X(CFStringRef, Currency) \
  X(CFStringRef, Boolean) \
  X(CFStringRef, String) \
  X(Structure, String) \
  X(Text, String) \
  X(Text, Text) \

// For the row (Int32, Color) this yields a function Int32ObjectToColor that returns
// VariantTarget_Color, a uint32_t. Color, Ptr, OSType, WindowPtr and CFStringRef share that
// underlying type, so the compiler cannot catch a mix-up between their results; only the function
// name tells them apart.
#define QV_DECLARE_BOX_CONVERSION(Box, Target) \
  QV_EXPORT VariantTarget_##Target Box##ObjectTo##Target(RuntimeObject* box);
// The macro supplies the semicolon after each declaration, so none follows here.
QV_VARIANT_BOX_CONVERSIONS(QV_DECLARE_BOX_CONVERSION)
#undef QV_DECLARE_BOX_CONVERSION

#define QV_VARIANT_BOX_HASHES(X)                                                       \
  X(Int32) X(UInt32) X(Int64) X(UInt64) X(Single) X(Double) X(Currency) X(Boolean)     \
  X(Color) X(Ptr) X(OSType) X(WindowPtr) X(CFStringRef) X(CString) X(WString) X(PString) \
  X(String) X(Text) X(Structure)

#define QV_DECLARE_BOX_HASH(Box) QV_EXPORT uint32_t Box##ObjectHash(RuntimeObject* box);
QV_VARIANT_BOX_HASHES(QV_DECLARE_BOX_HASH)
#undef QV_DECLARE_BOX_HASH

QV_EXPORT StringRecord* StructureObjectName(RuntimeObject* box);
// Clean-up functions are declared for the String, Structure and Text boxes only. String and
// Structure have both a destructor and a finalizer, Text a destructor alone, so code that binds
// them cannot treat the three alike.
QV_EXPORT void StringObjectDestructor(RuntimeObject* box);
QV_EXPORT void StringObjectFinalizer(RuntimeObject* box);
QV_EXPORT void StructureObjectDestructor(RuntimeObject* box);
QV_EXPORT void StructureObjectFinalizer(RuntimeObject* box);
QV_EXPORT void TextObjectDestructor(RuntimeObject* box);
