#pragma once
// Converting a Variant to another type, as property puts and method
// arguments need:
//  - floating values become integers rounded to the nearest, halves to the
//    even neighbour (2.5 -> 2, 3.5 -> 4), the automation rule; a result
//    outside the target's range, NaN or infinity give DISP_E_OVERFLOW;
//  - a 64-bit float too large for 32 bits gives DISP_E_OVERFLOW (NaN and
//    infinities carry over: they are values of both types);
//  - booleans are 0 / -1 as numbers, "True" / "False" as text; any non-zero
//    number is true;
//  - text parses as a number in the C locale (surrounding blanks allowed) or,
//    for booleans, also "True" / "False" in any case; anything else gives
//    DISP_E_TYPEMISMATCH; numbers print with 7 (R4) or 15 (R8) significant digits;
//  - an object converts to a value through its default member (DISPID_VALUE);
//  - empty is 0, false or "" and converts to no object; an error value only
//    converts to itself.
// A by-reference source is read through its pointer; the result is never by reference.
#include "com/variant.h"

HRESULT VariantChangeType(Variant* dest, const Variant& src, uint16_t flags, VARTYPE vt);
