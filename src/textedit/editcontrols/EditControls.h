/*
 * Declares the operations of the edit controls as free functions that take the control object
 * first. Property values wait in the control's fields until a pane is made; the pane makers read
 * the fields and hand them over, so a pane made later starts from the stored state. Data binding
 * reads through editTextGetter and writes through editSetString. Setters differ in their parameter
 * order, some having an unused second word and some not, so a declaration must be checked before a
 * call is written.
 */
#pragma once
// Compiled code, data binding and the folder items reach EditFields, TextAreas and TextFields through this header.
#include <cstdint>

#include "controls/control/TextStyleExports.h"
#include "core/Export.h"
#include "core/objects/RuntimeObject.h"
#include "strings/classic/StringRecord.h"

// Only pointers to the pane are used here, so includers need its own header just when they call
// into it.
class RichEditPane;

// The control's text pane; nil without one.
RichEditPane* EditPaneOf(RuntimeObject* control);

// Panes, made when the window opens, and the destructor of all three.
QV_EXPORT void EditCreatePane(RuntimeObject* control);
// Runs EditCreatePane and then hands over HideSelection, which EditCreatePane itself leaves out.
QV_EXPORT void TextAreaCreatePane(RuntimeObject* control);
// Builds its pane separately: it hands over the cue text but no line height or spacing, and makes
// no StyledText object.
QV_EXPORT void TextFieldCreatePane(RuntimeObject* control);
// Releases the strings, the StyledText, the bound notifier and the listener, and sets each field
// to nil, so a second run finds nothing left to release. It does not delete the pane.
QV_EXPORT void RuntimeEditDestructor(RuntimeObject* control);

// Properties kept in the object and handed to the pane. Setters take
// (control, unread word, value) unless their value is second.
QV_TEXT_FONT_GETTER_DECLARATION(edit)
QV_TEXT_STYLE_DECLARATIONS(edit, edit, Edit)
QV_EXPORT uint8_t editReadOnlyGetter(RuntimeObject* control);
// Data binding calls this with the opposite of its "editable" flag. A read-only control also loses
// Cut, Clear and Paste in the Edit menu, while Copy stays.
QV_EXPORT void editReadOnlySetter(RuntimeObject* control, int32_t unread, uint8_t value);
QV_EXPORT int32_t editLimitTextGetter(RuntimeObject* control);
// A new pane gets its stored text first and this limit after it.
QV_EXPORT void editLimitTextSetter(RuntimeObject* control, int32_t unread, int32_t limit);
QV_EXPORT uint8_t editPasswordGetter(RuntimeObject* control);
// While set, the Edit menu offers neither Cut nor Copy; Clear and Paste do not depend on it.
QV_EXPORT void editPasswordSetter(RuntimeObject* control, int32_t unread, uint8_t value);
QV_EXPORT int32_t EditFieldAlignmentGetter(RuntimeObject* control);
// A text field's pane needs the alignment already when it is made; the other panes get it just
// afterwards.
QV_EXPORT void EditAlignmentSetter(RuntimeObject* control, int32_t unread, int32_t alignment);
QV_EXPORT uint32_t EditFieldTextColorGetter(RuntimeObject* control);
// The colour is the second argument, with no unread word before it. The stored value is in RGBA
// form and is converted before a new pane gets it.
QV_EXPORT void editTextColorSetter(RuntimeObject* control, uint32_t color);
QV_EXPORT uint32_t EditFieldBackColorGetter(RuntimeObject* control);
QV_EXPORT void editBackColorSetter(RuntimeObject* control, uint32_t color);
QV_EXPORT uint8_t TextAreaHideSelectionGetter(RuntimeObject* control);
QV_EXPORT void TextAreaHideSelectionSetter(RuntimeObject* control, int32_t unread, uint8_t value);
QV_EXPORT double TextAreaLineHeightGetter(RuntimeObject* control);
// Among the pane makers, EditCreatePane hands on this height and the spacing below;
// TextFieldCreatePane ignores both.
QV_EXPORT void TextAreaLineHeightSetter(RuntimeObject* control, int32_t unread, double height);
QV_EXPORT double TextAreaLineSpacingGetter(RuntimeObject* control);
QV_EXPORT void TextAreaLineSpacingSetter(RuntimeObject* control, int32_t unread, double spacing);
QV_EXPORT StringRecord* TextFieldCueTextGetter(RuntimeObject* control);
// An empty cue text is not handed to a new pane at all.
QV_EXPORT void TextFieldCueTextSetter(RuntimeObject* control, int32_t unread, StringRecord* text);
QV_EXPORT uint8_t EditFieldUseFocusRingGetter(RuntimeObject* control);
QV_EXPORT void TextFieldUseFocusRingSetter(RuntimeObject* control, uint8_t value);
QV_EXPORT void EditFieldUseFocusRingSetter(RuntimeObject* control, uint8_t value);
QV_EXPORT StringRecord* EditFieldMaskGetter(RuntimeObject* control);
// The current text is filtered through the new mask at once.
QV_EXPORT void EditMaskSetter(RuntimeObject* control, int32_t unread, StringRecord* mask);
QV_EXPORT StringRecord* EditDataSourceGetter(RuntimeObject* control);
// A new pane's binding is tied to the source of this name once its text and flags are in.
QV_EXPORT void EditDataSourceSetter(RuntimeObject* control, int32_t unread, StringRecord* name);
QV_EXPORT StringRecord* EditFieldDataFieldGetter(RuntimeObject* control);
// The name a DataControl gets when it asks which field this control shows.
QV_EXPORT void EditDataFieldSetter(RuntimeObject* control, int32_t unread, StringRecord* name);
QV_EXPORT void EditSpellCheckSetter(RuntimeObject* control, int32_t unread, uint8_t value);
QV_EXPORT uint8_t EditSpellCheckGetter(RuntimeObject* control);

