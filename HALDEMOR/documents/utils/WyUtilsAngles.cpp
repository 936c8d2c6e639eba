/*
 * Converts angles in drawing units to radians and offers the core angle conventions with their
 * sense and base taken from a drawing. The five wrappers differ just in the core function they
 * pass to fromDatabase.
 */
#include "core/WyResultCodes.h"
#include "documents/WyDatabase.h"
#include "documents/utils/WyUtilsDocuments.h"

namespace
{
const double kPi = 3.141592653589793;

typedef double (*AngleConvention)(double angle, bool clockwise, double base);

// The convention with sense and base read from the drawing (in this order);
// 0.0 without a drawing.
double fromDatabase(AngleConvention convention, double angle, const CWyDatabase* pDb)
{
  if (!pDb)
    return 0.0;
  // Read in its own statement because C++ leaves the evaluation order of call arguments open.
  const bool clockwise = pDb->getANGDIR();
  return convention(angle, clockwise, pDb->getANGBASE());
}
} // namespace

int CWyUtilsDocuments::ConvertAngle(double* result, double value, int units)
{
  // A refused call leaves the result as it was.
  if (!result || units < 0 || units > 4)
    return WyResult::kFailed;
  switch (units)
  {
  // So 100 grads become pi / 2.
  case 2: // 400 grads make a full turn
    *result = value * kPi / 200.0;
    break;
  case 3:
    *result = value;
    break;
  default: // degrees, degrees-minutes-seconds and surveyor's units
    *result = value * kPi / 180.0;
    break;
  }
  return WyResult::kOk;
}

double CWyUtilsDocuments::getOrientationOf(double angle, const CWyDatabase* pDb)
{
  // The CWyUtilsCore qualifier and the pointer type together pick the three-argument function
  // rather than this overload.
  return fromDatabase(&CWyUtilsCore::getOrientationOf, angle, pDb);
}

double CWyUtilsDocuments::getRevOrientationOf(double angle, const CWyDatabase* pDb)
{
  return fromDatabase(&CWyUtilsCore::getRevOrientationOf, angle, pDb);
}

double CWyUtilsDocuments::getAngleOf(double angle, const CWyDatabase* pDb)
{
  return fromDatabase(&CWyUtilsCore::getAngleOf, angle, pDb);
}

double CWyUtilsDocuments::getRevAngleOf(double angle, const CWyDatabase* pDb)
{
  return fromDatabase(&CWyUtilsCore::getRevAngleOf, angle, pDb);
}

double CWyUtilsDocuments::getRemAngleOf(double angle, const CWyDatabase* pDb)
{
  return fromDatabase(&CWyUtilsCore::getRemAngleOf, angle, pDb);
}
