// The shape classes: their references by name, constructors, destructors and
// the library's own way of making shapes.
#include <new>

#include "core/events/SharedAccessors.h"
#include "core/objects/FrameworkClasses.h"
#include "graphics/pictures/Picture.h"
#include "graphics/surfaces/Drawable.h"
#include "graphics/vector/Shapes.h"

namespace {

// Creates the shape objects and fills in or releases their fields. A New function gets an object
// from its class reference and runs the constructor only if the kind code shows it has not run
// yet. Constructors call their base's constructor first and then stamp their own kind over the
// base's, so the last stamp names the most derived class. That kind then decides which field
// layout the group functions may read. References held in fields are given back both by the
// destructors and by a repeated constructor run.
constexpr double kQuarterTurn = 1.5707963267948966;
constexpr uint32_t kItemGrowth = 16;

// A new object of the class, constructed here when the program's class did
// not run the constructor (its kind code is not the class's).
RuntimeObject* NewShape(ClassRef* ref, uint32_t kind, void (*construct)(RuntimeObject*)) {
  // Comparing kinds also catches an object on which only a base constructor ran: an object stamped
  // 'rect' that should be 'roun' still gets the full RoundRectShapeConstructor. When the kind
  // already matches, construction is skipped, so values set by the program's own constructor
  // survive.
  RuntimeObject* shape = ClassRefNewObject(ref);
  Object2DFields* fields = ShapeFieldsOf(shape);
  if (!fields) return nullptr;
  if (fields->kind != kind) construct(shape);
  return shape;
}

// Gives back the group's one reference on each item, last item first. An item has left the vector
// before it is unlocked, so whatever the unlock sets off no longer finds it in the group.
void DropItems(Group2DFields* group) {
  while (group->items.Count()) RuntimeUnlockObject(group->items.PopBack());
  // Nothing here runs the vector's destructor, and Group2DConstructor builds a new vector over
  // this one, so the capacity has to be brought to zero by hand.
  group->items.SetCapacity(0);
}

}  // namespace

// The argument is both the identifier and, through #Name, the class name that is looked up, so
// renaming an argument changes which class is found. The static reference is local to its
// function, one for each class, and is passed to NamedClassRef on every call.
#define QV_SHAPE_CLASS(Name)                                                \
  ClassRef* Name##ClassRef() {                                              \
    static ClassRef ref;                                                    \
    return NamedClassRef(&ref, #Name);                                      \
  }                                                                         \
  namespace {                                                               \
  FrameworkClassRow g##Name##Row{#Name, Name##ClassRef};                    \
  }
QV_SHAPE_CLASS(Object2D)
QV_SHAPE_CLASS(RectShape)
QV_SHAPE_CLASS(RoundRectShape)
QV_SHAPE_CLASS(OvalShape)
QV_SHAPE_CLASS(ArcShape)
QV_SHAPE_CLASS(PixmapShape)
QV_SHAPE_CLASS(StringShape)
QV_SHAPE_CLASS(CurveShape)
QV_SHAPE_CLASS(Group2D)
QV_SHAPE_CLASS(FigureShape)
#undef QV_SHAPE_CLASS

Object2DFields* ShapeFieldsOf(RuntimeObject* shape) { return FieldOf<Object2DFields, FieldsAfterHeader, 0>(shape); }

// The kind is checked before the cast, because only groups and figures have an item vector behind
// the common fields. Other shapes give null, which callers use as the test for being a group.
Group2DFields* Group2DFieldsOf(RuntimeObject* group) {
  return IsGroupKind(ShapeKind(group)) ? ShapeFieldsAs<Group2DFields>(group) : nullptr;
}

// Null fields count as 0 items, so index checks can use the result as a limit before they have
// tested the group.
int32_t Group2DItemCount(RuntimeObject* group) {
  Group2DFields* fields = Group2DFieldsOf(group);
  return fields ? static_cast<int32_t>(fields->items.Count()) : 0;
}

// Takes over a reference the caller already owns. It ends up in the group or, when the shape is no
// group or the append fails, is released here; either way the caller must not unlock the item
// afterwards.
void GroupAdopt(RuntimeObject* group, RuntimeObject* item) {
  Group2DFields* fields = Group2DFieldsOf(group);
  if (!fields || !fields->items.Append(item)) RuntimeUnlockObject(item);
}

