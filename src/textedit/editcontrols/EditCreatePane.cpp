// The edit controls' panes, made when their windows open and handed the
// stored properties with both event guards set, so that nothing fires.
#include <new>

#include "controls/control/Control.h"
#include "controls/control/TextStyles.h"
#include "graphics/port/GraphicsPort.h"
#include "textedit/editcontrols/EditControls.h"
#include "textedit/editcontrols/EditFieldListener.h"
#include "textedit/editcontrols/EditFields.h"
#include "textedit/panes/RichEditPane.h"
#include "textedit/styled/StyledTextObjects.h"

namespace {

// A fresh listener for a new pane; the one an earlier pane had goes.
EditFieldListener* NewListener(RuntimeObject* control, EditFields* own) {
  // A first pane finds nil here, which delete accepts. If the new listener cannot be had, the
  // field ends up nil rather than pointing at the deleted one.
  delete own->listener;
  own->listener = new (std::nothrow) EditFieldListener(control);
  return own->listener;
}

// The result keeps the style pointer it is given, so the caller's TextStyle must outlive the
// making of the pane. The bounds go in as two packed corners, top-left and bottom-right.
RichEditPlacement PlacementOf(RuntimeObject* control, EditFieldListener* listener, const TextStyle* style) {
  ControlFields* fields = ControlFieldsOf(control);
  const Rect16& b = fields->bounds;
  return {listener, ParentPaneOf(control), false, fields->panelIndex, EditFieldsOf(control)->border != 0, style,
          PackPoint(b.top, b.left), PackPoint(b.bottom, b.right)};
}

RichEditPane* NewEditPane(const RichEditPlacement& placement, const EditFields* own) {
  // Both flags reach the multi-line makers alone.
  bool hScroll = own->scrollBarHorizontal != 0, vScroll = own->scrollBar != 0;
  if (own->styled)
    return own->multiLine ? NewStyledMultiLineRichEditPane(placement, hScroll, vScroll)
                          : NewStyledSingleLineRichEditPane(placement);
  return own->multiLine ? NewMultiLineRichEditPane(placement, hScroll, vScroll) : NewSingleLineRichEditPane(placement);
}

void Attach(RuntimeObject* control, RichEditPane* pane, SubPane* parent) {
  // Stored even when the pane could not be made, so the control does not keep a pointer to an
  // earlier one.
  ControlFieldsOf(control)->pane = pane;
  if (pane && parent) pane->SetParent(parent);
}

void HandColours(RichEditPane* pane, const EditFields* own) {
  pane->SetAlignment(own->alignment);
  pane->SetReadOnly(own->readOnly != 0);
  pane->SetBackColor(PortColorFromRGBA(own->backColor));
  pane->SetTextColor(PortColorFromRGBA(own->textColor));
  pane->SetFocusRingFlag(own->useFocusRing != 0);
}

void HandFlags(RichEditPane* pane, const EditFields* own) {
  pane->SetPassword(own->password != 0);
  pane->SetTabFlag(own->acceptTabs != 0);
  pane->SetSpellCheck(own->spellCheck != 0);
  pane->SetUseFocusRing(own->useFocusRing != 0);
}

void HandStateAndBind(RuntimeObject* control, RichEditPane* pane) {
  ControlFields* fields = ControlFieldsOf(control);
  // Just the departures are sent: an enabled, visible control causes no notice.
  if (!fields->enabled) pane->Notify(kNoticeDisable);
  if (!fields->visible) pane->Notify(kNoticeHide);
  pane->Binding().BindTo(MORVstring(EditFieldsOf(control)->dataSource));
  // Must follow the filling of the text: formatting reads the pane's text and writes it back to
  // the stored Text, so an unfilled pane would empty it.
  ApplyEditFormat(control, pane);
}

// The stored text and its limit go in while both guards hold.
template <typename Fill>
void HandTextGuarded(EditFields* own, Fill fill) {
  // The listener returns at once from TextChanged and SelectionChanged while these are set. They
  // end at 0 whatever they were before, so such fills must not be nested.
  own->textChangeGuard = own->selChangeGuard = 1;
  fill();
  own->textChangeGuard = own->selChangeGuard = 0;
}

}  // namespace

