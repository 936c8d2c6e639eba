/*
 * Collects label and value rows in an HTML buffer and writes it to the user IO page by page. The
 * print methods format a value and hand it to printRow or appendRow, which extend the buffer; the
 * line count is kept separately from the rows. CreateHtmlTable begins a page and CloseHtmlTable
 * ends it, while CheckCounter does both around the prompt once a page is full. Many print methods
 * only count their row, so their callers have to call CheckCounter between groups of rows.
 */
#include "commands/WyPrintInfoContext.h"

#include <QtCore/QCoreApplication>

#include "commands/WyCommandContext.h"
#include "commands/WyUserIO.h"
#include "core/WyResultCodes.h"
#include "core/WyUnitsFormatter.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "ge/GeExtents3d.h"
#include "gs/GsDefs.h"
#include "snap/WyInputPointManager.h"

namespace
{
// The value of a heading row, told apart by identity.
const QString sEmpty;

const QString kTableOpening = QStringLiteral("<table border=\"0\">");
const QString kTableClosing = QStringLiteral("</table>");
const int kDecimalUnits = 2;
const int kDrawingSetting = -1;

// Drawing text never becomes mark-up: labels and values are escaped.
QString HtmlRowConverter(const QString& label, const QString& value)
{
  // Compares addresses, not text: an empty value held in another object still gives an ordinary
  // two-column row. The value must therefore travel by reference from PrintString down to here; a
  // copy on the way would turn headings into rows with an empty value.
  if (&value == &sEmpty)
    return QStringLiteral("<tr><th colspan=2><u>") + label.toHtmlEscaped() + QStringLiteral("</u></th></tr>");
  return QStringLiteral("<tr><th align=\"right\">") + label.toHtmlEscaped() +
         QStringLiteral("</th><td style=\"padding-left: 12px;\">") + value.toHtmlEscaped() +
         QStringLiteral("</td></tr>");
}

CWyDocument* documentOf(CWyCommandContext* pContext)
{
  return pContext ? pContext->GetWyDocument() : nullptr;
}

CWyInputPointManager* inputPointManagerOf(CWyCommandContext* pContext)
{
  CWyDocument* pDocument = documentOf(pContext);
  return pDocument ? pDocument->GetInputPointManager() : nullptr;
}
} // namespace

CWyPrintInfoContext::CWyPrintInfoContext(CWyCommandContext* pCommandContext) : m_pCommandContext(pCommandContext)
{
  if (CWyDocument* pDocument = documentOf(pCommandContext))
    m_pUserIO = pDocument->GetUserIO();
  // Fixed at construction, while the matrix is fetched again for each transformed value. A working
  // plane changed later shows in the coordinates but not in this flag.
  m_bPrintInUCS = GetWorldToWorkingPlaneMatrix() != OdGeMatrix3d::kIdentity;
}

CWyPrintInfoContext::~CWyPrintInfoContext() = default;

void CWyPrintInfoContext::CreateHtmlTable()
{
  m_lineCounter = 0;
  // The assignment discards rows not yet written, so an open page has to be closed first if it is
  // to be kept.
  m_buffer = kTableOpening;
}

void CWyPrintInfoContext::CloseHtmlTable()
{
  // writePage empties the buffer, so a second close fails this test and writes nothing. Rows added
  // before CreateHtmlTable fail it too, because the buffer then starts with a row.
  if (!m_pUserIO || !m_buffer.startsWith(kTableOpening, Qt::CaseSensitive))
    return;
  m_buffer += kTableClosing;
  writePage();
}

// Every page is written once: the buffer is emptied after the write.
void CWyPrintInfoContext::writePage()
{
  // Needs a user IO; CloseHtmlTable has tested for it before calling.
  m_pUserIO->Write(CWyString(m_buffer));
  m_pUserIO->Write(CWyString());
  m_buffer.clear();
}

