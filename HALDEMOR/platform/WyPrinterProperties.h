// The settings that the application's print panel hands to its printing
// code, kept for the whole process: nothing resets them between print runs.
// Used from the GUI thread only.
#pragma once
#include <memory>

#include <QtCore/QSize>
#include <QtCore/QString>

#include "HaldemorExport.h"

class QWidget;

class HALDEMOR_EXPORT CWyPrinterProperties
{
public:
  // Made on the first call and kept while the process lives; the first call
  // must not race another.
  static CWyPrinterProperties* instance();

  // The print panel's own widget.
  QWidget* widgetPaint();
  void setWidgetPaint(QWidget* widget);

  QString printerName() const;
  void setPrinterName(const QString& name);

  bool previewRendering();
  void setPreviewRendering(bool on);

  long copies();
  void setCopies(long copies);

  // Dots per inch.
  double DPI();
  void setDPI(double dpi);

  // Invalid (-1 by -1) until set.
  QSize paperSize();
  void setPaperSize(const QSize& size);

private:
  CWyPrinterProperties();

  static CWyPrinterProperties* m_instance;

  QWidget* m_pWidgetPaint = nullptr;
  QString m_printerName;
  bool m_bPreviewRendering = true;
  double m_dDPI = 0;
  long m_nCopies = 0;
  std::unique_ptr<QSize> m_pPaperSize;
};
