// A multiline: parallel element lines along a chain of vertices, drawn as
// its style describes. Each vertex keeps the direction of the segment that
// starts there, the miter direction along which the elements are offset and,
// per element, its parameters: the offset along the miter, then distances
// along the segment where the element's line starts and, in pairs, is broken.
// Vertices are in world coordinates.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/OdArray.h"
#include "root/OdString.h"

typedef OdArray<double> OdMLParameterArray;

// The parameters of one element at one vertex.
struct SDK_EXPORT OdMLSegment
{
  OdMLParameterArray m_segParams;
  OdMLParameterArray m_areaFillParams;
};
typedef OdArray<OdMLSegment> OdMLSegmentArray;

class SDK_EXPORT OdDbMline : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbMline);

public:
  enum MlineJustification
  {
    kTop = 0,
    kZero = 1,
    kBottom = 2
  };
  // The flag word of a file: vertices present, closed, no start caps, no end caps.
  enum Flags
  {
    kHasVertices = 1,
    kClosed = 2,
    kSuppressStartCaps = 4,
    kSuppressEndCaps = 8
  };

  OdDbObjectId style() const { return m_styleId; }
  void setStyle(const OdDbObjectId& styleId) { m_styleId = styleId; }
  // The style's name as a file gives it beside the style's link.
  const OdString& styleName() const { return m_styleName; }
  void setStyleName(const OdString& name) { m_styleName = name; }
  double scale() const { return m_scale; }
  // A value that is not finite throws eInvalidInput.
  void setScale(double scale);
  MlineJustification justification() const { return m_justification; }
  void setJustification(MlineJustification justification) { m_justification = justification; }
  OdGeVector3d normal() const { return m_normal; }
  // Stored at unit length; a zero or not finite vector throws eInvalidInput.
  void setNormal(const OdGeVector3d& normal);
  OdUInt16 flags() const { return m_flags; }
  void setFlags(OdUInt16 flags) { m_flags = flags; }
  bool closedMline() const { return (m_flags & kClosed) != 0; }
  void setClosedMline(bool closed);
  // Elements per vertex, as the style has them.
  int numElements() const { return m_elementCount; }

  int numVertices() const { return int(m_vertices.size()); }
  // eInvalidIndex throws for an index out of range.
  OdGePoint3d vertexAt(int index) const;
  OdGeVector3d axisAt(int index) const;
  OdGeVector3d miterAt(int index) const;
  void getParametersAt(int index, OdMLSegmentArray& params) const;
  // Appends a vertex as a file gives it; its parameters fix the element
  // count of the first vertex, which every later one must have. A point or
  // direction that is not finite throws eInvalidInput, another element
  // count eInvalidInput.
  void appendVertex(const OdGePoint3d& vertex, const OdGeVector3d& axis, const OdGeVector3d& miter,
                    const OdMLSegmentArray& params);

  // One line per element and segment (and per piece between breaks), from
  // the element's point at the segment's start to that at its end; a closed
  // multiline has a last segment back to the first vertex. Caps and fills
  // are the style's and are not drawn. Lines of zero length are left out.
  OdResult explode(OdRxObjectPtrArray& entitySet) const override;

private:
  struct Vertex
  {
    OdGePoint3d point;
    OdGeVector3d axis;
    OdGeVector3d miter;
    OdMLSegmentArray params;
  };
  const Vertex& vertex(int index) const;

  OdArray<Vertex> m_vertices;
  OdDbObjectId m_styleId;
  OdString m_styleName;
  double m_scale = 1.0;
  MlineJustification m_justification = kTop;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
  OdUInt16 m_flags = 0;
  int m_elementCount = 0;
};

typedef OdSmartPtr<OdDbMline> OdDbMlinePtr;
