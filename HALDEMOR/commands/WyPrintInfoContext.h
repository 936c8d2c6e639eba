// The output channel of the inquiry reports: labelled values formatted with
// the drawing's units become rows of an HTML table, a page of 31 lines at a
// time, written to the command line through the document's user IO. After
// each page the reader is asked to press ENTER; any other answer stops the
// report. Points, vectors, moments and boxes are printed in the working
// plane.
#pragma once
#include <QtCore/QString>

#include "HaldemorExport.h"
#include "core/WyString.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"

class CWyCommandContext;
class CWyUnitsFormatter;
class CWyUserIO;
class OdGeExtents3d;
struct OdGsDCPoint;

class HALDEMOR_EXPORT CWyPrintInfoContext
{
public:
  // The lines of one page.
  static const int kPageLines = 31;

  explicit CWyPrintInfoContext(CWyCommandContext* pCommandContext);
  ~CWyPrintInfoContext();
  CWyPrintInfoContext(const CWyPrintInfoContext&) = delete;
  CWyPrintInfoContext& operator=(const CWyPrintInfoContext&) = delete;

  // Starts a page: the counter at 0 and the buffer with the table opening.
  void CreateHtmlTable();
  // Closes and writes the page begun by CreateHtmlTable, then a blank line.
  void CloseHtmlTable();
  // True to go on; false once the reader has stopped the report.
  bool CheckCounter();
  bool EscapePrinting() const { return m_bEscape; }

  CWyUserIO* GetUserIO() { return m_pUserIO; }
  int GetPromptWidth() const { return m_promptWidth; }
  // A width above zero is kept and counts one line.
  bool SetPromptWidth(int width);
  int GetLineCounter() { return m_lineCounter; }
  void IncreaseLineCounter() { ++m_lineCounter; }
  void ResetLineCounter() { m_lineCounter = 0; }
  bool IsPrintInUCS() const { return m_bPrintInUCS; }
  // Asked anew of the document's input point manager on each call.
  OdGeMatrix3d GetWorldToWorkingPlaneMatrix() const;

  // A heading row.
  void PrintString(const CWyString& label);
  void PrintString(const CWyString& label, const CWyString& value);
  void PrintBool(const CWyString& label, bool value);
  // Megabytes, one decimal place.
  void PrintDiskSpace(const CWyString& label, double megabytes);
  void PrintDist(const CWyString& label, double value);
  void PrintWidth(const CWyString& label, double value);
  void PrintScale(const CWyString& label, double value);
  void PrintAngle(const CWyString& label, double value);
  void PrintInt(const CWyString& label, int value);
  // Square inches and square feet in engineering and architectural units.
  void PrintArea(const CWyString& label, double value);
  void PrintPoint(const CWyString& label, const OdGePoint3d& point);
  void PrintPoint(const CWyString& label, const OdGePoint2d& point);
  void PrintPoint(const CWyString& label, const OdGsDCPoint& point);
  void PrintVector3D(const CWyString& label, OdGeVector3d& vector);
  void PrintRealXYZ(const CWyString& label, double* pValues);
  void PrintRealXY(const CWyString& label, double* pValues);
  void PrintMoment(const CWyString& label, double value, const OdGeVector3d& axis);
  void PrintMoment(const CWyString& label, double value, const OdGeVector2d& axis);
  // A heading and the XY, YZ and ZX rows, counted as one line.
  void PrintMomentProducts(const CWyString& label, const OdGePoint3d& products);
  void PrintBoundingBox(const CWyString& label, OdGeExtents3d& extents);
  void PrintBoundingBox(const CWyString& label, OdGePoint2d& minimum, OdGePoint2d& maximum);

private:
  // Whether rows are taken: a user IO and a report not stopped.
  bool isPrinting() const;
  void appendRow(const QString& label, const QString& value);
  // One counted row; the page check follows when asked.
  void printRow(const CWyString& label, const QString& value, bool check);
  void writePage();
  const CWyUnitsFormatter* formatter() const;
  QString length(double value) const;
  QString decimal(double value, int prec) const;
  QString coordinates(const OdGePoint3d& point) const;
  QString coordinates(const OdGePoint2d& point) const;
  void printBoxRows(const CWyString& label, const OdGePoint3d& minimum, const OdGePoint3d& maximum, int axes);

  CWyCommandContext* m_pCommandContext;
  CWyUserIO* m_pUserIO = nullptr;
  int m_promptWidth = 25;
  int m_lineCounter = 0;
  bool m_bPrintInUCS = false;
  QString m_buffer;
  bool m_bEscape = false;
};
