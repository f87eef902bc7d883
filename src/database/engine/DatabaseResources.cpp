/*
 * Turns a stored database resource, found by id or by name, into a connected database object. Both
 * lookups end in OpenPayload, which yields null when the payload does not parse or the data source
 * does not open.
 */
#include "core/Export.h"
#include "core/plugins/PluginRegistrations.h"
#include "core/resources/ResourceManager.h"
#include "database/engine/Database.h"
#include "database/engine/DatabasePayload.h"

namespace {

// Opens the payload through the data source of its engine, marked connected.
Database* OpenPayload(const ResourceRecord& resource) {
  DatabasePayload payload;
  if (!ReadDatabasePayload(resource.data, resource.size, &payload)) return nullptr;
  MORVstring engine = MORVstring::FromBytes(payload.engineName, payload.engineNameLength,
                                            kEncodingUndetermined);
  // Detach gives up this function's reference to the engine name to the call.
  auto* database = reinterpret_cast<Database*>(
      OpenDataSourceFromResource(payload.data, payload.dataLength, engine.Detach()));
  if (database) database->connected = 1;
  return database;
}

}  // namespace

QV_EXPORT Database* RuntimeGetDatabaseFromResource(int32_t id) {
  // Only the low 16 bits of the id are used, so 65537 finds resource 1.
  return OpenPayload(TheResourceManager().ResourceFindById(FourCharCode("DBAS"), static_cast<uint16_t>(id)));
}

QV_EXPORT Database* RuntimeGetDatabaseByNameFromResource(const char* name) {
  return OpenPayload(TheResourceManager().ResourceFindByName(kNamedDatabaseResource, name));
}
