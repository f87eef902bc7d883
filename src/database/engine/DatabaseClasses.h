#pragma once
// The program's database classes, found by name on first use.
#include "core/objects/ClassRef.h"

ClassRef* DatabaseClassRef();
ClassRef* RecordSetClassRef();
ClassRef* DatabaseFieldClassRef();
ClassRef* DatabaseRecordClassRef();
