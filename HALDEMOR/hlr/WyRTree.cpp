/*
 * Box arithmetic for the spatial tree: halving for its splits, doubling for a growing root, and
 * growing in plan followed by cubing for a first root. Shared templates serve the 2D and 3D
 * overloads, and each returns a new box.
 */
#include "hlr/WyRTree.h"

namespace
{
template <class Extents>
Extents doubled(const Extents& box, int axis, bool up)
{
  auto min = box.minPoint();
  auto max = box.maxPoint();
  // From 2 to 5 the size is 3: up gives 2 to 8, down gives -1 to 5. The old box is one half of the
  // new, so growRoot() can keep the old root as a child.
  const double size = max[unsigned(axis)] - min[unsigned(axis)];
  if (up)
    max[unsigned(axis)] += size;
  else
    min[unsigned(axis)] -= size;
  return Extents(min, max);
}

// Grown by half the size on both sides of x and y.
template <class Extents>
Extents grownInPlan(const Extents& box)
{
  auto min = box.minPoint();
  auto max = box.maxPoint();
  for (unsigned int a = 0; a < 2; ++a)
  {
    // Taken before either bound moves: 0 to 4 gives h = 2 and the range -2 to 6.
    const double h = (max[a] - min[a]) / 2.0;
    min[a] -= h;
    max[a] += h;
  }
  return Extents(min, max);
}

template <class Extents>
Extents cube(const Extents& box, unsigned int axes)
{
  if (box.minPoint().isEqualTo(box.maxPoint()))
    return box;
  double side = 0.0;
  for (unsigned int a = 0; a < axes; ++a)
    side = std::max(side, box.maxPoint()[a] - box.minPoint()[a]);
  // Only the maximum moves: sides 2, 5 and 3 from the origin give the corner (5, 5, 5).
  auto max = box.minPoint();
  for (unsigned int a = 0; a < axes; ++a)
    max[a] += side;
  return Extents(box.minPoint(), max);
}
} // namespace

OdGeExtents3d makeHalf(const OdGeExtents3d& box, int axis, bool lower)
{
  return WyRTreeDetail::half(box, axis, lower);
}

OdGeExtents2d makeHalf(const OdGeExtents2d& box, int axis, bool lower)
{
  return WyRTreeDetail::half(box, axis, lower);
}

OdGeExtents3d makeDouble(const OdGeExtents3d& box, int axis, bool up)
{
  return doubled(box, axis, up);
}

OdGeExtents2d makeDouble(const OdGeExtents2d& box, int axis, bool up)
{
  return doubled(box, axis, up);
}

OdGeExtents3d makeDouble(const OdGeExtents3d& box)
{
  return grownInPlan(box);
}

OdGeExtents2d makeDouble(const OdGeExtents2d& box)
{
  return grownInPlan(box);
}

OdGeExtents3d makeCube(const OdGeExtents3d& box)
{
  return cube(box, 3);
}

OdGeExtents2d makeCube(const OdGeExtents2d& box)
{
  return cube(box, 2);
}
