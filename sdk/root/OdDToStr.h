// Text of a double in the C library's notations, independent of the locale.
#pragma once
#include "SdkExport.h"
#include "root/OdString.h"

// format 'f' is %.*f; 'e' and 'E' are %.*e and %.*E, and 'g' and 'G' are %.*g
// and %.*G, except that an exponent has at least three digits: 15.5 with 'E'
// and precision 4 is "1.5500E+001". Any other format character acts as
// 'g'. A negative precision means 6, as in printf; precisions above 1100 act
// as 1100. The last argument is not used.
SDK_EXPORT OdString odDToStr(double value, char format, int precision, int);
