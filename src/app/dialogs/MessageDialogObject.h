#pragma once
// The MessageDialog object and its three button objects.
#include <cstddef>
#include <cstdint>

#include "app/dialogs/MessageDialog.h"
#include "core/Export.h"
#include "core/objects/ClassRef.h"

// The fields of a button object after its header.
struct MessageDialogButtonFields {
  MessageDialog* dialog;  // uncounted; nil once the dialog let it go
};
static_assert(offsetof(MessageDialogButtonFields, dialog) == 0);
static_assert(sizeof(MessageDialogButtonFields) == 4);

ClassRef* MessageDialogClassRef();
// A new button object of the role's class ("_ActionButton", "_CancelButton",
// "_AlternateActionButton") linked to the record; nil, raising nothing,
// while the program has no such class.
RuntimeObject* NewMessageDialogButton(int32_t role, MessageDialog* dialog);

QV_EXPORT void MessageDialogInitializer(RuntimeObject* dialog);
QV_EXPORT void MessageDialogFinalizer(RuntimeObject* dialog);
QV_EXPORT int32_t MessageDialogIconGetter(RuntimeObject* dialog);
QV_EXPORT void MDIconSetter(RuntimeObject* dialog, int32_t unread, int32_t value);
QV_EXPORT StringRecord* MessageDialogMessageGetter(RuntimeObject* dialog);
QV_EXPORT void MessageDialogMessageSetter(RuntimeObject* dialog, StringRecord* text);
QV_EXPORT StringRecord* MessageDialogExplanationGetter(RuntimeObject* dialog);
QV_EXPORT void MessageDialogExplanationSetter(RuntimeObject* dialog, StringRecord* text);
QV_EXPORT StringRecord* MessageDialogTitleGetter(RuntimeObject* dialog);
QV_EXPORT void MessageDialogTitleSetter(RuntimeObject* dialog, StringRecord* text);
QV_EXPORT RuntimeObject* MDButtonGetter(RuntimeObject* dialog, int32_t index);
QV_EXPORT bool MDBBooleanGetter(RuntimeObject* button, int32_t index);
QV_EXPORT void MDBBooleanSetter(RuntimeObject* button, int32_t index, bool value);
QV_EXPORT StringRecord* MDBCaptionGetter(RuntimeObject* button);
QV_EXPORT void MDBCaptionSetter(RuntimeObject* button, int32_t unread, StringRecord* caption);
QV_EXPORT RuntimeObject* MessageDialogShowModal(RuntimeObject* dialog);
QV_EXPORT RuntimeObject* MessageDialogShowModalWithin(RuntimeObject* dialog, RuntimeObject* window);
