#include "solids/WyBBoxOriented.h"

#include <Eigen/Dense>
#include <cmath>

#include "ge/GeMatrix3d.h"

namespace WyBBox
{
namespace
{
constexpr double kThinnest = 1e-4;

// The eigenvectors of the points' scatter matrix about their mean, in
// increasing order of eigenvalue.
template <class Point, class Vector, unsigned N>
bool principalAxes(const std::vector<Point>& points, Vector* axes)
{
  for (unsigned i = 0; i < N; ++i)
  {
    axes[i] = Vector();
    axes[i][i] = 1.0;
  }
  if (points.empty())
    return false;
  using Matrix = Eigen::Matrix<double, static_cast<int>(N), static_cast<int>(N)>;
  double mean[N] = {};
  for (const Point& p : points)
    for (unsigned i = 0; i < N; ++i)
      mean[i] += p[i];
  for (double& m : mean)
  {
    m /= static_cast<double>(points.size());
    // A coordinate that is not finite leaves none in the mean.
    if (!std::isfinite(m))
      return false;
  }
  // The upper triangle of the scatter matrix about the mean.
  double sums[N][N] = {};
  for (const Point& p : points)
  {
    double d[N];
    for (unsigned i = 0; i < N; ++i)
      d[i] = p[i] - mean[i];
    for (unsigned i = 0; i < N; ++i)
      for (unsigned j = i; j < N; ++j)
        sums[i][j] += d[i] * d[j];
  }
  Matrix scatter;
  for (unsigned i = 0; i < N; ++i)
    for (unsigned j = i; j < N; ++j)
      scatter(i, j) = scatter(j, i) = sums[i][j];
  const Eigen::SelfAdjointEigenSolver<Matrix> solver(scatter, Eigen::ComputeEigenvectors);
  if (solver.info() != Eigen::Success)
    return false;
  for (unsigned k = 0; k < N; ++k)
    for (unsigned i = 0; i < N; ++i)
      axes[k][i] = solver.eigenvectors()(i, k);
  return true;
}

// The centre and half-axes of the points' spread along the axes.
template <class Point, class Vector, unsigned N>
bool boxAlong(const std::vector<Point>& points, const Vector* axes, Point& centre, Vector* halfAxes)
{
  centre = Point();
  for (unsigned i = 0; i < N; ++i)
    halfAxes[i] = Vector();
  if (points.empty())
    return false;
  // One pass: the projections on every axis at once.
  double lo[N];
  double hi[N];
  for (unsigned i = 0; i < N; ++i)
    lo[i] = hi[i] = (points.front() - Point()).dotProduct(axes[i]);
  bool finite = true;
  for (const Point& p : points)
    for (unsigned i = 0; i < N; ++i)
    {
      const double along = (p - Point()).dotProduct(axes[i]);
      finite = finite && std::isfinite(along);
      lo[i] = std::fmin(lo[i], along);
      hi[i] = std::fmax(hi[i], along);
    }
  if (!finite)
    return false;
  for (unsigned i = 0; i < N; ++i)
  {
    centre += axes[i] * ((lo[i] + hi[i]) / 2);
    halfAxes[i] = axes[i] * ((hi[i] - lo[i]) / 2);
  }
  return true;
}

// A right-handed unit frame whose axes follow the half-axes that have a
// length, in their order.
void completeFrame(const OdGeVector3d* halfAxes, OdGeVector3d* frame)
{
  bool has[3];
  for (unsigned i = 0; i < 3; ++i)
  {
    has[i] = !halfAxes[i].isZeroLength();
    frame[i] = has[i] ? halfAxes[i].normal() : OdGeVector3d();
  }
  const int count = has[0] + has[1] + has[2];
  if (count == 0)
  {
    frame[0] = OdGeVector3d::kXAxis;
    frame[1] = OdGeVector3d::kYAxis;
    frame[2] = OdGeVector3d::kZAxis;
    return;
  }
  if (count == 1)
  {
    const unsigned a = has[0] ? 0 : has[1] ? 1 : 2;
    const unsigned b = (a + 1) % 3;
    frame[b] = frame[a].perpVector().normal();
    frame[(a + 2) % 3] = frame[a].crossProduct(frame[b]).normal();
    return;
  }
  if (count == 2)
  {
    const unsigned missing = !has[0] ? 0 : !has[1] ? 1 : 2;
    frame[missing] = frame[(missing + 1) % 3].crossProduct(frame[(missing + 2) % 3]).normal();
  }
}
} // namespace

bool COBBox2::calcOrientation(std::vector<OdGePoint2d>& points, OdGeVector2d* axes)
{
  return principalAxes<OdGePoint2d, OdGeVector2d, 2>(points, axes);
}

bool COBBox2::calcSize(std::vector<OdGePoint2d>& points, const OdGeVector2d* axes)
{
  return boxAlong<OdGePoint2d, OdGeVector2d, 2>(points, axes, m_center, m_halfAxes);
}

bool COBBox3::calcOrientation(std::vector<OdGePoint3d>& points, OdGeVector3d* axes)
{
  return principalAxes<OdGePoint3d, OdGeVector3d, 3>(points, axes);
}

bool COBBox3::calcSize(std::vector<OdGePoint3d>& points, const OdGeVector3d* axes)
{
  return boxAlong<OdGePoint3d, OdGeVector3d, 3>(points, axes, m_center, m_halfAxes);
}

int COBBox3::makeSolid(OdSmartPtr<OdDb3dSolid>& solid) const
{
  solid = OdSmartPtr<OdDb3dSolid>();
  double sides[3];
  for (unsigned i = 0; i < 3; ++i)
    sides[i] = std::fmax(2 * m_halfAxes[i].length(), kThinnest);
  OdSmartPtr<OdDb3dSolid> pBox = OdDb3dSolid::createObject();
  if (pBox->createBox(sides[0], sides[1], sides[2]) != eOk)
    return -1;
  // The box is made about the origin: its centre goes to the box's centre.
  OdGeVector3d frame[3];
  completeFrame(m_halfAxes, frame);
  OdGeMatrix3d placement;
  placement.setCoordSystem(m_center, frame[0], frame[1], frame[2]);
  pBox->transformBy(placement);
  solid = pBox;
  return 0;
}
} // namespace WyBBox