RuntimeObject* NewRectShape() { return NewShape(RectShapeClassRef(), kRectShapeKind, RectShapeConstructor); }
RuntimeObject* NewRoundRectShape() {
  return NewShape(RoundRectShapeClassRef(), kRoundRectShapeKind, RoundRectShapeConstructor);
}
RuntimeObject* NewOvalShape() { return NewShape(OvalShapeClassRef(), kOvalShapeKind, OvalShapeConstructor); }
RuntimeObject* NewArcShape() { return NewShape(ArcShapeClassRef(), kArcShapeKind, ArcShapeConstructor); }
RuntimeObject* NewPixmapShape() {
  return NewShape(PixmapShapeClassRef(), kPixmapShapeKind, PixmapShapeConstructor);
}
RuntimeObject* NewStringShape() {
  return NewShape(StringShapeClassRef(), kStringShapeKind, StringShapeConstructor);
}
RuntimeObject* NewCurveShape() { return NewShape(CurveShapeClassRef(), kCurveShapeKind, CurveShapeConstructor); }
RuntimeObject* NewGroup2D() { return NewShape(Group2DClassRef(), kGroup2DKind, Group2DConstructor); }
RuntimeObject* NewFigureShape() {
  return NewShape(FigureShapeClassRef(), kFigureShapeKind, FigureShapeConstructor);
}

// A class's constructor may run after its base's already has (the program's
// initializers run base first): each one sets every field it covers again
// and gives back what a previous run took.
QV_EXPORT void Object2DConstructor(RuntimeObject* shape) {
  Object2DFields* fields = ShapeFieldsOf(shape);
  if (!fields) return;
  *fields = Object2DFields{};
  // The reset above zeroes position, rotation, colours and border opacity; only the fields whose
  // start value is not zero follow. A plain shape thus begins with a full fill and a border of
  // width 1 at opacity 0.
  fields->kind = kObject2DKind;
  fields->scale = 1.0;
  fields->fillOpacity = 1.0;
  fields->borderWidth = 1.0;
}

QV_EXPORT void RectShapeConstructor(RuntimeObject* shape) {
  Object2DConstructor(shape);
  auto* rect = ShapeFieldsAs<RectShapeFields>(shape);
  if (!rect) return;
  // Must come after the base constructor, which stamps 'ob2D' over whatever kind was there.
  rect->shape.kind = kRectShapeKind;
  rect->width = rect->height = 100;
}

QV_EXPORT void RoundRectShapeConstructor(RuntimeObject* shape) {
  RectShapeConstructor(shape);
  auto* round = ShapeFieldsAs<RoundRectShapeFields>(shape);
  if (!round) return;
  round->rect.shape.kind = kRoundRectShapeKind;
  round->cornerWidth = round->cornerHeight = 0;
  round->segments = 0;
}

QV_EXPORT void OvalShapeConstructor(RuntimeObject* shape) {
  RectShapeConstructor(shape);
  auto* oval = ShapeFieldsAs<OvalShapeFields>(shape);
  if (!oval) return;
  oval->rect.shape.kind = kOvalShapeKind;
  oval->segments = 0;
}

QV_EXPORT void ArcShapeConstructor(RuntimeObject* shape) {
  OvalShapeConstructor(shape);
  auto* arc = ShapeFieldsAs<ArcShapeFields>(shape);
  if (!arc) return;
  arc->oval.rect.shape.kind = kArcShapeKind;
  arc->startAngle = 0;
  // With the start at 0 this sweeps from angle 0 up to pi/2, so the hit test accepts points with x
  // above 0 and y from 0 up.
  arc->arcAngle = kQuarterTurn;
}

QV_EXPORT void PixmapShapeConstructor(RuntimeObject* shape) {
  RectShapeConstructor(shape);
  auto* pixmap = ShapeFieldsAs<PixmapShapeFields>(shape);
  if (!pixmap) return;
  pixmap->rect.shape.kind = kPixmapShapeKind;
  // Undoes the 100 by 100 that RectShapeConstructor has just set: without a picture the shape has
  // no extent.
  pixmap->rect.width = pixmap->rect.height = 0;
  // Releases the picture of an earlier run. The base constructors write only their own leading
  // fields, so the old pointer is still intact here.
  ReplaceCountedObject(&pixmap->image, nullptr);
  pixmap->sourceLeft = pixmap->sourceTop = pixmap->sourceWidth = pixmap->sourceHeight = 0;
}

