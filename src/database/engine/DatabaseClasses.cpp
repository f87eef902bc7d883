/*
 * Builds the class reference for each database class from its name. The ClassRefNamed template
 * holds one static ClassRef per name, so repeated calls return the same pointer and whatever was
 * stored in it before.
 */
#include "database/engine/DatabaseClasses.h"

namespace {

template <const char* Name>
ClassRef* ClassRefNamed() {
  static ClassRef ref = {MORVstring(Name, kEncodingASCII), nullptr};
  return &ref;
}

// These are named arrays because a string literal cannot be a template argument.
constexpr char kDatabase[] = "Database";
constexpr char kRecordSet[] = "RecordSet";
constexpr char kDatabaseField[] = "DatabaseField";
constexpr char kDatabaseRecord[] = "DatabaseRecord";

}  // namespace

ClassRef* DatabaseClassRef() { return ClassRefNamed<kDatabase>(); }
ClassRef* RecordSetClassRef() { return ClassRefNamed<kRecordSet>(); }
ClassRef* DatabaseFieldClassRef() { return ClassRefNamed<kDatabaseField>(); }
ClassRef* DatabaseRecordClassRef() { return ClassRefNamed<kDatabaseRecord>(); }
