/*
 * Builds, composes, inverts and applies 4x4 transformations of space. The static makers fill in a
 * default identity matrix, and the setTo forms assign or write their result over the current one.
 * Plane frames are assembled by setCoordSystem(), and worldToPlane() relies on planeToWorld()
 * giving an orthonormal frame at the origin. The product operators at the end are also used while
 * building, as rotation() applies its unfinished matrix to the centre.
 */
#include "ge/GeMatrix3d.h"

#include <cmath>

#include "ge/GeMatrixSolvePrivate.h"
#include "ge/GePlane.h"
#include "root/OdError.h"

const OdGeMatrix3d OdGeMatrix3d::kIdentity;

OdGeMatrix3d& OdGeMatrix3d::setToIdentity()
{
  return *this = OdGeMatrix3d();
}

OdGeMatrix3d OdGeMatrix3d::operator*(const OdGeMatrix3d& m) const
{
  OdGeMatrix3d product;
  OdGeMatrixSolve::multiply(entry, m.entry, product.entry);
  return product;
}

bool OdGeMatrix3d::isEqualTo(const OdGeMatrix3d& m, const OdGeTol& tol) const
{
  // One absolute tolerance serves all 16 entries, so translations are compared as strictly as the
  // rotation part.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (std::fabs(entry[i][j] - m.entry[i][j]) > tol.equalPoint())
        return false;
  return true;
}

double OdGeMatrix3d::det() const
{
  // invert() returns the determinant along with writing the inverse, which is not wanted here.
  double unused[4][4];
  return OdGeMatrixSolve::invert(entry, unused);
}

OdGeMatrix3d OdGeMatrix3d::inverse() const
{
  OdGeMatrix3d inv;
  // Tested against exact zero, so a tiny determinant still gives an inverse, with correspondingly
  // large entries.
  if (OdGeMatrixSolve::invert(entry, inv.entry) == 0.0)
    throw OdError(eInvalidInput);
  return inv;
}

OdGeVector3d OdGeMatrix3d::translation() const
{
  return {entry[0][3], entry[1][3], entry[2][3]};
}

OdGeMatrix3d OdGeMatrix3d::translation(const OdGeVector3d& v)
{
  OdGeMatrix3d m;
  for (unsigned int i = 0; i < 3; ++i)
    m.entry[i][3] = v[i];
  return m;
}

OdGeMatrix3d& OdGeMatrix3d::setToTranslation(const OdGeVector3d& v)
{
  return *this = translation(v);
}

OdGeMatrix3d OdGeMatrix3d::scaling(double scale, const OdGePoint3d& center)
{
  OdGeMatrix3d m;
  for (unsigned int i = 0; i < 3; ++i)
  {
    m.entry[i][i] = scale;
    // The fixed point of p -> scale * p + shift is the centre: for scale 3 and centre coordinate 2
    // the shift is 2 - 6 = -4, and 3 * 2 - 4 = 2.
    m.entry[i][3] = center[i] - scale * center[i];
  }
  return m;
}

OdGeMatrix3d& OdGeMatrix3d::setToScaling(double scale, const OdGePoint3d& center)
{
  return *this = scaling(scale, center);
}

OdGeMatrix3d OdGeMatrix3d::rotation(double angle, const OdGeVector3d& axis,
                                    const OdGePoint3d& center)
{
  // Rodrigues: R = c I + s [k]x + (1 - c) k k^T.
  const OdGeVector3d k = axis.normal();
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double t = 1.0 - c;
  OdGeMatrix3d m;
  // The formula holds only for a unit k. For a quarter turn about Z, c = 0, s = 1 and t = 1, so
  // entry[0][1] = -1, entry[1][0] = 1 and entry[2][2] = 1: X goes to Y and Z stays.
  m.entry[0][0] = c + t * k.x * k.x;
  m.entry[0][1] = t * k.x * k.y - s * k.z;
  m.entry[0][2] = t * k.x * k.z + s * k.y;
  m.entry[1][0] = t * k.y * k.x + s * k.z;
  m.entry[1][1] = c + t * k.y * k.y;
  m.entry[1][2] = t * k.y * k.z - s * k.x;
  m.entry[2][0] = t * k.z * k.x - s * k.y;
  m.entry[2][1] = t * k.z * k.y + s * k.x;
  m.entry[2][2] = c + t * k.z * k.z;
  // Must follow the 3x3 block, which the vector product reads. Adding centre - R * centre makes
  // the centre map to itself.
  const OdGeVector3d shift = center.asVector() - m * center.asVector();
  for (unsigned int i = 0; i < 3; ++i)
    m.entry[i][3] = shift[i];
  return m;
}

