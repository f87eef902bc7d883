#pragma once
#include <cstddef>
#include <cstdint>

#include "core/Export.h"
#include "core/objects/GlueDecl.h"
#include "core/objects/RuntimeObject.h"

// The native data of a Pelm.Net.SSLSettings object.
struct SSLSettingsData {
  uint32_t securityLevel;       // 4 for a new object; any value is kept
  uint8_t validateCertificates;  // 0 or 1; 1 for a new object
  uint8_t reserved[3];
};
static_assert(offsetof(SSLSettingsData, securityLevel) == 0);
static_assert(offsetof(SSLSettingsData, validateCertificates) == 4);
static_assert(sizeof(SSLSettingsData) == 8);

extern const GlueOperations kSSLSettingsOperations;

QV_EXPORT uint32_t SSLSettings_SecurityLevel(RuntimeObject* self);
QV_EXPORT void SSLSettings_SetSecurityLevel(RuntimeObject* self, uint32_t level);
QV_EXPORT uint8_t SSLSettings_ValidateCertificates(RuntimeObject* self);
QV_EXPORT void SSLSettings_SetValidateCertificates(RuntimeObject* self, uint8_t value);
