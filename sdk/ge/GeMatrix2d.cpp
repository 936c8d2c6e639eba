/*
 * Builds, composes, inverts and applies 3x3 transformations of the plane. The static makers start
 * from a default matrix, which is the identity, and write just the entries that differ; the setTo
 * forms assign such a result over the current matrix. Points are multiplied with w = 1 and vectors
 * with w = 0, and that alone decides whether the translation column counts.
 */
#include "ge/GeMatrix2d.h"

#include <cmath>

#include "ge/GeMatrixSolvePrivate.h"
#include "root/OdError.h"

const OdGeMatrix2d OdGeMatrix2d::kIdentity;

OdGeMatrix2d& OdGeMatrix2d::setToIdentity()
{
  return *this = OdGeMatrix2d();
}

OdGeMatrix2d OdGeMatrix2d::operator*(const OdGeMatrix2d& m) const
{
  OdGeMatrix2d product;
  OdGeMatrixSolve::multiply(entry, m.entry, product.entry);
  return product;
}

OdGeMatrix2d OdGeMatrix2d::inverse() const
{
  OdGeMatrix2d inv;
  // Only an exact zero is rejected, so a nearly singular matrix is still inverted.
  if (OdGeMatrixSolve::invert(entry, inv.entry) == 0.0)
    throw OdError(eInvalidInput);
  return inv;
}

OdGeMatrix2d OdGeMatrix2d::translation(const OdGeVector2d& v)
{
  OdGeMatrix2d m;
  m.entry[0][2] = v.x;
  m.entry[1][2] = v.y;
  return m;
}

OdGeMatrix2d& OdGeMatrix2d::setToTranslation(const OdGeVector2d& v)
{
  return *this = translation(v);
}

OdGeMatrix2d OdGeMatrix2d::rotation(double angle, const OdGePoint2d& center)
{
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  OdGeMatrix2d m;
  m.entry[0][0] = c;
  m.entry[0][1] = -s;
  m.entry[1][0] = s;
  m.entry[1][1] = c;
  // Needs the 2x2 block filled in first. The shift holds the centre still: a quarter turn takes
  // centre (1, 0) to (0, 1), and the shift (1, -1) brings it back.
  const OdGeVector2d shift = center.asVector() - m * center.asVector();
  m.entry[0][2] = shift.x;
  m.entry[1][2] = shift.y;
  return m;
}

OdGeMatrix2d& OdGeMatrix2d::setToRotation(double angle, const OdGePoint2d& center)
{
  return *this = rotation(angle, center);
}

OdGeMatrix2d OdGeMatrix2d::scaling(double scale, const OdGePoint2d& center)
{
  OdGeMatrix2d m;
  for (unsigned int i = 0; i < 2; ++i)
  {
    m.entry[i][i] = scale;
    // Keeps the centre fixed: with scale 2 and centre coordinate 3 the shift is 3 - 6 = -3, and 2
    // * 3 - 3 = 3.
    m.entry[i][2] = center[i] - scale * center[i];
  }
  return m;
}

OdGeMatrix2d& OdGeMatrix2d::setToScaling(double scale, const OdGePoint2d& center)
{
  return *this = scaling(scale, center);
}

namespace
{
// Row i of the matrix times (x, y, w).
double row(const OdGeMatrix2d& m, int i, double x, double y, double w)
{
  return m.entry[i][0] * x + m.entry[i][1] * y + m.entry[i][2] * w;
}
} // namespace

OdGePoint2d operator*(const OdGeMatrix2d& m, const OdGePoint2d& p)
{
  const double w = row(m, 2, p.x, p.y, 1.0);
  return {row(m, 0, p.x, p.y, 1.0) / w, row(m, 1, p.x, p.y, 1.0) / w};
}

OdGeVector2d operator*(const OdGeMatrix2d& m, const OdGeVector2d& v)
{
  return {row(m, 0, v.x, v.y, 0.0), row(m, 1, v.x, v.y, 0.0)};
}
