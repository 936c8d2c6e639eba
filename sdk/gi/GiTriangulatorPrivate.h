// Ear clipping of a planar face with holes, as the simplifier's shells need.
#pragma once
#include <array>
#include <vector>

#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/OdTypes.h"

// A face as the shell list gives it: loops of indices into the vertices,
// the first the outer one, the rest holes.
struct OdGiFaceLoops
{
  std::vector<std::vector<OdInt32>> loops;
};

// The triangles of the face as index triples turning as its outer loop
// turns; degenerate parts (repeated or collinear points, zero area) give
// no triangles. The work ends for any input.
std::vector<std::array<OdInt32, 3>> odGiTriangulateFace(const OdGePoint3d* vertices, const OdGiFaceLoops& face);
