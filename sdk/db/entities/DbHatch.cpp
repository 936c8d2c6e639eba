/*
 * Keeps a hatch's loops and pattern and works out the pattern's segments on request. Changes to
 * the loops, the style or the pattern clear m_linesDone; the next hatch line query runs evaluate,
 * which refills m_lines. For this filledBoundaries turns the loops into polygons, and hatchFamily
 * finds where each pattern line's family crosses them, pairs the crossings into inside spans and
 * cuts the spans into dashes. All families draw on one budget of kMaxHatchLines. The work is done
 * in plane coordinates, so the normal and elevation play no part.
 */
#include "db/entities/DbHatch.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "db/core/DbFinitePrivate.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCurveExtents.h"
#include "ge/GeExtents2d.h"

ODDB_DEFINE_MEMBERS(OdDbHatch, OdDbEntity, L"HATCH")

namespace
{
bool isEdgeKind(const OdGeCurve2d& curve)
{
  return curve.isKindOf(OdGe::kLineSeg2d) || curve.isKindOf(OdGe::kCircArc2d) ||
         curve.isKindOf(OdGe::kEllipArc2d) || curve.isKindOf(OdGe::kNurbCurve2d);
}

// The caller owns the result; here it always goes straight into an Edge, whose unique_ptr deletes
// it.
OdGeCurve2d* copyOf(const OdGeCurve2d& curve)
{
  return static_cast<OdGeCurve2d*>(curve.copy());
}

double positive(double value)
{
  if (!odDbIsFinite(value) || value <= 0.0)
    throw OdError(eInvalidInput);
  return value;
}

// Positive when b points to the left of a. With a of unit length it is the signed distance of b's
// tip from the line along a: (1,0) and (5,2) give 2.
double cross(const OdGeVector2d& a, const OdGeVector2d& b)
{
  return a.x * b.y - a.y * b.x;
}

// ---- Hatch lines

typedef std::vector<OdGePoint2d> Polygon;

// The arc of a bulge from one vertex to the next: its middle lies off the
// chord's middle by bulge times half the chord, to the right for a positive
// (counter-clockwise) bulge.
void appendBulge(Polygon& polygon, const OdGePoint2d& from, const OdGePoint2d& to, double bulge, double eps)
{
  const OdGeVector2d chord = to - from;
  // A straight piece needs only its start, since the next piece adds its end. A chord of no length
  // is caught here too, because no arc can be laid through coinciding ends.
  if (bulge == 0.0 || chord.isZeroLength())
  {
    polygon.push_back(from);
    return;
  }
  // From (0,0) to (2,0) with bulge 1 the middle is (1,0) + (0,-2) * 0.5 = (1,-1), the lowest point
  // of a counter-clockwise half circle.
  const OdGePoint2d middle = from + chord * 0.5 + OdGeVector2d(chord.y, -chord.x) * (bulge * 0.5);
  const OdGeCircArc2d arc(from, middle, to);
  OdGePoint2dArray points;
  arc.getSamplePoints(nullptr, eps, points);
  // The last sample is left out because the next vertex's piece starts with it.
  polygon.insert(polygon.end(), points.begin(), points.end() - 1);
}

void appendEdge(Polygon& polygon, const OdGeCurve2d& edge, double eps)
{
  OdGePoint2dArray points;
  edge.getSamplePoints(nullptr, eps, points);
  // The end point is kept, so it may repeat as the next edge's start. The side of no length
  // between the two crosses no lines and does no harm.
  polygon.insert(polygon.end(), points.begin(), points.end());
}

// One family's lines k cross the boundary where the signed distance
// cross(d, p - base) is k times the family's line distance; each edge takes
// the k of [ceil(min), ceil(max)) of its ends' distances, so that a vertex on
// a line counts once where the boundary passes it and not where it turns.
struct Family
{
  OdGeVector2d direction;
  OdGePoint2d base;
  OdGeVector2d offset;
  double lineDistance = 0.0;

