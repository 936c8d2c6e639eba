// A hatch: boundary loops in its plane, filled solid, with a gradient or
// with the lines of a pattern.
#pragma once
#include <memory>
#include <vector>

#include "SdkExport.h"
#include "db/entities/DbEntity.h"
#include "ge/GeArrays.h"
#include "ge/GeCurve2d.h"
#include "ge/GePoint2d.h"
#include "ge/GeVector2d.h"

// One line family of a pattern, already scaled and turned: its angle in
// radians, a point of its first line, the step from line to line and the
// dashes along it (a positive length draws, a negative one is a gap, 0 a dot).
struct SDK_EXPORT OdHatchPatternLine
{
  double m_dLineAngle = 0.0;
  OdGePoint2d m_basePoint;
  OdGeVector2d m_patternOffset;
  OdGeDoubleArray m_dashes;
};

typedef OdArray<OdHatchPatternLine> OdHatchPattern;

class SDK_EXPORT OdDbHatch : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbHatch);

public:
  enum HatchObjectType
  {
    kHatchObject = 0,
    kGradientObject = 1
  };
  enum HatchPatternType
  {
    kUserDefined = 0,
    kPreDefined = 1,
    kCustomDefined = 2
  };
  // Which loops bound the fill: all, alternately inside each other (kNormal);
  // the outermost ones only (kOuter); the external ones only (kIgnore).
  enum HatchStyle
  {
    kNormal = 0,
    kOuter = 1,
    kIgnore = 2
  };
  // Bits of a loop's type.
  enum HatchLoopType
  {
    kDefault = 0,
    kExternal = 1,
    kPolyline = 2,
    kDerived = 4,
    kTextbox = 8,
    kOutermost = 0x10,
    kNotClosed = 0x20,
    kSelfIntersecting = 0x40,
    kTextIsland = 0x80,
    kDuplicate = 0x100
  };
  enum HatchEdgeType
  {
    kLine = 1,
    kCirArc = 2,
    kEllArc = 3,
    kSpline = 4
  };
  // Edges of a loop: OdGeLineSeg2d, OdGeCircArc2d, OdGeEllipArc2d or
  // OdGeNurbCurve2d.
  typedef OdArray<OdGeCurve2d*, OdMemoryAllocator<OdGeCurve2d*>> EdgeArray;

  // The plane: the unit normal (Z until set; a zero vector throws
  // eInvalidInput) and the elevation along it.
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& normal);
  double elevation() const { return m_elevation; }
  void setElevation(double elevation);

  // ---- Fill
  HatchObjectType hatchObjectType() const { return m_objectType; }
  void setHatchObjectType(HatchObjectType type) { m_objectType = type; }
  bool isGradient() const { return m_objectType == kGradientObject; }
  bool isHatch() const { return m_objectType == kHatchObject; }
  // Filled solid: a pattern named "SOLID" (any case), which has no lines.
  bool isSolidFill() const { return m_solidFill; }
  OdString gradientName() const { return m_gradientName; }
  void setGradientName(const OdString& name) { m_gradientName = name; }

  HatchStyle hatchStyle() const { return m_style; }
  void setHatchStyle(HatchStyle style);

  // ---- Pattern
  HatchPatternType patternType() const { return m_patternType; }
  OdString patternName() const { return m_patternName; }
  // Names the pattern; "SOLID" makes the fill solid and drops the lines,
  // any other name keeps the lines the hatch has.
  void setPattern(HatchPatternType type, const OdString& name);
  // Names the pattern and gives its lines. eInvalidInput for a line that is
  // not finite, unchanged.
  void setPattern(HatchPatternType type, const OdString& name, const OdHatchPattern& pattern);
  // Radians; what the lines were turned by, kept beside them.
  double patternAngle() const { return m_patternAngle; }
  void setPatternAngle(double angle);
  // What the lines of a predefined or custom pattern were scaled by, and the
  // line distance of a user-defined one; a value not above 0 or not finite
  // throws eInvalidInput.
  double patternScale() const { return m_patternScale; }
  void setPatternScale(double scale);
  double patternSpace() const { return m_patternSpace; }
  void setPatternSpace(double space);
  // A user-defined pattern crossed by a second family at a right angle.
  bool patternDouble() const { return m_patternDouble; }
  void setPatternDouble(bool isDouble) { m_patternDouble = isDouble; }
  int numPatternDefinitions() const { return int(m_pattern.size()); }
  // eInvalidIndex outside [0, numPatternDefinitions()).
  void getPatternDefinitionAt(int index, double& angle, double& baseX, double& baseY, double& offsetX,
                              double& offsetY, OdGeDoubleArray& dashes) const;

  // ---- Loops
  int numLoops() const { return int(m_loops.size()); }
  // eInvalidIndex outside [0, numLoops()) for these.
  OdInt32 loopTypeAt(int loopIndex) const;
  // The edges of a loop without the kPolyline bit, owned by the hatch and
  // valid until it changes; eInvalidInput for a polyline loop.
  void getLoopAt(int loopIndex, EdgeArray& edgePtrs) const;
  // The vertices and bulges of a polyline loop (as many bulges as vertices);
  // eInvalidInput for an edge loop.
  void getLoopAt(int loopIndex, OdGePoint2dArray& vertices, OdGeDoubleArray& bulges) const;
  // Copies of the edges; a null edge or one of another kind throws
  // eInvalidInput, unchanged. The type loses the kPolyline bit.
  void appendLoop(OdInt32 loopType, const EdgeArray& edgePtrs);
  // The type gains the kPolyline bit; bulges empty (all 0) or one a vertex,
  // else eInvalidInput; a vertex or bulge not finite eInvalidInput.
  void appendLoop(OdInt32 loopType, const OdGePoint2dArray& vertices, const OdGeDoubleArray& bulges);
  void removeLoopAt(int loopIndex);

  // ---- Associativity: the boundary objects each loop was made from.
  bool associative() const { return m_associative; }
  void setAssociative(bool associative) { m_associative = associative; }
  void getAssocObjIdsAt(int loopIndex, OdDbObjectIdArray& objIds) const;
  void setAssocObjIdsAt(int loopIndex, const OdDbObjectIdArray& objIds);

  // ---- Seed points, in the hatch's plane.
  int numSeedPoints() const { return int(m_seeds.size()); }
  // eInvalidIndex outside [0, numSeedPoints()).
  OdGePoint2d getSeedPointAt(int index) const;
  void appendSeedPoint(const OdGePoint2d& point);

  // ---- Hatch lines: the dashes of the pattern's lines inside the loops,
  // in the hatch's plane, a dot as a line of no length. None for a
  // solid or gradient fill; worked out when first asked after a change.
  int numHatchLines() const;
  // eInvalidIndex outside [0, numHatchLines()).
  void getHatchLineDataAt(int lineIndex, OdGePoint2d& startPt, OdGePoint2d& endPt) const;
  // At most this many lines are worked out; the rest are not made.
  static constexpr int kMaxHatchLines = 1000000;

