#include "db/DbPlotSettings.h"

ODDB_DEFINE_MEMBERS(OdDbPlotSettings, OdDbObject, L"PLOTSETTINGS")

void OdDbPlotSettings::getCustomPrintScale(double& numerator, double& denominator) const
{
  numerator = m_customNumerator;
  denominator = m_customDenominator;
}

void OdDbPlotSettings::setCustomPrintScale(double numerator, double denominator)
{
  m_customNumerator = numerator;
  m_customDenominator = denominator;
}

void OdDbPlotSettings::getPlotPaperMargins(double& left, double& bottom, double& right,
                                           double& top) const
{
  left = m_margins[0];
  bottom = m_margins[1];
  right = m_margins[2];
  top = m_margins[3];
}

void OdDbPlotSettings::setPlotPaperMargins(double left, double bottom, double right, double top)
{
  m_margins[0] = left;
  m_margins[1] = bottom;
  m_margins[2] = right;
  m_margins[3] = top;
}

void OdDbPlotSettings::getPlotPaperSize(double& width, double& height) const
{
  width = m_paperWidth;
  height = m_paperHeight;
}

void OdDbPlotSettings::setPlotPaperSize(double width, double height)
{
  m_paperWidth = width;
  m_paperHeight = height;
}

void OdDbPlotSettings::getPlotOrigin(double& x, double& y) const
{
  x = m_originX;
  y = m_originY;
}

void OdDbPlotSettings::setPlotOrigin(double x, double y)
{
  m_originX = x;
  m_originY = y;
}