  double factorOf(const OdGePoint2d& p) const { return cross(direction, p - base) / lineDistance; }
};

// Where the lines of the family cross the polygons, by line number, as
// positions along the direction; false when there are more than `budget`.
bool crossings(const Family& family, const std::vector<Polygon>& polygons, std::size_t budget,
               std::map<long long, std::vector<double>>& along)
{
  std::size_t count = 0;
  for (const Polygon& polygon : polygons)
    for (std::size_t i = 0; i < polygon.size(); ++i)
    {
      const OdGePoint2d& p = polygon[i];
      const OdGePoint2d& q = polygon[(i + 1) % polygon.size()];
      const double fp = family.factorOf(p), fq = family.factorOf(q);
      const double first = std::ceil(std::min(fp, fq)), last = std::ceil(std::max(fp, fq));
      // Tested before the loop, so a huge range is never walked. Since count grows only after
      // passing this test, it stays within budget and the unsigned subtraction cannot wrap.
      if (last - first > double(budget - count))
        return false;
      for (double k = first; k < last; ++k)
      {
        // The division is sound because the loop runs only if the two ends round up to different
        // numbers, so fp and fq differ.
        const OdGePoint2d x = p + (q - p) * ((k - fp) / (fq - fp));
        along[(long long)k].push_back(family.direction.dotProduct(x - OdGePoint2d::kOrigin));
      }
      count += std::size_t(last - first);
    }
  return true;
}

// The dashes of the line from s to e (positions along the direction, the
// line's pattern starting at `start`), each a pair of positions; no more
// than `most` in all.
void dashesOf(const OdGeDoubleArray& dashes, double start, double s, double e, std::size_t most,
              std::vector<std::pair<double, double>>& pieces)
{
  double period = 0.0;
  for (const double dash : dashes)
    period += std::fabs(dash);
  // An empty dash list ends here as well and gives an unbroken line; a period near 0 would make
  // the loop below endless.
  if (period < 1e-9)
  {
    pieces.emplace_back(s, e);
    return;
  }
  // Starts with the period that holds s, so the dashes stay in phase with the line's start. With
  // dashes 2, -1, start 0 and a span from 4 to 8, n begins at 1 and the pieces are 4 to 5 and 6 to
  // 8.
  for (double n = std::floor((s - start) / period); start + n * period <= e && pieces.size() < most; ++n)
  {
    double at = start + n * period;
    for (const double dash : dashes)
    {
      const double from = at, to = at + std::fabs(dash);
      at = to;
      // A dot gives a piece of no length and counts on both ends of the span. A gap matches
      // neither branch and only moves the position on.
      if (dash == 0.0 && from >= s && from <= e)
        pieces.emplace_back(from, from);
      else if (dash > 0.0 && std::min(to, e) > std::max(from, s))
        pieces.emplace_back(std::max(from, s), std::min(to, e));
    }
  }
}
} // namespace

OdDbHatch::Edge::Edge(const Edge& other) : curve(other.curve ? copyOf(*other.curve) : nullptr) {}

OdDbHatch::Edge& OdDbHatch::Edge::operator=(const Edge& other)
{
  // The copy is made before reset deletes the old curve, so assigning an edge to itself works.
  curve.reset(other.curve ? copyOf(*other.curve) : nullptr);
  return *this;
}

void OdDbHatch::setNormal(const OdGeVector3d& normal)
{
  odDbRequireFinite(normal);
  if (normal.isZeroLength())
    throw OdError(eInvalidInput);
  m_normal = normal.normal();
}

void OdDbHatch::setElevation(double elevation)
{
  m_elevation = odDbFinite(elevation);
}

void OdDbHatch::setHatchStyle(HatchStyle style)
{
  if (style < kNormal || style > kIgnore)
    throw OdError(eInvalidInput);
  m_style = style;
  changed();
}

void OdDbHatch::setPattern(HatchPatternType type, const OdString& name)
{
  m_patternType = type;
  m_patternName = name;
  // The comparison ignores case, so "Solid" also makes a solid fill.
  m_solidFill = name.iCompare(L"SOLID") == 0;
  if (m_solidFill)
    m_pattern.clear();
  changed();
}

void OdDbHatch::setPattern(HatchPatternType type, const OdString& name, const OdHatchPattern& pattern)
{
  // All lines are checked before the call below starts to change the hatch.
  for (const OdHatchPatternLine& line : pattern)
    odDbRequireFinite(line.m_dLineAngle, line.m_basePoint, line.m_patternOffset, line.m_dashes);
  setPattern(type, name);
  if (!m_solidFill)
    m_pattern = pattern;
}

void OdDbHatch::setPatternAngle(double angle)
{
  m_patternAngle = odDbFinite(angle);
}

void OdDbHatch::setPatternScale(double scale)
{
  m_patternScale = positive(scale);
}

void OdDbHatch::setPatternSpace(double space)
{
  m_patternSpace = positive(space);
}

void OdDbHatch::getPatternDefinitionAt(int index, double& angle, double& baseX, double& baseY, double& offsetX,
                                       double& offsetY, OdGeDoubleArray& dashes) const
{
  if (index < 0 || index >= numPatternDefinitions())
    throw OdError(eInvalidIndex);
  const OdHatchPatternLine& line = m_pattern[unsigned(index)];
  angle = line.m_dLineAngle;
  baseX = line.m_basePoint.x;
  baseY = line.m_basePoint.y;
  offsetX = line.m_patternOffset.x;
  offsetY = line.m_patternOffset.y;
  dashes = line.m_dashes;
}