QV_EXPORT void EditCreatePane(RuntimeObject* control) {
  EditFields* own = EditFieldsOf(control);
  if (!own) return;
  EditFieldListener* listener = NewListener(control, own);
  // A local that the placement points to; it has to stay alive until the pane is made.
  TextStyle style = TextStyleFromControl(own->style);
  RichEditPlacement placement = PlacementOf(control, listener, &style);
  RichEditPane* pane = NewEditPane(placement, own);
  Attach(control, pane, placement.parent);
  // An earlier StyledText worked on an earlier pane, so it is dropped even when no new pane came
  // about.
  ReplaceCountedObject(&own->styledText, nullptr);
  if (!pane) return;
  pane->SetOwnerControl(control);
  // The control's StyledText works on the pane, which it does not own; a
  // program without the class keeps none rather than failing to open.
  if (own->styled && ResolveClassRef(StyledTextClassRef())) own->styledText = NewStyledTextOver(pane);
  HandColours(pane, own);
  // The line settings go in before the text, and the limit last.
  HandTextGuarded(own, [&] {
    pane->SetLineHeight(own->lineHeight);
    pane->SetLineSpacing(own->lineSpacing);
    pane->SetText(MORVstring(own->text));
    pane->SetLimitText(own->limitText);
  });
  HandFlags(pane, own);
  HandStateAndBind(control, pane);
}

QV_EXPORT void TextAreaCreatePane(RuntimeObject* control) {
  EditCreatePane(control);
  // EditCreatePane may have left the control without a pane, hence the second look.
  if (RichEditPane* pane = EditPaneOf(control)) pane->SetHideSelection(EditFieldsOf(control)->hideSelection != 0);
}

QV_EXPORT void TextFieldCreatePane(RuntimeObject* control) {
  EditFields* own = EditFieldsOf(control);
  if (!own) return;
  EditFieldListener* listener = NewListener(control, own);
  TextStyle style = TextStyleFromControl(own->style);
  RichEditPlacement placement = PlacementOf(control, listener, &style);
  RichEditPane* pane = NewTextFieldRichEditPane(placement, own->alignment);
  // The parent pane is asked from the parent control here, not taken from the placement.
  Attach(control, pane, ControlPane(ControlFieldsOf(control)->parent));
  ReplaceCountedObject(&own->styledText, nullptr);
  if (!pane) return;
  pane->SetOwnerControl(control);
  HandColours(pane, own);
  HandTextGuarded(own, [&] {
    // An unset cue text is skipped, leaving the pane's own state alone.
    if (!RecordIsEmpty(own->cueText)) pane->SetCueText(MORVstring(own->cueText));
    pane->SetText(MORVstring(own->text));
    pane->SetLimitText(own->limitText);
  });
  HandFlags(pane, own);
  HandStateAndBind(control, pane);
}

QV_EXPORT void RuntimeEditDestructor(RuntimeObject* control) {
  EditFields* own = EditFieldsOf(control);
  if (!own) return;
  // The list holds the addresses of the fields, so that each can be set to nil after its string is
  // released.
  for (StringRecord** field : {&own->text, &own->style.font, &own->dataSource, &own->dataField, &own->cueText,
                               &own->format, &own->formattedText, &own->mask}) {
    StringRelease(*field);
    *field = nullptr;
  }
  // Replacing with nil gives up the control's hold on the object and clears the field in one step.
  ReplaceCountedObject(&own->styledText, nullptr);
  ReplaceCountedObject(&own->boundNotifier, nullptr);
  delete own->listener;
  own->listener = nullptr;
}
