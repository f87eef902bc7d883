#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/engine/Database.h"
#include "database/recordsets/DatabaseField.h"
#include "database/records/DatabaseRecord.h"
#include "support/DatabaseClasses.h"
#include "support/VariantTestSupport.h"


// One scripted value: the type the engine delivers, its bytes and length
// (a length of its own, or a null pointer, for broken values).
struct FakeValue {
  uint8_t type;
  std::string bytes;
  int32_t length = -2;  // -2: the byte count
  bool nullData = false;
};
FakeValue Int32Value(int32_t value);
FakeValue TextValue(const std::string& text);
FakeValue DateValue(int year, int month, int day);
using FakeRow = std::vector<FakeValue>;

// An engine that logs every call ("sqlExecute insert into ...") and answers
// selects with the scripted columns and rows. Slots can be cleared per test.
struct FakeEngine {
  FakeEngine();
  ~FakeEngine();
  Database* Open();  // a new database wrapped over handle 7
  // The rows the next select returns.
  void Script(std::vector<std::string> columns, std::vector<FakeRow> rows);
  RecordSet* Select(Database* database, const char* sql);
  // From now on fieldSchema answers one row per name, in one text column.
  void AnswerFieldSchema(std::vector<std::string> names);

  DBEngineDefinition engine{};
  DBCursorDefinition cursor{};
  std::vector<std::string> log;
  std::vector<uint8_t> requested;  // the type byte each columnValue call found
  int32_t errorCode = 0;
  std::string errorMessage;
  // Update info: "T!<column name>" and this condition; empty: not writable.
  std::string updateCondition;
};

MORVstring Str(const char* text);
std::string Text(StringRecord* record);  // consumes the reference
std::string Text(const MORVstring& s);