const OdDbHatch::Loop& OdDbHatch::loopAt(int loopIndex) const
{
  if (loopIndex < 0 || loopIndex >= numLoops())
    throw OdError(eInvalidIndex);
  return m_loops[std::size_t(loopIndex)];
}

OdInt32 OdDbHatch::loopTypeAt(int loopIndex) const
{
  return loopAt(loopIndex).type;
}

void OdDbHatch::getLoopAt(int loopIndex, EdgeArray& edgePtrs) const
{
  const Loop& loop = loopAt(loopIndex);
  // Both getLoopAt overloads test the kind of loop before they touch the output arrays, so a throw
  // leaves these as they were.
  if (loop.type & kPolyline)
    throw OdError(eInvalidInput);
  edgePtrs.clear();
  for (const Edge& edge : loop.edges)
    edgePtrs.append(edge.curve.get());
}

void OdDbHatch::getLoopAt(int loopIndex, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges) const
{
  const Loop& loop = loopAt(loopIndex);
  if (!(loop.type & kPolyline))
    throw OdError(eInvalidInput);
  vertices = loop.vertices;
  bulges = loop.bulges;
}

void OdDbHatch::appendLoop(OdInt32 loopType, const EdgeArray& edgePtrs)
{
  Loop loop;
  // The bit decides which getLoopAt accepts the loop, so it is forced to match the stored data
  // whatever the caller passed. The loop is built aside and added last; a bad edge leaves the
  // hatch unchanged.
  loop.type = loopType & ~kPolyline;
  for (const OdGeCurve2d* pEdge : edgePtrs)
  {
    if (!pEdge || !isEdgeKind(*pEdge))
      throw OdError(eInvalidInput);
    loop.edges.emplace_back(copyOf(*pEdge));
  }
  m_loops.push_back(std::move(loop));
  changed();
}

void OdDbHatch::appendLoop(OdInt32 loopType, const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges)
{
  if (!bulges.isEmpty() && bulges.size() != vertices.size())
    throw OdError(eInvalidInput);
  odDbRequireFinite(vertices, bulges);
  Loop loop;
  loop.type = loopType | kPolyline;
  loop.vertices = vertices;
  loop.bulges = bulges;
  // Fills in zeros so that there is one bulge for each vertex; filledBoundaries indexes both
  // arrays alike.
  if (loop.bulges.isEmpty())
    loop.bulges.resize(vertices.size(), 0.0);
  m_loops.push_back(std::move(loop));
  changed();
}

void OdDbHatch::removeLoopAt(int loopIndex)
{
  // Called only for its range check, which throws before the erase. Later loops move down by one
  // index.
  loopAt(loopIndex);
  m_loops.erase(m_loops.begin() + loopIndex);
  changed();
}

void OdDbHatch::getAssocObjIdsAt(int loopIndex, OdDbObjectIdArray& objIds) const
{
  objIds = loopAt(loopIndex).assocIds;
}

void OdDbHatch::setAssocObjIdsAt(int loopIndex, const OdDbObjectIdArray& objIds)
{
  loopAt(loopIndex);
  m_loops[std::size_t(loopIndex)].assocIds = objIds;
}

OdGePoint2d OdDbHatch::getSeedPointAt(int index) const
{
  if (index < 0 || index >= numSeedPoints())
    throw OdError(eInvalidIndex);
  return m_seeds[unsigned(index)];
}

void OdDbHatch::appendSeedPoint(const OdGePoint2d& point)
{
  m_seeds.append(odDbFinite(point));
}

int OdDbHatch::numHatchLines() const
{
  evaluate();
  return int(m_lines.size() / 2);
}

void OdDbHatch::getHatchLineDataAt(int lineIndex, OdGePoint2d& startPt, OdGePoint2d& endPt) const
{
  if (lineIndex < 0 || lineIndex >= numHatchLines())
    throw OdError(eInvalidIndex);
  startPt = m_lines[2 * unsigned(lineIndex)];
  endPt = m_lines[2 * unsigned(lineIndex) + 1];
}

