/*
 * Ties the native data of Date, DateInterval and TimeZone objects to the runtime: how it is set up
 * and torn down, how large it is, and how native code makes a filled object. The New functions
 * first create an object through its bound class, whose construct operation leaves the data empty,
 * and then move the value in.
 */
#include "pelm/dates/DateObjects.h"
#include "core/objects/StaticDescriptors.h"

#include <new>

namespace {

void ConstructDate(RuntimeObject* object) { OwnNativeData<DateData>(object)->imp = nullptr; }

void DestroyDate(RuntimeObject* object) {
  auto* data = OwnNativeData<DateData>(object);
  delete data->imp;
  data->imp = nullptr;
}

void ConstructDateInterval(RuntimeObject* object) {
  *OwnNativeData<DateIntervalData>(object) = DateIntervalData{};
}

void KeepDateInterval(RuntimeObject*) {}

void ConstructTimeZone(RuntimeObject* object) {
  // No TimeZoneData lives in this memory yet, so it is constructed in place before its zone can be
  // assigned. DestroyTimeZone must run the destructor by hand, or the object's share of the zone
  // would never be given up.
  new (OwnNativeData<TimeZoneData>(object)) TimeZoneData();
}

void DestroyTimeZone(RuntimeObject* object) { OwnNativeData<TimeZoneData>(object)->~TimeZoneData(); }

// A new object of the class and its native data; nil after the raise when
// the class was never bound.
template <typename Data>
RuntimeObject* NewObjectWithData(const PelmClass& cls, Data** data) {
  GlueDecl* decl = cls.Decl();
  RuntimeObject* object = nullptr;
  if (decl) GlueNewObject(decl, &object);
  *data = object ? FrameData<Data>(cls, object) : nullptr;
  if (object && !*data) {
    // An object whose data cannot be reached is of no use to the caller, so its reference is given
    // back here.
    RuntimeUnlockObject(object);
    return nullptr;
  }
  return object;
}

}  // namespace

const GlueOperations kDateOperations = {ConstructDate, DestroyDate};
const GlueOperations kDateIntervalOperations = {ConstructDateInterval, KeepDateInterval};
const GlueOperations kTimeZoneOperations = {ConstructTimeZone, DestroyTimeZone};

const PelmClass kDateClass("pelm.Core.Date");
const PelmClass kDateIntervalClass("pelm.Core.DateInterval");
const PelmClass kTimeZoneClass("pelm.Core.TimeZone");

RuntimeObject* NewDateObject(DateImpPtr date) {
  if (!date) return nullptr;
  DateData* data = nullptr;
  RuntimeObject* object = NewObjectWithData(kDateClass, &data);
  // Ownership passes on only now; until this line the unique_ptr still destroys the date if no
  // object could be made.
  if (object) data->imp = date.release();
  return object;
}

RuntimeObject* NewTimeZoneObject(SharedZone zone) {
  if (!zone) return nullptr;
  TimeZoneData* data = nullptr;
  RuntimeObject* object = NewObjectWithData(kTimeZoneClass, &data);
  if (object) data->zone = std::move(zone);
  return object;
}

RuntimeObject* NewDateIntervalObject(const DateComponents& counts) {
  DateIntervalData* data = nullptr;
  RuntimeObject* object = NewObjectWithData(kDateIntervalClass, &data);
  if (object) *data = counts;
  return object;
}

namespace {

// Each size is taken from the data type itself, so it follows a change to the struct.
const StaticDescriptorRow kDateRows[] = {
    {25, "pelm.Core.Date", nullptr, sizeof(DateData), &kDateOperations},
    {26, "pelm.Core.DateInterval", nullptr, sizeof(DateIntervalData), &kDateIntervalOperations},
    {27, "pelm.Core.TimeZone", nullptr, sizeof(TimeZoneData), &kTimeZoneOperations},
};
QV_STATIC_DESCRIPTORS(gDateDescriptors, kDateRows);

}  // namespace
