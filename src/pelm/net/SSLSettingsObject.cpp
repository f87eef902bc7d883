/*
 * Keeps the TLS options of a runtime settings object as two plain fields in its native data. The
 * construct operation fills in the defaults, and the exported accessors read and write the fields
 * by byte offset, without checking the level.
 */
#include "pelm/net/SSLSettingsObject.h"

#include "core/events/SharedAccessors.h"
#include "core/objects/ObjectGlue.h"
#include "core/objects/StaticDescriptors.h"

namespace {

constexpr uint32_t kLevel = offsetof(SSLSettingsData, securityLevel);
constexpr uint32_t kValidate = offsetof(SSLSettingsData, validateCertificates);

void ConstructSSLSettings(RuntimeObject* object) {
  auto* data = OwnNativeData<SSLSettingsData>(object);
  // ProtocolsOfSecurityLevel turns this level into 0, which leaves the protocol choice to
  // Schannel.
  data->securityLevel = 4;
  data->validateCertificates = 1;
}

// Nothing to release.
void DestroySSLSettings(RuntimeObject*) {}

}  // namespace

const GlueOperations kSSLSettingsOperations = {ConstructSSLSettings, DestroySSLSettings};

QV_EXPORT uint32_t SSLSettings_SecurityLevel(RuntimeObject* self) {
  return uint32_t(IntegerGetter<NativeDataFields, kLevel>(self));
}
QV_EXPORT void SSLSettings_SetSecurityLevel(RuntimeObject* self, uint32_t level) {
  IntegerValueSetter<NativeDataFields, kLevel>(self, int32_t(level));
}
QV_EXPORT uint8_t SSLSettings_ValidateCertificates(RuntimeObject* self) {
  return BooleanGetter<NativeDataFields, kValidate>(self);
}
QV_EXPORT void SSLSettings_SetValidateCertificates(RuntimeObject* self, uint8_t value) {
  // A nonzero byte counts as true, so setting 2 reads back as 1.
  BooleanValueSetter<NativeDataFields, kValidate>(self, value != 0);
}

namespace {

const StaticDescriptorRow kSSLSettingsRows[] = {
    {43, "Pelm.Net.SSLSettings", nullptr, sizeof(SSLSettingsData), &kSSLSettingsOperations},
};
QV_STATIC_DESCRIPTORS(gSSLSettingsDescriptors, kSSLSettingsRows);

}  // namespace