private:
  friend struct OdDbHatchDxf;

  // An edge owned by its loop, copied with it.
  struct Edge
  {
    explicit Edge(OdGeCurve2d* pCurve) : curve(pCurve) {}
    Edge(const Edge& other);
    Edge(Edge&&) = default;
    Edge& operator=(const Edge& other);
    Edge& operator=(Edge&&) = default;
    std::unique_ptr<OdGeCurve2d> curve;
  };
  struct Loop
  {
    OdInt32 type = kDefault;
    std::vector<Edge> edges;
    OdGePoint2dArray vertices;
    OdGeDoubleArray bulges;
    // A polyline loop's closed flag (DXF 73) and whether a file gave its
    // bulges (72) though all are 0.
    bool closed = true;
    bool bulgesGiven = false;
    OdDbObjectIdArray assocIds;
  };

  const Loop& loopAt(int loopIndex) const;
  void changed() { m_linesDone = false; }
  void evaluate() const;
  // The filled loops as closed polygons, and the size of their extents (at
  // least 1).
  std::vector<std::vector<OdGePoint2d>> filledBoundaries(double& size) const;

  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  double m_elevation = 0.0;
  HatchObjectType m_objectType = kHatchObject;
  bool m_solidFill = false;
  OdString m_gradientName;
  HatchStyle m_style = kNormal;
  HatchPatternType m_patternType = kPreDefined;
  OdString m_patternName;
  double m_patternAngle = 0.0;
  double m_patternScale = 1.0;
  double m_patternSpace = 1.0;
  bool m_patternDouble = false;
  OdHatchPattern m_pattern;
  std::vector<Loop> m_loops;
  bool m_associative = false;
  OdGePoint2dArray m_seeds;

  mutable bool m_linesDone = false;
  mutable OdGePoint2dArray m_lines;
};

typedef OdSmartPtr<OdDbHatch> OdDbHatchPtr;