// Properties kept in the object only.
QV_EXPORT uint8_t editBorderGetter(RuntimeObject* control);
// Read while the pane's placement is put together, so it takes part in making the pane.
QV_EXPORT void editBorderSetter(RuntimeObject* control, int32_t unread, uint8_t value);
QV_EXPORT uint8_t editMultiLineGetter(RuntimeObject* control);
// Picks between the single-line and multi-line kinds of pane at the moment EditCreatePane makes
// one.
QV_EXPORT void editMultiLineSetter(RuntimeObject* control, int32_t unread, uint8_t value);
QV_EXPORT uint8_t editScrollBarGetter(RuntimeObject* control);
// Counts for multi-line panes; the single-line makers are given no scroll bar choice.
QV_EXPORT void editScrollBarSetter(RuntimeObject* control, int32_t unread, uint8_t value);
QV_EXPORT uint8_t EditFieldScrollBarHorizontalGetter(RuntimeObject* control);
QV_EXPORT void EditFieldScrollBarHorizontalSetter(RuntimeObject* control, uint8_t value);
QV_EXPORT uint8_t EditFieldStyledGetter(RuntimeObject* control);
// Decides in EditCreatePane both the kind of pane and whether the control gets a StyledText object
// over it.
QV_EXPORT void EditFieldStyledSetter(RuntimeObject* control, uint8_t value);
QV_EXPORT uint8_t EditFieldAcceptTabsGetter(RuntimeObject* control);
// Handed to the pane as its tab flag when the pane is made.
QV_EXPORT void EditFieldAcceptTabsSetter(RuntimeObject* control, uint8_t value);
QV_EXPORT uint8_t EditFieldLiveUpdateGetter(RuntimeObject* control);
QV_EXPORT void EditFieldLiveUpdateSetter(RuntimeObject* control, uint8_t value);
QV_EXPORT StringRecord* EditFieldFormatGetter(RuntimeObject* control);
// With a format set, the pane shows the text as a formatted number while it lacks the focus, and
// the plain text while it has it. An empty format turns this off.
QV_EXPORT void EditFieldFormatSetter(RuntimeObject* control, StringRecord* format);
// The result of the latest formatting, kept apart from Text, which stays unformatted.
QV_EXPORT StringRecord* EditFieldFormattedTextGetter(RuntimeObject* control);

