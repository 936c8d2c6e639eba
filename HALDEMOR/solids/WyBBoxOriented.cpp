#include "solids/WyBBoxOriented.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <type_traits>

#include "ge/GeMatrix3d.h"

namespace WyBBox
{
namespace
{
constexpr double kThinnest = 1e-4;
// Points summed side by side in one step: their sums are independent, so
// the compiler keeps them in vector registers instead of one serial chain.
constexpr std::size_t kStepPoints = 4;
// Points whose two passes run while they stay in the first-level cache.
constexpr std::size_t kBlockPoints = 512;

// The coordinates of the points as one array of N doubles per point.
template <class Point, unsigned N>
const double* coordinatesOf(const std::vector<Point>& points)
{
  static_assert(std::is_standard_layout<Point>::value && sizeof(Point) == N * sizeof(double),
                "a point is N packed doubles");
  return reinterpret_cast<const double*>(points.data());
}

// The count, mean and scatter matrix (upper triangle) of some points.
template <unsigned N>
struct Moments
{
  double count = 0;
  double mean[N] = {};
  double scatter[N][N] = {};
};

// The sum of the lanes that hold coordinate i of their point.
template <unsigned N, std::size_t W>
double laneSum(const double (&lanes)[W], unsigned i)
{
  double sum = 0;
  for (std::size_t l = i; l < W; l += N)
    sum += lanes[l];
  return sum;
}

// The moments of a block of points by two passes about the block's mean.
// Lane l of a step holds coordinate l mod N of its point; products[o][l]
// sums that coordinate times the one o places after it, which is a product
// of the same point when (l mod N) + o < N.
template <unsigned N>
Moments<N> blockMoments(const double* a, std::size_t count)
{
  constexpr std::size_t W = kStepPoints * N;
  const std::size_t length = count * N;
  const std::size_t whole = count / kStepPoints * W;
  Moments<N> block;
  block.count = static_cast<double>(count);
  double sums[W] = {};
  for (std::size_t j = 0; j < whole; j += W)
    for (std::size_t l = 0; l < W; ++l)
      sums[l] += a[j + l];
  for (std::size_t l = whole; l < length; ++l)
    sums[l - whole] += a[l];
  double centre[W];
  for (unsigned i = 0; i < N; ++i)
    block.mean[i] = laneSum<N>(sums, i) / block.count;
  for (std::size_t l = 0; l < W; ++l)
    centre[l] = block.mean[l % N];
  double products[N][W] = {};
  // The offsets of the last step; the lanes past the points stay zero.
  double d[W + N - 1] = {};
  const auto accumulate = [&] {
    for (unsigned o = 0; o < N; ++o)
      for (std::size_t l = 0; l < W; ++l)
        products[o][l] += d[l] * d[l + o];
  };
  for (std::size_t j = 0; j < whole; j += W)
  {
    for (std::size_t l = 0; l < W; ++l)
      d[l] = a[j + l] - centre[l];
    accumulate();
  }
  if (whole < length)
  {
    for (std::size_t l = 0; l < W; ++l)
      d[l] = whole + l < length ? a[whole + l] - centre[l] : 0.0;
    accumulate();
  }
  for (unsigned i = 0; i < N; ++i)
    for (unsigned o = 0; i + o < N; ++o)
      block.scatter[i][i + o] = laneSum<N>(products[o], i);
  return block;
}

// Adds the moments of another set of points (Chan, Golub and LeVeque's
// pairwise update), as sound as one pass over both about their mean.
template <unsigned N>
void merge(Moments<N>& total, const Moments<N>& part)
{
  const double count = total.count + part.count;
  const double weight = total.count * part.count / count;
  double delta[N];
  for (unsigned i = 0; i < N; ++i)
  {
    delta[i] = part.mean[i] - total.mean[i];
    total.mean[i] += delta[i] * (part.count / count);
  }
  for (unsigned i = 0; i < N; ++i)
    for (unsigned j = i; j < N; ++j)
      total.scatter[i][j] += part.scatter[i][j] + delta[i] * delta[j] * weight;
  total.count = count;
}

// The moments of all points, reading each point from memory once.
template <unsigned N>
Moments<N> momentsOf(const double* a, std::size_t count)
{
  Moments<N> total = blockMoments<N>(a, std::min(count, kBlockPoints));
  for (std::size_t first = kBlockPoints; first < count; first += kBlockPoints)
    merge(total, blockMoments<N>(a + first * N, std::min(count - first, kBlockPoints)));
  return total;
}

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
  const Moments<N> moments = momentsOf<N>(coordinatesOf<Point, N>(points), points.size());
  // A coordinate that is not finite leaves none in the mean.
  for (double m : moments.mean)
    if (!std::isfinite(m))
      return false;
  using Matrix = Eigen::Matrix<double, static_cast<int>(N), static_cast<int>(N)>;
  Matrix scatter;
  for (unsigned i = 0; i < N; ++i)
    for (unsigned j = i; j < N; ++j)
      scatter(i, j) = scatter(j, i) = moments.scatter[i][j];
  const Eigen::SelfAdjointEigenSolver<Matrix> solver(scatter, Eigen::ComputeEigenvectors);
  if (solver.info() != Eigen::Success)
    return false;
  for (unsigned k = 0; k < N; ++k)
    for (unsigned i = 0; i < N; ++i)
      axes[k][i] = solver.eigenvectors()(i, k);
  return true;
}

// The least and greatest projections of the points on the axes, in one
// pass; false when a projection is not finite.
template <unsigned N>
bool projectionRange(const double* a, std::size_t count, const double (&axes)[N][N], double* lo, double* hi)
{
  double poison[N] = {};
  for (unsigned i = 0; i < N; ++i)
    lo[i] = hi[i] = std::inner_product(a, a + N, axes[i], 0.0);
  for (const double* p = a; p != a + count * N; p += N)
    for (unsigned i = 0; i < N; ++i)
    {
      double along = 0;
      for (unsigned k = 0; k < N; ++k)
        along += p[k] * axes[i][k];
      lo[i] = along < lo[i] ? along : lo[i];
      hi[i] = along > hi[i] ? along : hi[i];
      // Zero for a finite projection, NaN for any other.
      poison[i] += along - along;
    }
  for (unsigned i = 0; i < N; ++i)
    if (poison[i] != 0)
      return false;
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
  double directions[N][N];
  for (unsigned i = 0; i < N; ++i)
    for (unsigned k = 0; k < N; ++k)
      directions[i][k] = axes[i][k];
  double lo[N];
  double hi[N];
  if (!projectionRange<N>(coordinatesOf<Point, N>(points), points.size(), directions, lo, hi))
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
