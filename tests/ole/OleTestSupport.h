#pragma once
#include "core/win32/ComHeaders.h"

#include <gtest/gtest.h>

#include <string>

#include "support/VariantTestSupport.h"
#include "ole/automation/OLEObject.h"
#include "ole/automation/OLEParameter.h"
#include "values/arrays/RuntimeArray.h"

// Handles EventTriggered of the test program's OLEObject class: tests set it.
using EventHandler = RuntimeObject* (*)(RuntimeObject* object, StringRecord* name, ArrayObject* arguments);
extern EventHandler gEventHandler;

// The program's OLEObject and OLEParameter classes as compiled code declares
// them (fields after the header, destructors, the EventTriggered handler),
// the Variant classes, and OLE in this thread.
void InstallOleClasses();

// Tests of conversions and calls: classes made, OLE running, last raise cleared.
class OleTest : public VariantTest {
 protected:
  void SetUp() override {
    VariantTest::SetUp();
    InstallOleClasses();
    gEventHandler = nullptr;
  }
  static int32_t RaisedNumber() { return LastRaisedException().errorNumber; }
  static std::string RaisedMessage() { return LastRaisedException().message; }
};

RuntimeObject* NewOLEObject();
// A new OLEParameter with the Value (borrowed), Type and PassByref.
RuntimeObject* NewParameter(Variant value, int32_t type = 0, bool byReference = false, int32_t position = 0);
// A one-dimensional array of Variant holding the values (each borrowed).
ArrayObject* VariantArray(std::initializer_list<Variant> values);
Variant ElementOf(ArrayObject* array, int32_t index);  // borrowed
std::string StringOf(Variant value);                   // the String a Variant holds, "" otherwise

inline MORVstring Name(const char* text) { return MORVstring(text, kEncodingASCII); }

// "Kind value" of a Variant, as the tables compare them: "Int32 -1",
// "Double 1.5", "String abc", "Boolean 1", "OLEObject", "Nil".
std::string Describe(Variant value);
// "vt value" of a VARIANT: "3 5", "8 abc", "11 -1", "0".
std::string Describe(const VARIANT& value);
