/*
 * Stores the plot setup as plain values and reads or changes them without validation. On/off
 * settings share one flag word, changed through setFlag, while paper units and rotation are kept
 * as raw codes and checked only when read. Setters do not adjust related values: changing the
 * standard scale, for example, leaves its type and the use-standard flag alone.
 */
#include "db/objects/DbPlotSettings.h"

ODDB_DEFINE_MEMBERS(OdDbPlotSettings, OdDbObject, L"PLOTSETTINGS")

OdString OdDbPlotSettings::getPlotSettingsName() const { return m_name; }
OdString OdDbPlotSettings::getCanonicalMediaName() const { return m_mediaName; }
// The default flags, 688 = 0x2B0, contain 0x10 and 0x80, so new settings use the standard scale
// and print lineweights, but do not show plot styles.
bool OdDbPlotSettings::useStandardScale() const { return (m_flags & kUseStandardScale) != 0; }
void OdDbPlotSettings::getStdScale(double& scale) const { scale = m_stdScale; }
OdInt16 OdDbPlotSettings::stdScaleType() const { return m_stdScaleType; }

// The two parts are returned as stored, neither divided nor reduced, so a zero denominator reaches
// the caller.
void OdDbPlotSettings::getCustomPrintScale(double& numerator, double& denominator) const
{
  numerator = m_customScale[0];
  denominator = m_customScale[1];
}

// The order is left, bottom, right, top, the same as in m_margins and in the setter.
void OdDbPlotSettings::getPlotPaperMargins(double& left, double& bottom, double& right, double& top) const
{
  left = m_margins[0];
  bottom = m_margins[1];
  right = m_margins[2];
  top = m_margins[3];
}

void OdDbPlotSettings::getPlotPaperSize(double& width, double& height) const
{
  width = m_paperSize[0];
  height = m_paperSize[1];
}

void OdDbPlotSettings::getPlotOrigin(double& x, double& y) const
{
  x = m_origin[0];
  y = m_origin[1];
}

OdGePoint2d OdDbPlotSettings::getPaperImageOrigin() const
{
  return OdGePoint2d(m_imageOrigin[0], m_imageOrigin[1]);
}

// Values a file gives out of range read as the default, and are written back
// as they were.
OdDbPlotSettings::PlotPaperUnits OdDbPlotSettings::plotPaperUnits() const
{
  // A stored code of 5 reads as kMillimeters, while m_units itself stays 5.
  return m_units >= kInches && m_units <= kPixels ? PlotPaperUnits(m_units) : kMillimeters;
}

OdDbPlotSettings::PlotRotation OdDbPlotSettings::plotRotation() const
{
  // Codes 0 to 3 count quarter turns, so 3 is 270 degrees; a stored 4 reads as k0degrees.
  return m_rotation >= k0degrees && m_rotation <= k270degrees ? PlotRotation(m_rotation) : k0degrees;
}

bool OdDbPlotSettings::showPlotStyles() const { return (m_flags & kShowPlotStyles) != 0; }
bool OdDbPlotSettings::scaleLineweights() const { return (m_flags & kScaleLineweights) != 0; }
bool OdDbPlotSettings::printLineweights() const { return (m_flags & kPrintLineweights) != 0; }
bool OdDbPlotSettings::modelType() const { return (m_flags & kModelType) != 0; }
OdInt16 OdDbPlotSettings::plotFlags() const { return m_flags; }

void OdDbPlotSettings::setFlag(int flag, bool on)
{
  // Other bits are preserved, including those PlotFlags does not name. Turning off
  // kPrintLineweights takes 688 to 688 - 128 = 560; turning on a bit already set changes nothing.
  m_flags = OdInt16(on ? (m_flags | flag) : (m_flags & ~flag));
}

void OdDbPlotSettings::setCustomPrintScale(double numerator, double denominator)
{
  m_customScale[0] = numerator;
  m_customScale[1] = denominator;
}

void OdDbPlotSettings::setPlotPaperMargins(double left, double bottom, double right, double top)
{
  m_margins[0] = left;
  m_margins[1] = bottom;
  m_margins[2] = right;
  m_margins[3] = top;
}

void OdDbPlotSettings::setPlotPaperSize(double width, double height)
{
  m_paperSize[0] = width;
  m_paperSize[1] = height;
}

void OdDbPlotSettings::setPlotOrigin(double x, double y)
{
  m_origin[0] = x;
  m_origin[1] = y;
}

void OdDbPlotSettings::setPaperImageOrigin(const OdGePoint2d& origin)
{
  m_imageOrigin[0] = origin.x;
  m_imageOrigin[1] = origin.y;
}
