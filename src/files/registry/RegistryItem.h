#pragma once
// The classic RegistryItem class: one registry key and its values, exported
// to compiled code. A sub-key is a "folder" and a value a "key" in the class's
// own words; every failure raises an exception without a message.
#include <cstdint>

#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"
#include "values/variant/VariantBoxes.h"

QV_EXPORT void RegistryItemPathCtor(RuntimeObject* item, StringRecord* path, bool create);
QV_EXPORT void RegistryItemCopyCtor(RuntimeObject* item, RuntimeObject* source);
QV_EXPORT void RegistryItemDestructor(RuntimeObject* item);
QV_EXPORT RuntimeObject* RegistryParentGetter(RuntimeObject* item);
QV_EXPORT RuntimeObject* RegistryItemAddFolder(RuntimeObject* item, StringRecord* name);
QV_EXPORT RuntimeObject* RegistryItemChild(RuntimeObject* item, StringRecord* name);
QV_EXPORT RuntimeObject* RegistryItemItem(RuntimeObject* item, int32_t index);
QV_EXPORT void RegistryItemDelete(RuntimeObject* item, StringRecord* name);
QV_EXPORT Variant RegistryItemValueGetter(RuntimeObject* item, StringRecord* name);
QV_EXPORT void RegistryItemValueSetter(RuntimeObject* item, StringRecord* name, Variant value);
QV_EXPORT Variant RegistryItemNumValueGetter(RuntimeObject* item, int32_t index);
QV_EXPORT void RegistryItemNumValueSetter(RuntimeObject* item, int32_t index, Variant value);
QV_EXPORT Variant RegistryItemDefaultValueGetter(RuntimeObject* item);
QV_EXPORT void RegistryItemDefaultValueSetter(RuntimeObject* item, int32_t selector, Variant value);
QV_EXPORT int32_t RegistryItemKeyCountGetter(RuntimeObject* item);
QV_EXPORT int32_t RegistryItemFolderCountGetter(RuntimeObject* item);
QV_EXPORT StringRecord* RegistryItemPathGetter(RuntimeObject* item);
QV_EXPORT StringRecord* RegistryItemNameGetter(RuntimeObject* item, int32_t index);
QV_EXPORT int32_t RegistryItemKeyTypeGetter(RuntimeObject* item, int32_t index);