bool CWyPrintInfoContext::CheckCounter()
{
  if (m_bEscape)
    return false;
  // At 30 counted lines printing simply goes on; at 31 the page is written and the question asked.
  // Without a user IO the answer is also true, so a caller's loop runs to its end although no row
  // is taken.
  if (!m_pUserIO || m_lineCounter < kPageLines)
    return true;
  CloseHtmlTable();
  const CWyString prompt =
    m_pUserIO->MakePrompt(CWyString(QCoreApplication::translate("CWyPrintInfoContext", "Press ENTER to continue")));
  CWyString answer;
  const int result = m_pUserIO->GetStringInput(0, prompt, CWyString(), answer, 0, 0);
  // An empty answer is a plain ENTER. After a stop no new table is begun, so the buffer stays
  // empty and a final CloseHtmlTable has nothing to write.
  if (result == WyResult::kCancelled || !answer.isEmpty())
  {
    m_bEscape = true;
    return false;
  }
  CreateHtmlTable();
  return true;
}

bool CWyPrintInfoContext::SetPromptWidth(int width)
{
  if (width <= 0)
    return false;
  m_promptWidth = width;
  ++m_lineCounter;
  return true;
}

OdGeMatrix3d CWyPrintInfoContext::GetWorldToWorkingPlaneMatrix() const
{
  const CWyInputPointManager* pManager = inputPointManagerOf(m_pCommandContext);
  return pManager ? pManager->WorldToWorkingPlaneMatrix() : OdGeMatrix3d::kIdentity;
}

// Once the reader has stopped the report nothing more is taken, so that no
// page is written or asked about twice.
bool CWyPrintInfoContext::isPrinting() const
{
  return m_pUserIO && !m_bEscape;
}

void CWyPrintInfoContext::appendRow(const QString& label, const QString& value)
{
  m_buffer += HtmlRowConverter(label, value);
}

// The row is counted before the check, so the one that brings the count to 31 still belongs to the
// page being closed. With check false the page can grow past 31 lines until CheckCounter is next
// called.
void CWyPrintInfoContext::printRow(const CWyString& label, const QString& value, bool check)
{
  if (!isPrinting())
    return;
  appendRow(label, value);
  ++m_lineCounter;
  if (check)
    CheckCounter();
}

// Without one, values come out empty; their rows are still printed.
const CWyUnitsFormatter* CWyPrintInfoContext::formatter() const
{
  return m_pUserIO ? m_pUserIO->GetUnitsFormatter() : nullptr;
}

QString CWyPrintInfoContext::length(double value) const
{
  const CWyUnitsFormatter* pFormatter = formatter();
  CWyString text;
  if (pFormatter)
    (void)pFormatter->RealToString(text, value, kDrawingSetting, kDrawingSetting, kDrawingSetting);
  return text;
}

// Uses decimal units whatever linear units the drawing has, whereas length leaves the unit type to
// the drawing. Disk space asks for a precision of 1; scales and areas pass kDrawingSetting
// instead.
QString CWyPrintInfoContext::decimal(double value, int prec) const
{
  const CWyUnitsFormatter* pFormatter = formatter();
  CWyString text;
  if (pFormatter)
    (void)pFormatter->RealToString(text, value, kDecimalUnits, prec, kDrawingSetting);
  return text;
}

QString CWyPrintInfoContext::coordinates(const OdGePoint3d& point) const
{
  // The arg call with several strings fills the markers in one pass, so a percent sign inside a
  // formatted number cannot be mistaken for a later marker.
  return QStringLiteral("X=%1 Y=%2 Z=%3").arg(length(point.x), length(point.y), length(point.z));
}

QString CWyPrintInfoContext::coordinates(const OdGePoint2d& point) const
{
  return QStringLiteral("X=%1 Y=%2").arg(length(point.x), length(point.y));
}

void CWyPrintInfoContext::PrintString(const CWyString& label)
{
  printRow(label, sEmpty, true);
}

void CWyPrintInfoContext::PrintString(const CWyString& label, const CWyString& value)
{
  printRow(label, value, true);
}

