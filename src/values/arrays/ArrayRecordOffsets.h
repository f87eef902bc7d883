#pragma once
// Byte offsets inside array records that the assembly entries read; the C++
// records assert that they agree.
#define QV_ARRAY_OPS_OFFSET 24
#define QV_CAST_WRAPPER_INNER_OFFSET 32
