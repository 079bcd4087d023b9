#pragma once

#include "tavolo/TavoloExport.h"

#include <cstdint>
#include <string>

// Number texts of the utility library (module HilfsFunktionen): a point in the fixed-point
// conversion, a comma only where noted. Exported as C++ functions because they pass the
// library's string type.
namespace tavolo {

// Decimal text of i with width − length blanks in front, at most ten; never cut.
TAVOLO_EXPORT std::string Int2Str(std::int32_t i, std::int32_t width);

// x in at most `width` characters with 8 down to 0 decimals, else the first `width`
// characters of "  ####  "; the first '.' becomes ','; "0,0000" and "-0,000" become six blanks.
TAVOLO_EXPORT std::string RealToStr2(double x, std::int32_t width);

// x with `decimals` decimals, no blanks; mode 1 drops trailing zeros of the decimal part and
// then a trailing point, any other mode puts a blank in front of values that are not negative.
TAVOLO_EXPORT std::string RealToStr(double x, std::int32_t decimals, std::int32_t mode);

// Text to an Extended: the first ',' counts as '.', blanks at both ends are ignored, an
// exponent is accepted. A text that is not one number as a whole gives 0.
TAVOLO_EXPORT long double StrToReal(const std::string& s);

} // namespace tavolo
