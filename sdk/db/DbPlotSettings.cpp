#include "db/DbPlotSettings.h"

ODDB_DEFINE_MEMBERS(OdDbPlotSettings, OdDbObject, L"PLOTSETTINGS")

void OdDbPlotSettings::getCustomPrintScale(double& numerator, double& denominator) const
{
  std::tie(numerator, denominator) = m_customScale;
}

void OdDbPlotSettings::setCustomPrintScale(double numerator, double denominator)
{
  m_customScale = {numerator, denominator};
}

void OdDbPlotSettings::getPlotPaperMargins(double& left, double& bottom, double& right,
                                           double& top) const
{
  std::tie(left, bottom, right, top) = m_margins;
}

void OdDbPlotSettings::setPlotPaperMargins(double left, double bottom, double right, double top)
{
  m_margins = {left, bottom, right, top};
}

void OdDbPlotSettings::getPlotPaperSize(double& width, double& height) const
{
  std::tie(width, height) = m_paperSize;
}

void OdDbPlotSettings::setPlotPaperSize(double width, double height)
{
  m_paperSize = {width, height};
}

void OdDbPlotSettings::getPlotOrigin(double& x, double& y) const
{
  std::tie(x, y) = m_origin;
}

void OdDbPlotSettings::setPlotOrigin(double x, double y)
{
  m_origin = {x, y};
}
