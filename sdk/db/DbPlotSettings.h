// The settings a layout or a named page setup plots with. The stand-in sets
// them directly (D-94); the SDK's validator is not modelled.
#pragma once
#include <tuple>

#include "db/DbObject.h"
#include "ge/GePoint2d.h"

class OdDbPlotSettings : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbPlotSettings);

public:
  enum PlotPaperUnits
  {
    kInches = 0,
    kMillimeters = 1,
    kPixels = 2
  };
  enum PlotRotation
  {
    k0degrees = 0,
    k90degrees = 1,
    k180degrees = 2,
    k270degrees = 3
  };

  OdDbPlotSettings() = default;

  bool useStandardScale() const { return m_useStandardScale; }
  void setUseStandardScale(bool useStandard) { m_useStandardScale = useStandard; }
  // The standard scale as a factor.
  void getStdScale(double& scale) const { scale = m_stdScale; }
  void setStdScale(double scale) { m_stdScale = scale; }
  void getCustomPrintScale(double& numerator, double& denominator) const;
  void setCustomPrintScale(double numerator, double denominator);

  // Margins of the printable area from the paper's edges, in paper units.
  void getPlotPaperMargins(double& left, double& bottom, double& right, double& top) const;
  void setPlotPaperMargins(double left, double bottom, double right, double top);
  void getPlotPaperSize(double& width, double& height) const;
  void setPlotPaperSize(double width, double height);
  void getPlotOrigin(double& x, double& y) const;
  void setPlotOrigin(double x, double y);
  void getPaperImageOrigin(OdGePoint2d& origin) const { origin = m_paperImageOrigin; }
  void setPaperImageOrigin(const OdGePoint2d& origin) { m_paperImageOrigin = origin; }
  PlotPaperUnits plotPaperUnits() const { return m_paperUnits; }
  void setPlotPaperUnits(PlotPaperUnits units) { m_paperUnits = units; }
  PlotRotation plotRotation() const { return m_rotation; }
  void setPlotRotation(PlotRotation rotation) { m_rotation = rotation; }

  bool printLineweights() const { return m_printLineweights; }
  void setPrintLineweights(bool print) { m_printLineweights = print; }
  bool showPlotStyles() const { return m_showPlotStyles; }
  void setShowPlotStyles(bool show) { m_showPlotStyles = show; }
  bool scaleLineweights() const { return m_scaleLineweights; }
  void setScaleLineweights(bool scale) { m_scaleLineweights = scale; }
  // True for the settings of the model layout.
  bool modelType() const { return m_modelType; }
  void setModelType(bool model) { m_modelType = model; }

private:
  // D-94: a new page setup plots at the standard scale 1:1 in millimetres,
  // unrotated, on a sheet of no size without margins, with lineweights.
  bool m_useStandardScale = true;
  double m_stdScale = 1.0;
  // The values the getters hand out together, in their order.
  std::tuple<double, double> m_customScale{1.0, 1.0};
  std::tuple<double, double, double, double> m_margins{0.0, 0.0, 0.0, 0.0};
  std::tuple<double, double> m_paperSize{0.0, 0.0};
  std::tuple<double, double> m_origin{0.0, 0.0};
  OdGePoint2d m_paperImageOrigin;
  PlotPaperUnits m_paperUnits = kMillimeters;
  PlotRotation m_rotation = k0degrees;
  bool m_printLineweights = true;
  bool m_showPlotStyles = false;
  bool m_scaleLineweights = false;
  bool m_modelType = false;
};

typedef OdSmartPtr<OdDbPlotSettings> OdDbPlotSettingsPtr;
