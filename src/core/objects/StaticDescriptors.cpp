/*
 * Gathers the descriptor rows that subsystems register and pushes their descriptors on the
 * process-wide list in one fixed order. A group's constructor only chains the group;
 * LinkStaticDescriptors later sorts the rows of the whole chain by place, fills each descriptor
 * and links it. A group must therefore be constructed before that call to be included.
 */
#include "core/objects/StaticDescriptors.h"

#include <algorithm>
#include <vector>

#include "core/exceptions/ExceptionData.h"
#include "core/exceptions/StackFrame.h"
#include "core/objects/ObjectGlue.h"

namespace {

StaticDescriptorGroup* gFirstGroup = nullptr;  // constant-initialised, so any row may register

// A row with the descriptor to be made from it, so that sorting moves both together.
struct Placed {
  const StaticDescriptorRow* row;
  GlueDecl* decl;
};

bool PlacedBefore(const Placed& a, const Placed& b) { return a.row->place < b.row->place; }

constexpr uint32_t kExceptionSize = sizeof(ExceptionData);
const GlueOperations* const kException = &kExceptionDataOperations;

// The classic exceptions that carry nothing beyond the base's data, and the
// stack frames recorded with every exception.
const StaticDescriptorRow kRows[] = {
    {5, "ServiceNotAvailableException", nullptr, kExceptionSize, kException},
    {6, "RegistryAccessErrorException", nullptr, kExceptionSize, kException},
    {7, "InvalidParentException", nullptr, kExceptionSize, kException},
    {8, "StackOverflowException", nullptr, kExceptionSize, kException},
    {9, "TypeMismatchException", nullptr, kExceptionSize, kException},
    {10, "KeyNotFoundException", nullptr, kExceptionSize, kException},
    {11, "EndException", nullptr, kExceptionSize, kException},
    {12, "ThreadAlreadyRunningException", nullptr, kExceptionSize, kException},
    {13, "UnsupportedFormatException", nullptr, kExceptionSize, kException},
    {14, "KeychainException", nullptr, kExceptionSize, kException},
    {15, "OLEException", nullptr, kExceptionSize, kException},
    {16, "OutOfMemoryException", nullptr, kExceptionSize, kException},
    {17, "IllegalLockingException", nullptr, kExceptionSize, kException},
    {18, "ThreadEndException", nullptr, kExceptionSize, kException},
    {19, "PlatformNotSupportedException", nullptr, kExceptionSize, kException},
    {20, "UnsupportedOperationException", nullptr, kExceptionSize, kException},
    {52, "Pelm.Core.StackFrame", nullptr, sizeof(StackFrameData), &kStackFrameOperations},
};
QV_STATIC_DESCRIPTORS(gCoreDescriptors, kRows);

}  // namespace

// next takes the old head before the body replaces it. decls may point at a derived object's array
// whose lifetime has not begun, so only its address is kept here.
StaticDescriptorGroup::StaticDescriptorGroup(const StaticDescriptorRow* rows, GlueDecl* decls,
                                             uint32_t count)
    : rows(rows), decls(decls), count(count), next(gFirstGroup) {
  gFirstGroup = this;
}

void LinkStaticDescriptors() {
  std::vector<Placed> placed;
  for (StaticDescriptorGroup* group = gFirstGroup; group; group = group->next)
    for (uint32_t i = 0; i < group->count; ++i) placed.push_back({&group->rows[i], &group->decls[i]});
  // Groups are walked in reverse order of registration; sorting makes the result depend on place,
  // with equal places left in walk order.
  std::stable_sort(placed.begin(), placed.end(), PlacedBefore);
  for (const Placed& p : placed) {
    const StaticDescriptorRow& row = *p.row;
    // The super is looked up by name, so it must have been linked in an earlier round, which its
    // lower place ensures.
    GlueDecl* super = row.super ? FindGlueDeclNamed(row.super) : nullptr;
    *p.decl = GlueDecl{row.operations, super,      row.dataSize, 4,      row.name,
                       row.events,     row.eventCount, nullptr,   nullptr};
    LinkGlueDecl(p.decl);
  }
}
