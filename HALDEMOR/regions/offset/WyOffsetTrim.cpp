// The trimmed offset: the chosen side of every piece with its connectors,
// cut by the zone that lies within the distance of the source (bands around
// the pieces, wedges at the corners, half discs at open ends), cleaned and
// rejoined. It is computed near the origin and moved back.
#include "regions/offset/WyOffsetTrim.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "fm/FMProfile2DBool.h"
#include "ge/GeLine2d.h"
#include "ge/GeMatrix2d.h"
#include "regions/offset/WyOffsetBuilder.h"
#include "regions/offset/WyOffsetGaps.h"

namespace WyOffset
{
namespace
{
using FacetModeler::Contour2D;
using FacetModeler::Profile2D;
typedef OffsetBuilder::Segment Record;

constexpr double kStraightBulge = 1e-10;

bool failed(unsigned int rc)
{
  return rc >= FacetModeler::erWarningsEnd;
}

OdGeVector2d perpVector(const OdGeVector2d& v)
{
  return OdGeVector2d(-v.y, v.x);
}

// An arc's side towards its centre that the library could not build, the
// distance being beyond the radius: the arc about the same centre on the
// far side, running the other way, marked collapsed. False when a missing
// side is not of that kind.
bool buildSidesThroughCentre(Record& record, double d)
{
  OdGePoint2d centre;
  if (record.seg.type() != FacetModeler::IBulgeSeg2D::kArc || record.seg.arcCenter(centre) != FacetModeler::erOk)
    return false;
  const int centreSide = record.seg.bulge() > 0.0 ? 0 : 1;
  if (!record.isPresent(1 - centreSide))
    return false;
  if (record.isPresent(centreSide))
    return true;
  const double scale = 1.0 - d / centre.distanceTo(record.seg.startPt());
  BulgeSeg& side = record.sides[centreSide];
  if (side.set(centre + (record.seg.startPt() - centre) * scale, centre + (record.seg.endPt() - centre) * scale,
               record.seg.bulge()) != FacetModeler::erOk)
    return false;
  side.attributes() = record.seg.attributes();
  record.flags[centreSide] = OffsetBuilder::kSidePresent | OffsetBuilder::kSideCollapsed;
  return true;
}

// The arc's centre, appended when the record's side collapsed on an arc.
bool appendCentre(Contour2D& shell, const Record& record)
{
  OdGePoint2d centre;
  if (record.seg.type() != FacetModeler::IBulgeSeg2D::kArc || record.seg.arcCenter(centre) != FacetModeler::erOk)
    return false;
  shell.appendVertex(centre);
  return true;
}

// What a side adds to the band: true when it added anything.
bool appendBandSide(Contour2D& shell, const Record& record, int s)
{
  if (!record.isPresent(s))
    return false;
  if (!record.isUsable(s))
    return appendCentre(shell, record);
  const FacetModeler::IBulgeSeg2D& side = record.sides[s];
  if (s == 1)
  {
    shell.appendVertex(side.startPt(), side.bulge());
    shell.appendVertex(side.endPt());
  }
  else
  {
    shell.appendVertex(side.endPt(), -side.bulge());
    shell.appendVertex(side.startPt());
  }
  return true;
}

// The contour with its last vertex moved to p.
Contour2D withEndAt(const Contour2D& contour, const OdGePoint2d& p)
{
  Contour2D moved;
  const OdUInt32 n = contour.numVerts();
  for (OdUInt32 i = 0; i < n; ++i)
  {
    OdGePoint2d point;
    double bulge = 0.0;
    OdUInt64 metadata = 0;
    OdUInt32 flags = 0;
    contour.getVertexAt(i, &point, &bulge, &metadata, &flags);
    moved.appendVertex(i + 1 < n ? point : p, bulge, metadata, flags);
  }
  return moved;
}

// Where b starts on a's straight last piece, short of its end, and runs on
// along that line (the mitred or chamfered sides of two walls on one line
// do), a's end goes back to b's start: the stretch both run along is kept
// once. b may be a itself.
void dropSharedStretch(Contour2D& a, const Contour2D& b, const OdGeTol& tol)
{
  const OdUInt32 n = a.numVerts();
  if (a.isClosed() || b.isClosed() || n < 2 || b.numVerts() < 2)
    return;
  OdGePoint2d prev, last, start, next;
  double lastBulge = 0.0, firstBulge = 0.0;
  a.getVertexAt(n - 2, &prev, &lastBulge);
  a.getVertexAt(n - 1, &last);
  b.getVertexAt(0, &start, &firstBulge);
  b.getVertexAt(1, &next);
  if (std::fabs(lastBulge) > kStraightBulge || std::fabs(firstBulge) > kStraightBulge)
    return;
  const OdGeVector2d along = last - prev;
  const double at = (start - prev).dotProduct(along) / along.lengthSqrd();
  const OdGeLine2d line(prev, last);
  if (at <= 0.0 || at >= 1.0 || start.isEqualTo(prev, tol) || start.isEqualTo(last, tol) ||
      (next - start).dotProduct(along) <= 0.0 || line.distanceTo(start, OdGeContext::gTol) > tol.equalPoint() ||
      line.distanceTo(next, OdGeContext::gTol) > tol.equalPoint())
    return;
  a = withEndAt(a, start);
}

// One pass of the rejoin: appends raw[j], raw[j + 1], ... to cur while they
// join (either way round); the index of the first one that did not.
std::size_t joinFollowing(Contour2D& cur, const Profile2D& raw, std::size_t j, const OdGeTol& tol)
{
  for (; j < raw.size(); ++j)
  {
    Contour2D copy = raw[j];
    if (!failed(joinContours(cur, copy, tol)))
      continue;
    copy.reverse();
    if (failed(joinContours(cur, copy, tol)))
      break;
  }
  return j;
}

// Open pieces that follow one another joined into chains; a piece that
// joins nothing either way comes out reversed.
void rejoin(Profile2D& raw, const OdGeTol& tol)
{
  Profile2D joined;
  std::size_t i = 0;
  while (i < raw.size())
  {
    raw[i].closeCoincidentEnds(tol);
    if (raw[i].isClosed())
    {
      joined.push_back(raw[i++]);
      continue;
    }
    Contour2D cur = raw[i];
    std::size_t j = joinFollowing(cur, raw, i + 1, tol);
    if (j == i + 1)
    {
      cur.reverse();
      j = joinFollowing(cur, raw, i + 1, tol);
    }
    joined.push_back(cur);
    i = j;
  }
  raw = std::move(joined);
}

// A closed source's open leftovers bridged into one closed contour at the
// end of raw, or dropped when the source crosses itself.
void bridgeOpenPieces(Profile2D& raw, const Contour2D& source, const OdGeTol& tol)
{
  Profile2D kept;
  Contour2D bridged;
  bool anyOpen = false;
  for (const Contour2D& contour : raw)
  {
    if (contour.isClosed())
      kept.push_back(contour);
    else if (!anyOpen)
    {
      bridged = contour;
      anyOpen = true;
    }
    else
    {
      dropSharedStretch(bridged, contour, tol);
      bridged.appendContour(contour, true, 1e99, tol);
    }
  }
  if (!anyOpen)
    return;
  if (!source.isSelfIntersecting(tol, true))
  {
    dropSharedStretch(bridged, bridged, tol);
    bridged.closeCoincidentEnds(tol);
    bridged.setClosed(true);
    kept.push_back(bridged);
  }
  raw = std::move(kept);
}
} // namespace

void appendSegment(Profile2D& profile, const FacetModeler::IBulgeSeg2D& segment, const OdGeTol& tol)
{
  const FacetModeler::Segment2D piece(segment.startPt(), segment.endPt(), segment.bulge(), segment.attributes());
  if (!profile.empty() && profile.back().appendSegment(piece, tol) != FacetModeler::erPointNotOnThis)
    return;
  profile.push_back().appendSegment(piece, tol);
}

unsigned int joinContours(Contour2D& a, Contour2D& b, const OdGeTol& tol)
{
  const OdUInt32 n = a.numVerts();
  OdGePoint2d prev, last, start;
  double bulge = 0.0;
  a.getVertexAt(n - 2, &prev, &bulge);
  a.getVertexAt(n - 1, &last);
  b.getStartPoint(start);
  // Only a straight last piece may be continued along its line; b starting
  // at a's end needs no vertex between them.
  if (n < 2 || b.isEmpty() || std::fabs(bulge) > kStraightBulge || start.isEqualTo(last, tol))
    return a.appendContour(b, false, 1e99, tol);
  if (start.distanceTo(last) >= std::sqrt(tol.equalPoint()) ||
      OdGeLine2d(prev, last).distanceTo(start, OdGeContext::gTol) > tol.equalPoint())
    return kNotJoined;
  a.appendVertex(start);
  return a.appendContour(b, false, 1e99, tol);
}

unsigned int OffsetBuilder::Segment::buildShell(Contour2D& shell, const OdGeTol&) const
{
  shell.reset();
  if (!isPresent(0) && !isPresent(1))
    return kNoContour;
  shell.appendVertex(seg.startPt());
  if (!appendBandSide(shell, *this, 1))
    shell.setBulgeAt(0, seg.bulge());
  shell.appendVertex(seg.endPt());
  const OdUInt32 end = shell.numVerts() - 1;
  if (!appendBandSide(shell, *this, 0))
    shell.setBulgeAt(end, -seg.bulge());
  shell.setClosed(true);
  return kOffsetOk;
}

unsigned int OffsetBuilder::Segment::buildFilletShell(Contour2D& shell, const OdGeTol&) const
{
  shell.reset();
  if (!hasConnector(0) && !hasConnector(1))
    return kNoContour;
  if (hasConnector(0))
  {
    shell.appendVertex(seg.endPt());
    shell.appendVertex(connectors[0].endPt(), -connectors[0].bulge());
    shell.appendVertex(connectors[0].startPt());
  }
  if (hasConnector(1))
  {
    shell.appendVertex(seg.endPt());
    shell.appendVertex(connectors[1].startPt(), connectors[1].bulge());
    shell.appendVertex(connectors[1].endPt());
  }
  shell.setClosed(true);
  return kOffsetOk;
}

unsigned int OffsetBuilder::Segment::buildEndCapShell(Contour2D& shell, int end, const OdGeTol& tol) const
{
  shell.reset();
  if (!isPresent(0) || !isPresent(1))
    return kNoContour;
  const OdGePoint2d p0 = end == 0 ? sides[0].startPt() : sides[1].endPt();
  const OdGePoint2d p1 = end == 0 ? sides[1].startPt() : sides[0].endPt();
  const OdGePoint2d c = end == 0 ? seg.startPt() : seg.endPt();
  BulgeSeg arc;
  const unsigned int rc = filletArc(p0, p1, perpVector(p0 - c), perpVector(p1 - c), arc, tol);
  if (failed(rc))
    return rc;
  // No disc where the arc's ends meet or it is straight.
  if (arc.type() != FacetModeler::IBulgeSeg2D::kArc)
    return kNoContour;
  shell.appendVertex(c);
  shell.appendVertex(arc.startPt(), arc.bulge());
  shell.appendVertex(arc.endPt());
  shell.setClosed(true);
  return kOffsetOk;
}

unsigned int OffsetBuilder::collectRawOffset(const std::vector<Segment>& segments, Profile2D& raw, int s) const
{
  raw.clear();
  for (const Segment& record : segments)
  {
    if (!record.isPresent(s))
      continue;
    if (record.isUsable(s))
      appendSegment(raw, record.sides[s], tol);
    if (record.hasConnector(s))
      appendSegment(raw, record.connectors[s], tol);
  }
  return kOffsetOk;
}

unsigned int OffsetBuilder::collectClipBoundary(const std::vector<Segment>& segments,
                                                std::vector<Profile2D>& clips) const
{
  if (segments.empty())
    return kNoContour;
  FacetModeler::Profile2DBool boolean(tol);
  std::vector<Contour2D> shells;
  Contour2D shell;
  const auto take = [&](unsigned int rc) {
    if (!failed(rc) && !shell.isEmpty())
    {
      boolean.pushRegion(shell, true);
      shells.push_back(shell);
    }
  };
  if (!closed)
    take(segments.front().buildEndCapShell(shell, 0, tol));
  for (const Segment& record : segments)
  {
    unsigned int rc = record.buildShell(shell, tol);
    if (failed(rc))
      return rc;
    take(rc);
    rc = record.buildFilletShell(shell, tol);
    if (failed(rc))
      return rc;
    take(rc);
  }
  if (!closed)
    take(segments.back().buildEndCapShell(shell, 1, tol));
  clips.clear();
  Profile2D united;
  const unsigned int rc = boolean.evalPushedRegions(FacetModeler::eoUnion, united);
  if (!failed(rc) && united.hasNonEmptyContours())
  {
    // Where arcs of the shells touch, the union may keep a piece of no
    // length whose bulge tells a whole turn; as a region it would be a disc.
    united.deleteCoincident(tol);
    clips.push_back(std::move(united));
    return rc;
  }
  for (const Contour2D& one : shells)
  {
    clips.emplace_back();
    clips.back().push_back(one);
  }
  return kOffsetOk;
}

unsigned int OffsetBuilder::getTrimmedOffset(const Contour2D& contour, Profile2D& result, double d,
                                             OdGe::OffsetCrvExtType gap, const OdGeTol& tolerance)
{
  result.clear();
  gapType = gap;
  OdGeExtents2d box;
  contour.addExtents(box);
  const OdGePoint2d origin = getNormalizedOrigin(box);
  const OdGeVector2d shift = origin.asVector();
  const bool shifted = !shift.isZeroLength(OdGeContext::gTol);
  if (shifted)
    box = OdGeExtents2d(box.minPoint() - shift, box.maxPoint() - shift);
  if (const unsigned int rc = initTolerances(box, d, tolerance); rc != kOffsetOk)
    return rc;
  if (std::fabs(d) <= 10.0 * eps())
  {
    result.push_back(contour);
    return kOffsetOk;
  }
  std::vector<Segment> records;
  if (const unsigned int rc = initSegments(contour, records, shifted ? &shift : nullptr); failed(rc))
    return rc;
  closed = records.size() >= 2 && records.front().seg.startPt().isEqualTo(records.back().seg.endPt(), tol);
  for (Segment& record : records)
  {
    const unsigned int rc = record.buildSides(distance, tol);
    if (failed(rc) && !buildSidesThroughCentre(record, distance))
      return rc;
  }
  const std::size_t n = records.size();
  for (std::size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i)
    if (const unsigned int rc = connectSides(records[i], records[(i + 1) % n]); failed(rc))
      return rc;
  Profile2D raw;
  collectRawOffset(records, raw, int(side));
  if (!raw.hasNonEmptyContours())
    return kNoContour;
  std::vector<Profile2D> clips;
  unsigned int worst = collectClipBoundary(records, clips);
  if (failed(worst))
    return worst;
  const FacetModeler::Profile2DBool boolean(tol);
  for (const Profile2D& clip : clips)
    worst = std::max(worst, unsigned(boolean.evalLinesRegion(FacetModeler::eoLinesOutside, raw, clip, raw, true)));
  if (failed(worst))
    return worst;
  if (raw.hasNonEmptyContours())
  {
    raw.deleteCoincident(tol);
    raw.mergeSegments(5, tol);
    if (raw.size() > 1)
      rejoin(raw, tol);
    for (std::size_t i = 0; i < raw.size(); ++i)
    {
      dropSharedStretch(raw[i], raw[i], tol);
      raw[i].closeCoincidentEnds(tol);
    }
    if (closed && joinOpenPieces)
      bridgeOpenPieces(raw, contour, tol);
  }
  if (shifted)
    raw.transformBy(OdGeMatrix2d::translation(shift));
  result = std::move(raw);
  return kOffsetOk;
}
} // namespace WyOffset