namespace
{
// The lines of one pattern line inside the polygons, taken off the budget.
void hatchFamily(const OdHatchPatternLine& line, const std::vector<Polygon>& polygons, double touch,
                 std::size_t& budget, OdGePoint2dArray& lines)
{
  Family family;
  family.direction = OdGeVector2d(std::cos(line.m_dLineAngle), std::sin(line.m_dLineAngle));
  family.base = line.m_basePoint;
  family.offset = line.m_patternOffset;
  // The offset's part across the lines. With angle 0 and offset (0.5, 2) the lines are 2 apart,
  // and the 0.5 shifts the dashes from one line to the next.
  family.lineDistance = cross(family.direction, family.offset);
  // Lines closer than that fill the area rather than hatch it.
  std::map<long long, std::vector<double>> along;
  // A family with too many crossings is dropped whole rather than drawn in part.
  if (std::fabs(family.lineDistance) < 1e-4 || !crossings(family, polygons, 4 * budget, along))
    return;
  std::vector<std::pair<double, double>> pieces;
  for (auto& [k, positions] : along)
  {
    // Sorted along the line, the crossings alternate between entering and leaving the polygons, so
    // each pair bounds a span inside. Loops within loops thus leave holes: 0, 2, 6, 8 gives spans
    // 0 to 2 and 6 to 8.
    std::sort(positions.begin(), positions.end());
    const OdGePoint2d origin = family.base + family.offset * double(k);
    // Crossings are measured from the plane's origin, so the line's own start is projected the
    // same way to make the two comparable.
    const double start = family.direction.dotProduct(origin - OdGePoint2d::kOrigin);
    pieces.clear();
    // A span of no length is where the line touches a vertex.
    for (std::size_t i = 0; i + 1 < positions.size(); i += 2)
      if (positions[i + 1] - positions[i] > touch)
        dashesOf(line.m_dashes, start, positions[i], positions[i + 1], budget, pieces);
    for (const auto& [from, to] : pieces)
    {
      // The budget is shared with the pattern lines still to come, so once it is spent the later
      // families add nothing either.
      if (budget == 0)
        return;
      --budget;
      lines.append(origin + family.direction * (from - start));
      lines.append(origin + family.direction * (to - start));
    }
  }
}
} // namespace

std::vector<std::vector<OdGePoint2d>> OdDbHatch::filledBoundaries(double& size) const
{
  // The loops the style fills, text boxes left out; curved pieces as chords
  // within a ten-millionth of the boundary's size.
  const OdInt32 kept = m_style == kNormal ? ~0 : m_style == kOuter ? (kExternal | kOutermost) : kExternal;
  std::vector<const Loop*> filled;
  OdGeExtents2d extents;
  for (const Loop& loop : m_loops)
  {
    // kNormal needs its own test: a loop of type kDefault has no bits set, so a mask alone would
    // drop it.
    if ((loop.type & kTextbox) || (m_style != kNormal && !(loop.type & kept)))
      continue;
    filled.push_back(&loop);
    for (const OdGePoint2d& vertex : loop.vertices)
      extents.addPoint(vertex);
    for (const Edge& edge : loop.edges)
      geGetObjectExtents(*edge.curve, extents, true);
  }
  // The floor of 1 keeps the tolerances taken from the size above zero for tiny or empty
  // boundaries.
  size = std::max(extents.isValidExtents() ? (extents.maxPoint() - extents.minPoint()).length() : 0.0, 1.0);
  std::vector<Polygon> polygons(filled.size());
  for (std::size_t at = 0; at < filled.size(); ++at)
  {
    const Loop& loop = *filled[at];
    const unsigned int n = loop.vertices.size();
    // The modulo joins the last vertex back to the first. An edge loop has no vertices and skips
    // this, as a polyline loop skips the edges below.
    for (unsigned int i = 0; i < n; ++i)
      appendBulge(polygons[at], loop.vertices[i], loop.vertices[(i + 1) % n], loop.bulges[i], size * 1e-7);
    for (const Edge& edge : loop.edges)
      appendEdge(polygons[at], *edge.curve, size * 1e-7);
  }
  // Fewer than three points bound nothing.
  polygons.erase(std::remove_if(polygons.begin(), polygons.end(), [](const Polygon& p) { return p.size() < 3; }),
                 polygons.end());
  return polygons;
}

void OdDbHatch::evaluate() const
{
  if (m_linesDone)
    return;
  m_linesDone = true;
  // Cleared before the early return, so a fill that has turned solid does not keep its old lines.
  m_lines.clear();
  if (m_solidFill || isGradient())
    return;
  double size = 1.0;
  const std::vector<Polygon> polygons = filledBoundaries(size);
  std::size_t budget = kMaxHatchLines;
  for (const OdHatchPatternLine& line : m_pattern)
    hatchFamily(line, polygons, size * 1e-12, budget, m_lines);
}
