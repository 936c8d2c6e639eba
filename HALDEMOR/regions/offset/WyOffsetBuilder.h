// The polyline offset's engine state and its records: one record per piece of
// the source contour, holding the piece, its parallels on both sides, the
// connectors to the next record's parallels and a flag word per side.
#pragma once
#include <limits>
#include <vector>

#include "HaldemorExport.h"
#include "fm/FMBulgeSeg2D.h"
#include "fm/FMContour2D.h"
#include "fm/FMProfile2D.h"
#include "ge/Ge.h"
#include "ge/GeExtents2d.h"
#include "ge/GeTol.h"

namespace WyOffset
{
// Codes of the offset, below 4096 success.
enum OffsetResult : unsigned int
{
  kOffsetOk = 0,
  kNoContour = 4,
  kNothingToDo = 5,
  kUnjoined = 7,
  kNotAnExtension = 4100,
  kUnhandledKind = 4102,
  kOntoOwnStart = 4104,
  kInvalidOffsetInput = 4106,
  kTooSmall = 4107,
  kNotJoined = 4110,
  kNoIntersection = 4112
};

// A piece whose kind is told by this offset's own thresholds: coincident
// when the ends differ by at most 1e-14 in x and in y, an arc when the
// absolute bulge exceeds 1e-14, else a line.
class HALDEMOR_EXPORT BulgeSeg : public FacetModeler::BulgeSeg2D
{
public:
  using BulgeSeg2D::BulgeSeg2D;
  SegmentType type() const override;
};

class HALDEMOR_EXPORT OffsetBuilder
{
public:
  // Bits of a side's flag word.
  enum SideFlags : OdUInt32
  {
    kSidePresent = 1,
    // Only arcs: the side shrank to a point or turned inside out.
    kSideCollapsed = 2,
    kSideJoined = 4,
    kConnectorPresent = 8
  };

  struct HALDEMOR_EXPORT Segment
  {
    // The piece with its attributes; sides and connectors empty.
    void init(const FacetModeler::IBulgeSeg2D& piece);
    // Side 0 the parallel at +distance (left), side 1 at −distance; the code
    // of side 1's failure, else side 0's, else 0.
    unsigned int buildSides(double distance, const OdGeTol& tol);
    bool isPresent(int s) const { return (flags[s] & kSidePresent) != 0; }
    // Present and not collapsed: a side the offset runs along.
    bool isUsable(int s) const { return isPresent(s) && !(flags[s] & kSideCollapsed); }
    bool hasConnector(int s) const { return (flags[s] & kConnectorPresent) != 0; }
    // The band between the two sides (through the arc's centre where a side
    // collapsed); kNoContour when neither side is present.
    unsigned int buildShell(FacetModeler::Contour2D& shell, const OdGeTol& tol) const;
    // The wedges from the piece's end to each connector; kNoContour without
    // a connector.
    unsigned int buildFilletShell(FacetModeler::Contour2D& shell, const OdGeTol& tol) const;
    // The half disc at the piece's start (end 0) or end (any other value);
    // kNoContour unless both sides are present and the disc has a size.
    unsigned int buildEndCapShell(FacetModeler::Contour2D& shell, int end, const OdGeTol& tol) const;

    BulgeSeg seg;
    BulgeSeg sides[2];
    BulgeSeg connectors[2];
    OdUInt32 flags[2] = {0, 0};
  };

  OffsetBuilder() = default;

  // The tolerance eps from the box and the signed distance: the larger of
  // 1e-12 of the size (the box's diagonal, 1 for an empty box, plus |d|)
  // and the caller's point tolerance. kTooSmall when the size is no larger;
  // kInvalidOffsetInput, nothing changed, for a distance, box or tolerance
  // that is not finite.
  unsigned int initTolerances(const OdGeExtents2d& box, double d, const OdGeTol& tolerance);
  // One record per piece of the contour moved by −origin (when given), with
  // zero-length pieces dropped, tiny pieces that run on in their
  // predecessor's direction absorbed into it and arcs too flat to matter made
  // straight. The last piece of an open contour has no successor.
  unsigned int initSegments(const FacetModeler::Contour2D& contour, std::vector<Segment>& segments,
                            const OdGeVector2d* pOrigin) const;
  // Joins the sides of a and of the following b at their corner.
  unsigned int connectSides(Segment& a, Segment& b) const;

  // The offset of the contour at the signed distance d (left for d > 0)
  // with everything closer to the contour than |d| cut away, as contours
  // that carry the metadata of their source pieces (connectors 0). A
  // closed contour's open leftovers are bridged into one closed contour,
  // or dropped when it crosses itself. The result is empty on failure and
  // when nothing is left (0); for |d| within ten times the tolerance it is
  // the contour itself.
  unsigned int getTrimmedOffset(const FacetModeler::Contour2D& contour, FacetModeler::Profile2D& result, double d,
                                OdGe::OffsetCrvExtType gapType, const OdGeTol& tol);
  // The side's pieces and connectors chained into contours.
  unsigned int collectRawOffset(const std::vector<Segment>& segments, FacetModeler::Profile2D& raw, int side) const;
  // The zone within the distance of the records' pieces: their union, or
  // every shell on its own where the union cannot be had.
  unsigned int collectClipBoundary(const std::vector<Segment>& segments,
                                   std::vector<FacetModeler::Profile2D>& clips) const;

  OdGeTol tol{1e-10, 1e-10};
  double distance = 0.0;
  // 1 for a negative signed distance: the side that becomes the offset.
  OdUInt32 side = 0;
  bool closed = false;
  bool joinOpenPieces = true;
  double limit = std::numeric_limits<double>::max();
  OdGe::OffsetCrvExtType gapType = OdGe::kExtend;

private:
  double eps() const { return tol.equalPoint(); }
};

// A translation that brings a contour near the origin: per axis the box's
// minimum above 1, its maximum below −1, else 0; none for an empty box or one
// around the origin.
HALDEMOR_EXPORT OdGePoint2d getNormalizedOrigin(const OdGeExtents2d& box);
// The signed angle from a to b in (−π, π], counter-clockwise positive (0
// when both cross and dot product are 0); angleCCW in [0, 2π).
HALDEMOR_EXPORT double angle(const OdGeVector2d& a, const OdGeVector2d& b);
HALDEMOR_EXPORT double angleCCW(const OdGeVector2d& a, const OdGeVector2d& b);
} // namespace WyOffset
