#pragma once
#include <cstdint>

#include "core/unwind/ExceptionDispatch.h"
#include "core/Export.h"

// The exception handed to the last DWARF landing pad, with its reference;
// the slot is empty afterwards. Landing-pad code calls it first thing.
QV_EXPORT RuntimeObject* TakeCurrentException();

// True when `address` lies in the loaded program's code.
bool IsInImageCode(uint32_t address);
// When a registered FDE gives `returnAddress` a landing pad, stores it in
// `slot` and hands the exception over to it.
bool FindLandingPad(uint32_t returnAddress, uint32_t* slot, RuntimeObject* exception);
