#pragma once
// The INSERT and UPDATE statements the library writes when an engine has no
// routine of its own.
#include "database/engine/Database.h"
#include "database/records/DatabaseRecord.h"
#include <string>

#include "strings/classic/StringRecord.h"

// The bytes of a String as UTF-8 (engine bytes of no known encoding as they are).
std::string SQLBytes(const MORVstring& text);
// "insert into t(a,b) values (1,'x')" for the record's columns in list order.
MORVstring InsertStatement(const MORVstring& table, const DBRecordColumn* columns);
void DatabaseUpdateFields(Database* database, DBUpdateRecord* first);
