// How a layout is plotted: paper, margins, scale, rotation and the flags of
// the plot. Values are those a drawing file gave or a new layout's defaults;
// the plot-settings validator that changes them is not part of the
// SDK.
#pragma once
#include "SdkExport.h"
#include "db/core/DbObject.h"
#include "ge/GePoint2d.h"

class SDK_EXPORT OdDbPlotSettings : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbPlotSettings);

public:
  // A fixed type: files and callers may carry codes outside the three.
  enum PlotPaperUnits : int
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
  // Bits of the plot flags (DXF group 70 of AcDbPlotSettings).
  enum PlotFlags
  {
    kShowPlotStyles = 0x2,
    kUseStandardScale = 0x10,
    kScaleLineweights = 0x40,
    kPrintLineweights = 0x80,
    kModelType = 0x400
  };

  OdString getPlotSettingsName() const;
  OdString getCanonicalMediaName() const;
  bool useStandardScale() const;
  void getStdScale(double& scale) const;
  OdInt16 stdScaleType() const;
  void getCustomPrintScale(double& numerator, double& denominator) const;
  // In the paper units.
  void getPlotPaperMargins(double& left, double& bottom, double& right, double& top) const;
  void getPlotPaperSize(double& width, double& height) const;
  void getPlotOrigin(double& x, double& y) const;
  OdGePoint2d getPaperImageOrigin() const;
  PlotPaperUnits plotPaperUnits() const;
  PlotRotation plotRotation() const;
  bool showPlotStyles() const;
  bool scaleLineweights() const;
  bool printLineweights() const;
  // The settings of the model layout.
  bool modelType() const;
  OdInt16 plotFlags() const;
  void getPaperImageOrigin(OdGePoint2d& origin) const { origin = getPaperImageOrigin(); }

  // Set directly, without the SDK's validator.
  void setUseStandardScale(bool useStandard) { setFlag(kUseStandardScale, useStandard); }
  void setStdScale(double scale) { m_stdScale = scale; }
  void setCustomPrintScale(double numerator, double denominator);
  void setPlotPaperMargins(double left, double bottom, double right, double top);
  void setPlotPaperSize(double width, double height);
  void setPlotOrigin(double x, double y);
  void setPaperImageOrigin(const OdGePoint2d& origin);
  void setPlotPaperUnits(PlotPaperUnits units) { m_units = OdInt16(units); }
  void setPlotRotation(PlotRotation rotation) { m_rotation = OdInt16(rotation); }
  void setPrintLineweights(bool print) { setFlag(kPrintLineweights, print); }
  void setShowPlotStyles(bool show) { setFlag(kShowPlotStyles, show); }
  void setScaleLineweights(bool scale) { setFlag(kScaleLineweights, scale); }
  void setModelType(bool model) { setFlag(kModelType, model); }

protected:
  void setFlag(int flag, bool on);

private:
  // The DXF mappers (DbDxfLayoutMappers.cpp).
  friend struct OdDbDxfLayoutAccess;

  OdString m_name;
  OdString m_mediaName = L"A3";
  double m_margins[4] = {7.5, 20.0, 7.5, 20.0}; // left, bottom, right, top
  double m_paperSize[2] = {420.0, 297.0};
  double m_origin[2] = {0.0, 0.0};
  double m_customScale[2] = {1.0, 1.0};
  double m_stdScale = 1.0;
  double m_imageOrigin[2] = {0.0, 0.0};
  OdInt16 m_flags = 688;
  OdInt16 m_units = kMillimeters;
  OdInt16 m_rotation = k0degrees;
  OdInt16 m_stdScaleType = 16;
};

typedef OdSmartPtr<OdDbPlotSettings> OdDbPlotSettingsPtr;