OdGeMatrix3d& OdGeMatrix3d::setToRotation(double angle, const OdGeVector3d& axis,
                                          const OdGePoint3d& center)
{
  return *this = rotation(angle, axis, center);
}

OdGeMatrix3d& OdGeMatrix3d::setCoordSystem(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                                           const OdGeVector3d& yAxis, const OdGeVector3d& zAxis)
{
  // The loop writes just the top three rows; the reset restores the bottom row to 0 0 0 1 whatever
  // the matrix held before.
  setToIdentity();
  for (unsigned int i = 0; i < 3; ++i)
  {
    entry[i][0] = xAxis[i];
    entry[i][1] = yAxis[i];
    entry[i][2] = zAxis[i];
    entry[i][3] = origin[i];
  }
  return *this;
}

OdGeMatrix3d OdGeMatrix3d::planeToWorld(const OdGeVector3d& normal)
{
  const OdGeVector3d n = normal.normal();
  const OdGeVector3d ax = n.perpVector();
  // With unit n and ax, n x ax completes a right-handed frame, since ax x (n x ax) = n.
  return OdGeMatrix3d().setCoordSystem(OdGePoint3d::kOrigin, ax, n.crossProduct(ax), n);
}

OdGeMatrix3d OdGeMatrix3d::worldToPlane(const OdGeVector3d& normal)
{
  // Transposing inverts here only because the origin is zero; a translation would end up in the
  // bottom row instead.
  return planeToWorld(normal).transposed();
}

OdGeMatrix3d& OdGeMatrix3d::setToPlaneToWorld(const OdGeVector3d& normal)
{
  return *this = planeToWorld(normal);
}

OdGeMatrix3d& OdGeMatrix3d::setToPlaneToWorld(const OdGePlane& plane)
{
  OdGePoint3d origin;
  OdGeVector3d u, v;
  plane.getCoordSystem(origin, u, v);
  // Unlike the form taking a normal, this keeps the plane's own origin and in-plane axes instead
  // of deriving them.
  return setCoordSystem(origin, u, v, plane.normal());
}

OdGeMatrix3d& OdGeMatrix3d::setToWorldToPlane(const OdGeVector3d& normal)
{
  return *this = worldToPlane(normal);
}

OdGeMatrix3d OdGeMatrix3d::transposed() const
{
  OdGeMatrix3d t;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      t.entry[i][j] = entry[j][i];
  return t;
}

namespace
{
// Row i of the matrix times (x, y, z, w).
double row(const OdGeMatrix3d& m, int i, double x, double y, double z, double w)
{
  return m.entry[i][0] * x + m.entry[i][1] * y + m.entry[i][2] * z + m.entry[i][3] * w;
}
} // namespace

// An affine matrix gives w = 1, and dividing by 1 changes no bit: the
// divisions are left out then, as they cost more than the rest.
OdGePoint3d operator*(const OdGeMatrix3d& m, const OdGePoint3d& p)
{
  // Held undivided until w is known. With an identity block and a bottom row of 0 0 0 2, the point
  // (2, 4, 6) gives w = 2 and becomes (1, 2, 3).
  const OdGePoint3d q(row(m, 0, p.x, p.y, p.z, 1.0), row(m, 1, p.x, p.y, p.z, 1.0), row(m, 2, p.x, p.y, p.z, 1.0));
  const double w = row(m, 3, p.x, p.y, p.z, 1.0);
  if (w == 1.0)
    return q;
  return {q.x / w, q.y / w, q.z / w};
}

OdGeVector3d operator*(const OdGeMatrix3d& m, const OdGeVector3d& v)
{
  // With w = 0 the translation column drops out; the bottom row is not read, so there is no
  // division either.
  return {row(m, 0, v.x, v.y, v.z, 0.0), row(m, 1, v.x, v.y, v.z, 0.0),
          row(m, 2, v.x, v.y, v.z, 0.0)};
}
