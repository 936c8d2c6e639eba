#include "db/entities/DbText.h"

#include <algorithm>
#include <cmath>

#include "db/core/DbFinitePrivate.h"
#include "ge/GeMatrix3d.h"
#include "root/OdError.h"

ODDB_DEFINE_MEMBERS(OdDbText, OdDbEntity, L"TEXT")
ODDB_DEFINE_MEMBERS(OdDbMText, OdDbEntity, L"MTEXT")

namespace
{
// Every character advances by this share of the height.
constexpr double kAdvance = 0.6;
// Paragraphs of multiline text are 5/3 of the height apart.
constexpr double kLineSpacing = 5.0 / 3.0;

OdGeVector3d unitOrThrow(const OdGeVector3d& v)
{
  if (v.isZeroLength())
    throw OdError(eInvalidInput);
  return v.normal();
}

// The corners of a box of the width and height whose top left corner is
// given, along the x and y axes, in the order of getBoundingPoints.
void putBox(OdGePoint3dArray& points, const OdGePoint3d& topLeft, const OdGeVector3d& x, const OdGeVector3d& y,
            double width, double height)
{
  points.clear();
  points.append(topLeft);
  points.append(topLeft + x * width);
  points.append(topLeft - y * height);
  points.append(topLeft + x * width - y * height);
}
} // namespace

OdGePoint3d OdDbText::position() const { return m_position; }
void OdDbText::setPosition(const OdGePoint3d& position) { m_position = odDbFinite(position); }
void OdDbText::adjustAlignment(OdDbDatabase*) {}
double OdDbText::height() const { return m_height; }
void OdDbText::setHeight(double height) { m_height = odDbFinite(height); }
double OdDbText::rotation() const { return m_rotation; }
void OdDbText::setRotation(double rotation) { m_rotation = odDbFinite(rotation); }
double OdDbText::widthFactor() const { return m_widthFactor; }
void OdDbText::setWidthFactor(double factor) { m_widthFactor = odDbFinite(factor); }
OdString OdDbText::textString() const { return m_text; }
void OdDbText::setTextString(const OdString& text) { m_text = text; }
OdGeVector3d OdDbText::normal() const { return m_normal; }
void OdDbText::setNormal(const OdGeVector3d& normal) { m_normal = unitOrThrow(odDbFinite(normal)); }

void OdDbText::getBoundingPoints(OdGePoint3dArray& points) const
{
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(m_normal);
  const OdGeVector3d x = toWorld * OdGeVector3d(std::cos(m_rotation), std::sin(m_rotation), 0.0);
  const OdGeVector3d y = m_normal.crossProduct(x);
  const double width = kAdvance * m_height * m_widthFactor * m_text.getLength();
  putBox(points, m_position + y * m_height, x, y, width, m_height);
}

OdGePoint3d OdDbMText::location() const { return m_location; }
void OdDbMText::setLocation(const OdGePoint3d& location) { m_location = odDbFinite(location); }
double OdDbMText::textHeight() const { return m_height; }
void OdDbMText::setTextHeight(double height) { m_height = odDbFinite(height); }
double OdDbMText::width() const { return m_width; }
void OdDbMText::setWidth(double width) { m_width = odDbFinite(width); }
OdDbMText::AttachmentPoint OdDbMText::attachment() const { return m_attachment; }
void OdDbMText::setAttachment(AttachmentPoint attachment) { m_attachment = attachment; }
OdGeVector3d OdDbMText::direction() const { return m_direction; }
OdString OdDbMText::contents() const { return m_contents; }
void OdDbMText::setContents(const OdString& contents) { m_contents = contents; }
OdGeVector3d OdDbMText::normal() const { return m_normal; }

void OdDbMText::setDirection(const OdGeVector3d& direction)
{
  odDbRequireFinite(direction);
  const OdGeVector3d inPlane = direction - m_normal * direction.dotProduct(m_normal);
  m_direction = unitOrThrow(inPlane);
}

void OdDbMText::setNormal(const OdGeVector3d& normal)
{
  odDbRequireFinite(normal);
  m_normal = unitOrThrow(normal);
  const OdGeVector3d inPlane = m_direction - m_normal * m_direction.dotProduct(m_normal);
  m_direction = inPlane.isZeroLength() ? OdGeMatrix3d::planeToWorld(m_normal) * OdGeVector3d::kXAxis
                                       : inPlane.normal();
}

void OdDbMText::getBoundingPoints(OdGePoint3dArray& points) const
{
  // Paragraphs and the characters of the longest one.
  int paragraphs = 1, longest = 0, current = 0;
  for (int i = 0; i < m_contents.getLength(); ++i)
  {
    if (m_contents.c_str()[i] == L'\\' && i + 1 < m_contents.getLength() && m_contents.c_str()[i + 1] == L'P')
    {
      ++paragraphs;
      longest = std::max(longest, current);
      current = 0;
      ++i;
    }
    else
      ++current;
  }
  longest = std::max(longest, current);
  const double width = m_width > 0.0 ? m_width : kAdvance * m_height * longest;
  const double height = m_height * (1.0 + kLineSpacing * (paragraphs - 1));
  const int index = m_attachment >= kTopLeft && m_attachment <= kBottomRight ? int(m_attachment) - 1 : 0;
  const int column = index % 3;
  const int row = index / 3;
  const OdGeVector3d y = m_normal.crossProduct(m_direction);
  const OdGePoint3d topLeft = m_location - m_direction * (width * column / 2.0) + y * (height * row / 2.0);
  putBox(points, topLeft, m_direction, y, width, height);
}
