// Single-line and multiline text. Without font metrics the SDK gives
// every character the same advance, which is what the boxes
// of getBoundingPoints rest on.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"
#include "ge/GeArrays.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

// A line of text from its insertion point on its baseline (left alignment;
// other alignments are kept in the file, not modelled).
class OdDbDatabase;

class SDK_EXPORT OdDbText : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbText);

public:
  // In world coordinates.
  OdGePoint3d position() const;
  void setPosition(const OdGePoint3d& position);
  double height() const;
  void setHeight(double height);
  // About the normal, from the x axis of the normal's plane (OCS).
  double rotation() const;
  void setRotation(double rotation);
  double widthFactor() const;
  void setWidthFactor(double factor);
  OdString textString() const;
  void setTextString(const OdString& text);
  OdGeVector3d normal() const;
  // Stored at unit length; a zero vector throws eInvalidInput.
  void setNormal(const OdGeVector3d& normal);

  // Top left, top right, bottom left, bottom right of the text's box.
  void getBoundingPoints(OdGePoint3dArray& points) const;

  // Brings the alignment point in line with the position after a change.
  // Left alignment keeps both in one point, so nothing moves; the
  // database, when given, is the one whose styles would measure the text.
  void adjustAlignment(OdDbDatabase* pDb = nullptr);

private:
  OdGePoint3d m_position;
  double m_height = 1.0;
  double m_rotation = 0.0;
  double m_widthFactor = 1.0;
  OdString m_text;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};

typedef OdSmartPtr<OdDbText> OdDbTextPtr;

// Paragraphs of text ("\P" between them) in a box placed by its attachment
// point; formatting codes are kept in the contents, not interpreted.
class SDK_EXPORT OdDbMText : public OdDbEntity
{
  ODDB_DECLARE_MEMBERS(OdDbMText);

public:
  enum AttachmentPoint
  {
    kTopLeft = 1,
    kTopCenter = 2,
    kTopRight = 3,
    kMiddleLeft = 4,
    kMiddleCenter = 5,
    kMiddleRight = 6,
    kBottomLeft = 7,
    kBottomCenter = 8,
    kBottomRight = 9
  };

  // The attachment point, in world coordinates.
  OdGePoint3d location() const;
  void setLocation(const OdGePoint3d& location);
  double textHeight() const;
  void setTextHeight(double height);
  // The width of the box; 0 lets the longest paragraph set it.
  double width() const;
  void setWidth(double width);
  AttachmentPoint attachment() const;
  void setAttachment(AttachmentPoint attachment);
  // The text's x axis in world coordinates, at unit length; a zero vector
  // or one along the normal throws eInvalidInput.
  OdGeVector3d direction() const;
  void setDirection(const OdGeVector3d& direction);
  OdString contents() const;
  void setContents(const OdString& contents);
  OdGeVector3d normal() const;
  // Keeps the direction in the new plane (projected onto it).
  void setNormal(const OdGeVector3d& normal);

  // Top left, top right, bottom left, bottom right of the box.
  void getBoundingPoints(OdGePoint3dArray& points) const;

private:
  OdGePoint3d m_location;
  double m_height = 1.0;
  double m_width = 0.0;
  AttachmentPoint m_attachment = kTopLeft;
  OdGeVector3d m_direction = OdGeVector3d::kXAxis;
  OdString m_contents;
  OdGeVector3d m_normal = OdGeVector3d::kZAxis;
};

typedef OdSmartPtr<OdDbMText> OdDbMTextPtr;
