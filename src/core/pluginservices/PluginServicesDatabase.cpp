#include "core/Export.h"
#include "database/Database.h"

// A plugin that opened a connection itself wraps it into a database object
// the program already holds; a nil object is left alone.
QV_EXPORT void MORVConstructDBDatabase(Database* database, uint32_t connectionData,
                                       DBEngineDefinition* engineDefinition) {
  if (database) DatabaseOpenOnEngine(database, connectionData, engineDefinition);
}