void CWyPrintInfoContext::PrintBool(const CWyString& label, bool value)
{
  printRow(label, value ? QStringLiteral("on") : QStringLiteral("off"), true);
}

void CWyPrintInfoContext::PrintDiskSpace(const CWyString& label, double megabytes)
{
  printRow(label, QStringLiteral("%1 Mbytes").arg(decimal(megabytes, 1)), true);
}

void CWyPrintInfoContext::PrintDist(const CWyString& label, double value)
{
  printRow(label, length(value), false);
}

void CWyPrintInfoContext::PrintWidth(const CWyString& label, double value)
{
  PrintDist(label, value);
}

void CWyPrintInfoContext::PrintScale(const CWyString& label, double value)
{
  printRow(label, decimal(value, kDrawingSetting), false);
}

void CWyPrintInfoContext::PrintAngle(const CWyString& label, double value)
{
  const CWyUnitsFormatter* pFormatter = formatter();
  CWyString text;
  if (pFormatter)
    (void)pFormatter->AngleToString(text, value, kDrawingSetting, kDrawingSetting, kDrawingSetting, false);
  printRow(label, text, false);
}

void CWyPrintInfoContext::PrintInt(const CWyString& label, int value)
{
  const CWyUnitsFormatter* pFormatter = formatter();
  CWyString text;
  if (pFormatter)
    (void)pFormatter->IntToString(text, value);
  printRow(label, text, false);
}

void CWyPrintInfoContext::PrintArea(const CWyString& label, double value)
{
  CWyDocument* pDocument = documentOf(m_pCommandContext);
  CWyDatabase* pDatabase = pDocument ? pDocument->GetDatabase() : nullptr;
  // Without a database decimal units are assumed, which leads to the plain PrintDist row below.
  const int lunits = pDatabase ? pDatabase->getLUNITS() : kDecimalUnits;
  // LUNITS 3 is engineering and 4 is architectural, where one drawing unit is an inch. A square
  // foot has 144 square inches, so a value of 288 is followed by 2 square ft.
  if (lunits == 3 || lunits == 4)
    printRow(label,
             QStringLiteral("%1 square in. (%2 square ft.)")
               .arg(decimal(value, kDrawingSetting), decimal(value / 144.0, kDrawingSetting)),
             false);
  else
    PrintDist(label, value);
}

void CWyPrintInfoContext::PrintPoint(const CWyString& label, const OdGePoint3d& point)
{
  // transformBy changes the object it is called on, hence the copy. Testing first avoids asking
  // for the matrix when the row would be dropped anyway.
  if (isPrinting())
    printRow(label, coordinates(OdGePoint3d(point).transformBy(GetWorldToWorkingPlaneMatrix())), false);
}

void CWyPrintInfoContext::PrintPoint(const CWyString& label, const OdGePoint2d& point)
{
  // Two-dimensional points are printed as given, without the working plane matrix; PrintRealXYZ
  // and PrintRealXY do the same with their raw values.
  printRow(label, coordinates(point), false);
}

void CWyPrintInfoContext::PrintPoint(const CWyString& label, const OdGsDCPoint& point)
{
  PrintPoint(label, OdGePoint2d(double(point.x), double(point.y)));
}

void CWyPrintInfoContext::PrintVector3D(const CWyString& label, OdGeVector3d& vector)
{
  if (!isPrinting())
    return;
  // Transforming a vector applies the rotation and scale of the matrix but not its translation, so
  // a shifted plane origin leaves a direction as it is. The result becomes a point below only to
  // share the coordinate text.
  const OdGeVector3d inPlane = OdGeVector3d(vector).transformBy(GetWorldToWorkingPlaneMatrix());
  printRow(label, coordinates(OdGePoint3d(inPlane.x, inPlane.y, inPlane.z)), false);
}

void CWyPrintInfoContext::PrintRealXYZ(const CWyString& label, double* pValues)
{
  // The caller must supply at least three doubles here, and two for PrintRealXY; neither the
  // pointer nor the length is checked.
  printRow(label, coordinates(OdGePoint3d(pValues[0], pValues[1], pValues[2])), false);
}

