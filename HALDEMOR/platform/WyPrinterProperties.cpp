/*
 * Keeps one process-wide set of print settings behind instance(); each setter stores its value as
 * given, and the matching getter returns the last value set or the initial one.
 */
#include "platform/WyPrinterProperties.h"

CWyPrinterProperties* CWyPrinterProperties::m_instance = nullptr;

CWyPrinterProperties* CWyPrinterProperties::instance()
{
  if (!m_instance)
    m_instance = new CWyPrinterProperties;
  return m_instance;
}

// The size object has to exist from the start, since paperSize and setPaperSize dereference the
// pointer without testing it.
CWyPrinterProperties::CWyPrinterProperties() : m_pPaperSize(std::make_unique<QSize>()) {}

QWidget* CWyPrinterProperties::widgetPaint()
{
  return m_pWidgetPaint;
}

void CWyPrinterProperties::setWidgetPaint(QWidget* widget)
{
  m_pWidgetPaint = widget;
}

QString CWyPrinterProperties::printerName() const
{
  return m_printerName;
}

void CWyPrinterProperties::setPrinterName(const QString& name)
{
  m_printerName = name;
}

bool CWyPrinterProperties::previewRendering()
{
  return m_bPreviewRendering;
}

void CWyPrinterProperties::setPreviewRendering(bool on)
{
  m_bPreviewRendering = on;
}

long CWyPrinterProperties::copies()
{
  return m_nCopies;
}

void CWyPrinterProperties::setCopies(long copies)
{
  m_nCopies = copies;
}

double CWyPrinterProperties::DPI()
{
  return m_dDPI;
}

void CWyPrinterProperties::setDPI(double dpi)
{
  m_dDPI = dpi;
}

// Returns a copy, so changing the result leaves the stored size alone.
QSize CWyPrinterProperties::paperSize()
{
  return *m_pPaperSize;
}

void CWyPrinterProperties::setPaperSize(const QSize& size)
{
  *m_pPaperSize = size;
}
