// The kit's automation and movie classes: object sizes from the library's own
// layouts, and the Operator_Convert methods of the Variant boxes that
// automation calls and hosted controls' events make.
#include "KitMembers.h"
#include "media/movies/MovieFields.h"
#include "ole/automation/OLEObject.h"
#include "ole/container/OLEContainerFields.h"
#include "values/variant/VariantBoxMethods.h"

namespace qvkit {

namespace {

constexpr uint32_t kPublic = RuntimeClassMember::kPublic;
#define QVKIT_CONVERT(signature, function) {"Operator_Convert", signature, reinterpret_cast<void*>(function), kPublic}

const KitMethod kInt32Converts[] = {
    QVKIT_CONVERT("%i4%", Int32ObjectToInt32), QVKIT_CONVERT("%f8%", Int32ObjectToDouble),
    QVKIT_CONVERT("%b%", Int32ObjectToBoolean), QVKIT_CONVERT("%s%", Int32ObjectToString)};
const KitMethod kDoubleConverts[] = {
    QVKIT_CONVERT("%i4%", DoubleObjectToInt32), QVKIT_CONVERT("%f8%", DoubleObjectToDouble),
    QVKIT_CONVERT("%b%", DoubleObjectToBoolean), QVKIT_CONVERT("%s%", DoubleObjectToString)};
const KitMethod kBooleanConverts[] = {
    QVKIT_CONVERT("%i4%", BooleanObjectToInt32), QVKIT_CONVERT("%f8%", BooleanObjectToDouble),
    QVKIT_CONVERT("%b%", BooleanObjectToBoolean), QVKIT_CONVERT("%s%", BooleanObjectToString)};
const KitMethod kStringConverts[] = {
    QVKIT_CONVERT("%i4%", StringObjectToInt32), QVKIT_CONVERT("%f8%", StringObjectToDouble),
    QVKIT_CONVERT("%b%", StringObjectToBoolean), QVKIT_CONVERT("%s%", StringObjectToString)};

}  // namespace

constexpr uint32_t kHeader = sizeof(RuntimeObject);
extern const uint32_t kOLEObjectSize = kHeader + sizeof(OLEObjectFields);
extern const uint32_t kOLEContainerSize = kHeader + sizeof(ControlFields) + sizeof(OLEContainerFields);
extern const uint32_t kMoviePlayerSize = kHeader + sizeof(ControlFields) + sizeof(MoviePlayerFields);
extern const uint32_t kMovieSize = kHeader + sizeof(MovieFields);
extern const uint32_t kMoviePlayerActionSize = kHeader + sizeof(MoviePlayerActionFields);
// Room for a box's widest value, a 64-bit number.
extern const uint32_t kVariantBoxSize = kHeader + 8;

extern const MemberTable kInt32BoxMembers = {kInt32Converts, 4, nullptr, 0};
extern const MemberTable kDoubleBoxMembers = {kDoubleConverts, 4, nullptr, 0};
extern const MemberTable kBooleanBoxMembers = {kBooleanConverts, 4, nullptr, 0};
extern const MemberTable kStringBoxMembers = {kStringConverts, 4, nullptr, 0};

}  // namespace qvkit