void CWyPrintInfoContext::PrintRealXY(const CWyString& label, double* pValues)
{
  printRow(label, coordinates(OdGePoint2d(pValues[0], pValues[1])), false);
}

void CWyPrintInfoContext::PrintMoment(const CWyString& label, double value, const OdGeVector3d& axis)
{
  if (!isPrinting())
    return;
  const OdGeVector3d inPlane = OdGeVector3d(axis).transformBy(GetWorldToWorkingPlaneMatrix());
  // The context, the source text and the note together form the key of the translation. Changing
  // one of them makes the lookup fall back to the English text.
  const QString text = QCoreApplication::translate("CWyCommandMassprop", "%1 along [%2,%3,%4]",
                                                   "Principal moments value <I,J,K>: <Value> along [X,Y,Z]")
                         .arg(length(value), length(inPlane.x), length(inPlane.y), length(inPlane.z));
  printRow(label, text, false);
}

void CWyPrintInfoContext::PrintMoment(const CWyString& label, double value, const OdGeVector2d& axis)
{
  if (!isPrinting())
    return;
  const QString text = QCoreApplication::translate("CWyCommandMassprop", "%1 along [%2,%3]",
                                                   "Principal moments value <I,J,K>: <Value> along [X,Y]")
                         .arg(length(value), length(axis.x), length(axis.y));
  printRow(label, text, false);
}

void CWyPrintInfoContext::PrintMomentProducts(const CWyString& label, const OdGePoint3d& products)
{
  if (!isPrinting())
    return;
  const OdGePoint3d inPlane = OdGePoint3d(products).transformBy(GetWorldToWorkingPlaneMatrix());
  appendRow(label, sEmpty);
  // The components carry the products in the order XY, YZ, ZX, so y holds YZ and z holds ZX.
  appendRow(QStringLiteral("XY"), length(inPlane.x));
  appendRow(QStringLiteral("YZ"), length(inPlane.y));
  appendRow(QStringLiteral("ZX"), length(inPlane.z));
  // appendRow does not count, so these four table rows take a single line of the page's 31.
  ++m_lineCounter;
}

void CWyPrintInfoContext::printBoxRows(const CWyString& label, const OdGePoint3d& minimum,
                                       const OdGePoint3d& maximum, int axes)
{
  static const char* const kAxisLabels[] = {"%1 X", "%1 Y", "%1 Z"};
  // The axis marker, a space and a letter, takes the other two characters: with the default width
  // of 25 the label is right-aligned in 23 and the whole text is 25 long. A longer label is not
  // cut.
  const int field = m_promptWidth - 2;
  for (int axis = 0; axis < axes; ++axis)
  {
    // Only the first row carries the label; the others get blanks of the same width.
    const QString padded = QString::fromLatin1(kAxisLabels[axis]).arg(axis == 0 ? QString(label) : QString(), field);
    appendRow(padded, QStringLiteral("%1 -- %2").arg(length(minimum[unsigned(axis)]), length(maximum[unsigned(axis)])));
    ++m_lineCounter;
  }
}

void CWyPrintInfoContext::PrintBoundingBox(const CWyString& label, OdGeExtents3d& extents)
{
  if (!isPrinting())
    return;
  const OdGeMatrix3d toPlane = GetWorldToWorkingPlaneMatrix();
  printBoxRows(label, OdGePoint3d(extents.minPoint()).transformBy(toPlane),
               OdGePoint3d(extents.maxPoint()).transformBy(toPlane), 3);
}

void CWyPrintInfoContext::PrintBoundingBox(const CWyString& label, OdGePoint2d& minimum, OdGePoint2d& maximum)
{
  if (!isPrinting())
    return;
  // The zero z only fills the point type; with two axes it is not printed.
  printBoxRows(label, OdGePoint3d(minimum.x, minimum.y, 0.0), OdGePoint3d(maximum.x, maximum.y, 0.0), 2);
}