QV_EXPORT void PixmapShapeImageCtor(RuntimeObject* shape, RuntimeObject* image) {
  PixmapShapeConstructor(shape);
  auto* pixmap = ShapeFieldsAs<PixmapShapeFields>(shape);
  Drawable* surface = PictureImage(image);
  // The plain constructor has already run, so an image without a surface leaves a valid empty
  // pixmap of size 0.
  if (!pixmap || !surface) return;
  ReplaceCountedObject(&pixmap->image, image);
  int32_t width, height;
  surface->GetSize(&width, &height);
  // The source rectangle covers the whole picture and the shape takes the same size: a 64 by 32
  // picture gives a source of 64 by 32 at 0, 0 and a shape 64 wide and 32 high.
  pixmap->sourceWidth = width;
  pixmap->sourceHeight = height;
  pixmap->rect.width = width;
  pixmap->rect.height = height;
}

QV_EXPORT void StringShapeConstructor(RuntimeObject* shape) {
  Object2DConstructor(shape);
  auto* text = ShapeFieldsAs<StringShapeFields>(shape);
  if (!text) return;
  text->shape.kind = kStringShapeKind;
  text->textSize = 12;
  ReplaceCountedString(&text->text, nullptr);
  MORVstring system("System", kEncodingASCII);
  // The field keeps a reference of its own, which a repeated run or StringShapeDestructor gives
  // back through the same call.
  ReplaceCountedString(&text->textFont, system.Record());
  text->horizontalAlignment = 2;
  text->verticalAlignment = 3;
  text->bold = text->italic = text->underline = 0;
  text->textUnit = 0;
}

QV_EXPORT void CurveShapeConstructor(RuntimeObject* shape) {
  Object2DConstructor(shape);
  auto* curve = ShapeFieldsAs<CurveShapeFields>(shape);
  if (!curve) return;
  curve->shape.kind = kCurveShapeKind;
  // Swaps the base's defaults: a curve starts with its line showing and no fill.
  curve->shape.fillOpacity = 0;
  curve->shape.borderOpacity = 1.0;
  curve->x2 = curve->y2 = 100;
  curve->control[0] = curve->control[1] = ShapePoint{};
  curve->order = 0;
  curve->segments = 0;
}

QV_EXPORT void Group2DConstructor(RuntimeObject* group) {
  auto* fields = ShapeFieldsAs<Group2DFields>(group);
  if (!fields) return;
  // The old kind has to be read before Object2DConstructor overwrites it. Only a group kind proves
  // that the vector was constructed; on a first run the memory behind the base fields holds no
  // vector to empty.
  if (IsGroupKind(fields->shape.kind)) DropItems(fields);
  Object2DConstructor(group);
  fields->shape.kind = kGroup2DKind;
  // Placement new, because the object's memory comes from the runtime and no C++ constructor has
  // run on it. Any earlier vector was emptied above.
  new (&fields->items) SimpleVector<RuntimeObject*>(kItemGrowth);
}

QV_EXPORT void FigureShapeConstructor(RuntimeObject* figure) {
  Group2DConstructor(figure);
  // The kind changes only at the end; Group2DConstructor has by then dropped the items of an
  // earlier run, since it recognises 'figr' as a group too.
  if (Object2DFields* fields = ShapeFieldsOf(figure)) fields->kind = kFigureShapeKind;
}

QV_EXPORT void Group2DDestructor(RuntimeObject* group) {
  if (Group2DFields* fields = Group2DFieldsOf(group)) DropItems(fields);
}

QV_EXPORT void PixmapShapeDestructor(RuntimeObject* shape) {
  // Leaves the field nil, so a second run finds nothing to release.
  if (auto* pixmap = ShapeFieldsAs<PixmapShapeFields>(shape)) ReplaceCountedObject(&pixmap->image, nullptr);
}

QV_EXPORT void StringShapeDestructor(RuntimeObject* shape) {
  auto* text = ShapeFieldsAs<StringShapeFields>(shape);
  if (!text) return;
  ReplaceCountedString(&text->text, nullptr);
  ReplaceCountedString(&text->textFont, nullptr);
}
