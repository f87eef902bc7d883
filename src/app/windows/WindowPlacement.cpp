/*
 * Chooses where a new window goes. PlaceNewWindow looks for an open window of the same kind as a
 * reference, offsets the rectangle according to the placement number, and lets KeepRectOnScreen
 * correct the result. The offsets are added to the rectangle's own position, so centring is exact
 * only for one that starts at 0,0.
 */
#include "app/windows/WindowPlacement.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/screens/Screens.h"
#include "app/windows/WindowList.h"
#include "app/windows/WindowPane.h"
#include "core/exceptions/Assert.h"

namespace {

// Room above a window for its title bar.
constexpr int32_t kTitleRoom = 25;

// A screen's measures; zero out of range.
ScreenFields ScreenAt(int32_t index) {
  ScreenFields fields = {};
  ScreenGeometry(index, &fields);
  return fields;
}

// Floating windows, dialogs, sheets and documents are placed by their own kind.
int32_t PlacementKind(int32_t frameType) {
  switch (frameType) {
    case 1:
    case 7:
    case 9: return 0;
    case 2:
    case 3:
    case 4:
    case 5:
    case 10: return 1;
    case 12: return 3;
    default: return 2;
  }
}

struct Reference {
  int32_t kind;
  bool found = false;
  Rect16 bounds = {};
};

// Answers true to pass over a pane of another kind, and false once the reference is filled.
bool FindReference(WindowPane* pane, void* data) {
  Reference* reference = static_cast<Reference*>(data);
  if (PlacementKind(pane->FrameType()) != reference->kind) return true;
  reference->found = true;
  reference->bounds = pane->GetContentBounds();
  return false;
}

void MoveBy(Rect16* rect, int32_t down, int32_t right) {
  *rect = MakeRect16(rect->top + down, rect->left + right, rect->bottom + down, rect->right + right);
}

void CentreOnScreen(Rect16* rect, int32_t index, int32_t divisor) {
  ScreenFields screen = ScreenAt(index);
  int32_t width = rect->Width(), height = rect->Height();
  // The divisor sets the share of spare height left above: for a 300-high window on a 900-high
  // screen at top 0, 3 gives top 200 and 2 gives 300.
  MoveBy(rect, screen.top + (screen.height - height) / divisor, screen.left + (screen.width - width) / 2);
}

void Stagger(Rect16* rect, const Reference& reference) {
  if (!reference.found) {
    MoveBy(rect, 50, 10);
    return;
  }
  const Rect16& ref = reference.bounds;
  ScreenFields screen = ScreenAt(ScreenIndexForRect(ref));
  // Tests whether the reference itself, shifted by 20, still fits the work area; the new window's
  // own size is left to KeepRectOnScreen.
  if (ref.right + 20 <= screen.availableLeft + screen.availableWidth &&
      ref.bottom + 20 <= screen.availableTop + screen.availableHeight)
    MoveBy(rect, ref.top + 20, ref.left + 20);
  else
    MoveBy(rect, 50, 10);
}

}  // namespace

int32_t ScreenIndexAmong(const Rect16* screens, int32_t count, const Rect16& rect) {
  int32_t best = 0;
  double bestArea = 0, bestDistance = 0;
  for (int32_t i = 0; i < count; ++i) {
    Rect16 overlap;
    IntersectRects16(screens[i], rect, &overlap);
    double area = double(overlap.Height()) * overlap.Width();
    if (area > bestArea) {
      bestArea = area;
      best = i;
    } else if (bestArea <= 0) {
      double dx = screens[i].left - rect.left, dy = screens[i].top - rect.top;
      double distance = std::sqrt(dx * dx + dy * dy);
      if (i == 0 || distance < bestDistance) {
        bestDistance = distance;
        best = i;
      }
    }
  }
  return best;
}

int32_t ScreenIndexForRect(const Rect16& rect) {
  // At least one entry, so the index returned is within the list even if the metric answers 0.
  int32_t count = std::max(GetSystemMetrics(SM_CMONITORS), 1);
  std::vector<Rect16> screens;
  for (int32_t i = 0; i < count; ++i) {
    ScreenFields screen = ScreenAt(i);
    screens.push_back(MakeRect16(screen.top, screen.left, screen.top + screen.height,
                                 screen.left + screen.width));
  }
  return ScreenIndexAmong(screens.data(), count, rect);
}

void KeepRectOnScreen(Rect16* rect) {
  ScreenFields screen = ScreenAt(ScreenIndexForRect(*rect));
  int32_t availLeft = screen.availableLeft, availTop = screen.availableTop;
  int32_t availRight = availLeft + screen.availableWidth;
  int32_t availBottom = availTop + screen.availableHeight;
  int32_t width = rect->Width(), height = rect->Height();
  int32_t left = rect->left, top = rect->top;
  if (left < availLeft) left = availLeft + 2;
  if (rect->bottom > availBottom) top = availBottom - 2 - height;
  if (rect->right > availRight) {
    // Two units stay free at the right: in a work area from 0 to 1000, a 400-wide window at 700
    // moves to 598. One wider than the work area ends at the left edge plus 2 and overhangs on the
    // right.
    left += availRight - rect->right - 2;
    if (left < availLeft) left = availLeft + 2;
  }
  // Comes last, so the title bar wins over the bottom edge: a 900-high window in a work area from
  // 0 to 800 first gets top -102, then 25.
  if (top < availTop + kTitleRoom) top = availTop + kTitleRoom;
  *rect = MakeRect16(top, left, top + height, left + width);
}

void PlaceNewWindow(Rect16* rect, int32_t placement, int32_t frameType) {
  if (!QV_CHECK_TEXT(rect, "rBounds")) return;
  Reference reference = {PlacementKind(frameType)};
  VisitWindowPanes(FindReference, &reference);
  const Rect16& ref = reference.bounds;
  switch (placement) {
    case 0: MoveBy(rect, 100, 4); break;
    case 1:
      if (reference.found) {
        // Centred across the reference: with its left at 200 and width 600, a 400-wide window
        // starts at 300.
        MoveBy(rect, ref.top + 30, ref.left + (ref.Width() - rect->Width()) / 2);
        break;
      }
      CentreOnScreen(rect, 0, 3);
      break;
    case 2: CentreOnScreen(rect, 0, 3); break;
    // With no reference found, ref is an empty rectangle, so the screen is chosen by distance
    // instead of overlap.
    case 3: CentreOnScreen(rect, ScreenIndexForRect(ref), 3); break;
    case 5: CentreOnScreen(rect, ScreenIndexForRect(ref), 2); break;
    case 4: Stagger(rect, reference); break;
    default: break;
  }
  KeepRectOnScreen(rect);
}