// Text and selection.
QV_EXPORT StringRecord* editTextGetter(RuntimeObject* control);
// The text is the third argument here, but the second in editSetString.
QV_EXPORT void editTextSetter(RuntimeObject* control, int32_t unread, StringRecord* text);
// The data-binding form: the pane first, then Text.
QV_EXPORT void editSetString(RuntimeObject* control, StringRecord* text);
QV_EXPORT StringRecord* editTextStyleDataGetter(RuntimeObject* control);
QV_EXPORT void editSetTextAndStyle(RuntimeObject* control, StringRecord* text, StringRecord* styleData);
// Appends at the end, trimming the start to LimitText; the user's selection
// and, unless the end was in view, the scroll position stay.
QV_EXPORT void editAppendText(RuntimeObject* control, StringRecord* text);
QV_EXPORT StringRecord* editSelTextGetter(RuntimeObject* control);
QV_EXPORT void editSelTextSetter(RuntimeObject* control, int32_t unread, StringRecord* text);
QV_EXPORT int32_t editSelStartGetter(RuntimeObject* control);
QV_EXPORT void editSelStartSetter(RuntimeObject* control, int32_t unread, int32_t start);
QV_EXPORT int32_t editSelLengthGetter(RuntimeObject* control);
QV_EXPORT void editSelLengthSetter(RuntimeObject* control, int32_t unread, int32_t length);
QV_EXPORT void editSelectAll(RuntimeObject* control);
QV_EXPORT void editCopyToClipboard(RuntimeObject* control);
QV_EXPORT void editPasteFromClipboard(RuntimeObject* control);

// Selection formatting, alignment, scrolling and positions.
QV_EXPORT uint8_t editSelBoldGetter(RuntimeObject* control);
QV_EXPORT uint8_t editSelItalicGetter(RuntimeObject* control);
QV_EXPORT uint8_t editSelUnderlineGetter(RuntimeObject* control);
QV_EXPORT uint8_t editSelPlainGetter(RuntimeObject* control);
QV_EXPORT void editSelBoldSetter(RuntimeObject* control, int32_t unread, uint8_t value);
QV_EXPORT void editSelItalicSetter(RuntimeObject* control, int32_t unread, uint8_t value);
QV_EXPORT void editSelUnderlineSetter(RuntimeObject* control, int32_t unread, uint8_t value);
QV_EXPORT void editSelPlainSetter(RuntimeObject* control, int32_t unread, uint8_t value);
QV_EXPORT void editToggleSelectionBold(RuntimeObject* control);
QV_EXPORT void editToggleSelectionItalic(RuntimeObject* control);
QV_EXPORT void editToggleSelectionUnderline(RuntimeObject* control);
QV_EXPORT StringRecord* editSelTextFontGetter(RuntimeObject* control);
QV_EXPORT void editSelTextFontSetter(RuntimeObject* control, int32_t unread, StringRecord* font);
QV_EXPORT double editSelTextSizeGetter(RuntimeObject* control);
// The size comes in as a float although the getter answers a double, so callers must pass the
// narrower type.
QV_EXPORT void editSelTextSizeSetter(RuntimeObject* control, int32_t unread, float size);
QV_EXPORT uint32_t editSelTextColorGetter(RuntimeObject* control);
QV_EXPORT void editSelTextColorSetter(RuntimeObject* control, int32_t unread, uint32_t color);
QV_EXPORT int32_t EditSelAlignmentGetter(RuntimeObject* control);
QV_EXPORT void EditSelAlignmentSetter(RuntimeObject* control, int32_t unread, int32_t alignment);
QV_EXPORT int32_t editScrollPositionGetter(RuntimeObject* control);
// Takes its value second, with no unread word, unlike the selection setters above.
QV_EXPORT void editScrollPositionSetter(RuntimeObject* control, int32_t line);
QV_EXPORT int32_t EditScrollPositionXGetter(RuntimeObject* control);
QV_EXPORT void EditScrollPositionXSetter(RuntimeObject* control, int32_t x);
QV_EXPORT int32_t editLineNumAtCharPos(RuntimeObject* control, int32_t position);
QV_EXPORT int32_t editCharPosAtLineNum(RuntimeObject* control, int32_t line);
QV_EXPORT int32_t editCharPosAtXY(RuntimeObject* control, int32_t x, int32_t y);
QV_EXPORT int32_t editInsertionPosAtXY(RuntimeObject* control, int32_t x, int32_t y);

// StyledText, files, printing and binding.
QV_EXPORT RuntimeObject* StyledTextObjectGetter(RuntimeObject* control);
QV_EXPORT void StyledTextObjectSetter(RuntimeObject* control, int32_t unread, RuntimeObject* styledText);
QV_EXPORT uint8_t TextAreaOpenFile(RuntimeObject* control, RuntimeObject* folderItem);
QV_EXPORT uint8_t TextAreaSaveFile(RuntimeObject* control, RuntimeObject* folderItem, uint8_t asRTF);
QV_EXPORT RuntimeObject* editStyleTextPrinter(RuntimeObject* control, RuntimeObject* graphics, int32_t width);
// Moves the control from its notifier's receivers to the source's, when
// either is a "dataNotifier".
QV_EXPORT void editBindValue(RuntimeObject* control, RuntimeObject* source);
