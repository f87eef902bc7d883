/*
 * Runs a stored SQL query and keeps its rows in a scrollable cursor. A run drops the old result,
 * selects through databaseSQLSelect with the parameter placed into the text, reads the record set
 * into a new cursor and fires QueryComplete. Setting the parameter runs the query at once, and the
 * first request for the row count runs it if nothing has before. The hasRun flag links these
 * paths.
 */
#include <initializer_list>

#include "database/query/DatabaseQuery.h"

#include "core/Export.h"
#include "core/events/EventBinding.h"
#include "core/events/Events.h"
#include "core/events/SharedAccessors.h"
#include "core/objects/FrameworkClasses.h"
#include "database/records/LibraryStatements.h"
#include "database/records/SQLText.h"

extern "C" RecordSet* databaseSQLSelect(Database* database, StringRecord* sql);
extern "C" void scrollableCursorConstructor(ScrollableCursor* cursor, RecordSet* recordSet);
extern "C" int32_t scrollableCursorGetCount(ScrollableCursor* cursor);
extern "C" DatabaseRecord* scrollableCursorGetRow(ScrollableCursor* cursor, int32_t row);

namespace {

ClassRef gQueryClass;
EventNameBinding gQueryEvents[] = {{"QueryComplete", 0}};

// The parameter goes in as data, never as SQL text of its own.
MORVstring Statement(DatabaseQuery* query) {
  std::string text = PlaceSQLParameter(SQLBytes(MORVstring(query->query)),
                                       SQLBytes(MORVstring(query->parameter)));
  return MORVstring::FromBytes(text.data(), static_cast<uint32_t>(text.size()), kEncodingUTF8);
}

// Returns null when the cursor object cannot be made; the query then simply has no result.
ScrollableCursor* ReadAll(RecordSet* recordSet) {
  auto* cursor = reinterpret_cast<ScrollableCursor*>(ClassRefNewObject(ScrollableCursorClassRef()));
  if (cursor) scrollableCursorConstructor(cursor, recordSet);
  return cursor;
}

void FireQueryComplete(DatabaseQuery* query) {
  // Called for its effect: it binds the event, so that the hook read below, which starts at 0, is
  // filled in.
  DatabaseQueryClassRef();
  using Handler = void (*)(RuntimeObject*);
  if (auto handler = reinterpret_cast<Handler>(EventHandlerForHook(&query->header, gQueryEvents[0].hook)))
    handler(&query->header);
}

void DropResult(DatabaseQuery* query) {
  ScrollableCursor* old = query->result;
  // The field is cleared before the unlock, since that may destroy the cursor and nothing should
  // reach it through the query by then.
  query->result = nullptr;
  RuntimeUnlockObject(reinterpret_cast<RuntimeObject*>(old));
}

}  // namespace

QV_EXPORT ClassRef* DatabaseQueryClassRef() {
  return BindFrameworkClassRef(&gQueryClass, "DatabaseQuery", gQueryEvents);
}

QV_EXPORT void databaseQueryRunQuery(DatabaseQuery* query) {
  if (!query) return;
  // Set before the event fires, so a QueryComplete handler that asks for the count reads this
  // run's result and does not start another.
  query->hasRun = 1;
  DropResult(query);
  if (query->database && !RecordIsEmpty(query->query)) {
    RecordSet* recordSet = databaseSQLSelect(query->database, Statement(query).Record());
    if (recordSet) {
      query->result = ReadAll(recordSet);
      // Drops the reference that databaseSQLSelect returned; the query itself keeps only the
      // cursor.
      RuntimeUnlockObject(&recordSet->header);
    }
  }
  // Fires after every run, even when there is no database, no query text or no record set, so a
  // handler cannot take the event as proof of rows.
  FireQueryComplete(query);
}

QV_EXPORT void databaseQuerySetParameter(DatabaseQuery* query, StringRecord* parameter) {
  if (!query) return;
  StringRecord* old = query->parameter;
  // Retained before the old one is released, so passing the String already held does not free it.
  query->parameter = StringRetain(parameter);
  StringRelease(old);
  databaseQueryRunQuery(query);
}

QV_EXPORT int32_t databaseQueryGetCount(DatabaseQuery* query) {
  if (!query) return 0;
  if (!query->hasRun) {
    // Marks the automatic run as used up even if the database or text is still missing. Later
    // counts do not try again; a run then comes from databaseQueryRunQuery or a new parameter.
    query->hasRun = 1;
    query->autoRun = 1;
    if (query->database && !RecordIsEmpty(query->query)) databaseQueryRunQuery(query);
    query->autoRun = 0;
  }
  return scrollableCursorGetCount(query->result);
}

// Does not start the automatic run, unlike databaseQueryGetCount: before any run the result is
// null here.
QV_EXPORT DatabaseRecord* databaseQueryGetRow(DatabaseQuery* query, int32_t row) {
  return query ? scrollableCursorGetRow(query->result, row) : nullptr;
}

QV_EXPORT void databaseQueryDestructor(DatabaseQuery* query) {
  if (!query) return;
  DropResult(query);
  RuntimeObject* database = reinterpret_cast<RuntimeObject*>(query->database);
  query->database = nullptr;
  RuntimeUnlockObject(database);
  for (StringRecord** field : {&query->query, &query->parameter}) {
    StringRelease(*field);
    *field = nullptr;
  }
}

QV_EXPORT RuntimeObject* DatabaseQueryDatabaseGetter(RuntimeObject* query) {
  // Field offsets count from the end of the 24-byte header: database at 24 becomes 0, and query at
  // 28 becomes 4.
  return ObjectGetter<FieldsAfterHeader, 0>(query);
}
QV_EXPORT void DatabaseQueryDatabaseSetter(RuntimeObject* query, int32_t unread, RuntimeObject* database) {
  ObjectSetter<FieldsAfterHeader, 0>(query, unread, database);
}
QV_EXPORT StringRecord* DatabaseQuerySQLQueryGetter(RuntimeObject* query) {
  return StringGetter<FieldsAfterHeader, 4>(query);
}
QV_EXPORT void DatabaseQuerySQLQuerySetter(RuntimeObject* query, int32_t unread, StringRecord* text) {
  StringSetter<FieldsAfterHeader, 4>(query, unread, text);
}

namespace {

// Start-up binds this class by name.
FrameworkClassRow gDatabaseQueryRow{"DatabaseQuery", DatabaseQueryClassRef};

}  // namespace
