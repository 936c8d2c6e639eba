// The report channel: row mark-up, pages of 31 lines with their pause, the
// stop, the value formats and the working plane.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "PrintInfoFixture.h"
#include "ge/GeExtents3d.h"
#include "ge/GePlane.h"
#include "gs/GsDefs.h"

namespace
{
const QString kOpen = QStringLiteral("<table border=\"0\">");
const QString kClose = QStringLiteral("</table>");

QString valueRow(const QString& label, const QString& value)
{
  return "<tr><th align=\"right\">" + label + "</th><td style=\"padding-left: 12px;\">" + value + "</td></tr>";
}

QString headingRow(const QString& label)
{
  return "<tr><th colspan=2><u>" + label + "</u></th></tr>";
}

class PrintInfoContextTest : public ::testing::Test, public PrintInfoFixture
{
protected:
  // The one page the report wrote when its table closed.
  QString closedPage(CWyPrintInfoContext& context)
  {
    context.CloseHtmlTable();
    EXPECT_EQ(userIO.writes.size(), 2u);
    if (userIO.writes.size() != 2)
      return QString();
    EXPECT_TRUE(userIO.writes[1].isEmpty()) << "a blank line after the table";
    return userIO.writes[0];
  }
  // The page of one print operation.
  QString pageOf(const std::function<void(CWyPrintInfoContext&)>& print)
  {
    userIO.writes.clear();
    CWyPrintInfoContext context(&commandContext);
    context.CreateHtmlTable();
    print(context);
    return closedPage(context);
  }
  QString valueOf(const std::function<void(CWyPrintInfoContext&)>& print)
  {
    const QString page = pageOf(print);
    const int start = page.indexOf(QStringLiteral("12px;\">")) + 7;
    return page.mid(start, page.indexOf(QStringLiteral("</td>"), start) - start);
  }
};
} // namespace

TEST_F(PrintInfoContextTest, RowMarkup)
{
  EXPECT_EQ(pageOf([](CWyPrintInfoContext& c) { c.PrintString(L"Title"); }), kOpen + headingRow("Title") + kClose);
  EXPECT_EQ(pageOf([](CWyPrintInfoContext& c) { c.PrintString(L"Title", CWyString()); }),
            kOpen + valueRow("Title", "") + kClose)
    << "an ordinary empty value is a value row";
  EXPECT_EQ(pageOf([](CWyPrintInfoContext& c) { c.PrintString(CWyString(), CWyString()); }),
            kOpen + valueRow("", "") + kClose)
    << "an empty name";
  EXPECT_EQ(pageOf([](CWyPrintInfoContext& c) { c.PrintBool(L"Grid", true), c.PrintBool(L"Snap", false); }),
            kOpen + valueRow("Grid", "on") + valueRow("Snap", "off") + kClose);
}

TEST_F(PrintInfoContextTest, DrawingTextNeverBecomesMarkup)
{
  struct Case
  {
    const wchar_t* label;
    const wchar_t* value;
    QString label_html;
    QString value_html;
  };
  const std::vector<Case> cases = {
    {L"Text", L"<> mm", "Text", "&lt;&gt; mm"},
    {L"a<b", L"x & y", "a&lt;b", "x &amp; y"},
    {L"Layer", L"&lt;", "Layer", "&amp;lt;"},
    {L"Link", L"<a href=\"file:///etc/passwd\">x</a>", "Link",
     "&lt;a href=&quot;file:///etc/passwd&quot;&gt;x&lt;/a&gt;"},
    {L"<img src=\"c:/x.png\">", L"", "&lt;img src=&quot;c:/x.png&quot;&gt;", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pageOf([&](CWyPrintInfoContext& ctx) { ctx.PrintString(c.label, c.value); }),
              kOpen + valueRow(c.label_html, c.value_html) + kClose)
      << QString::fromWCharArray(c.label).toStdString();
  EXPECT_EQ(pageOf([](CWyPrintInfoContext& c) { c.PrintString(L"<b>LINE</b>"); }),
            kOpen + headingRow("&lt;b&gt;LINE&lt;/b&gt;") + kClose);
}

TEST_F(PrintInfoContextTest, ThirtyOneCheckedRowsMakeAPageAndEnterStartsTheNext)
{
  CWyPrintInfoContext context(&commandContext);
  context.CreateHtmlTable();
  for (int i = 0; i < 31; ++i)
    context.PrintString(L"row", CWyString(QString::number(i)));
  ASSERT_EQ(userIO.writes.size(), 2u);
  EXPECT_EQ(rowCount(userIO.writes[0]), 31);
  EXPECT_TRUE(QString(userIO.writes[0]).startsWith(kOpen));
  EXPECT_TRUE(QString(userIO.writes[0]).endsWith(kClose));
  EXPECT_TRUE(userIO.writes[1].isEmpty());
  ASSERT_EQ(userIO.m_prompts.size(), 1u);
  EXPECT_EQ(QString(userIO.m_prompts[0]), QString("Press ENTER to continue: "));
  EXPECT_EQ(context.GetLineCounter(), 0) << "ENTER starts a new page";
  context.PrintString(L"row", L"31");
  context.CloseHtmlTable();
  ASSERT_EQ(userIO.writes.size(), 4u);
  EXPECT_EQ(QString(userIO.writes[2]), kOpen + valueRow("row", "31") + kClose);
  context.CloseHtmlTable();
  EXPECT_EQ(userIO.writes.size(), 4u) << "a page is written once";
}

TEST_F(PrintInfoContextTest, CountingRowsWaitForTheNextCheckedRow)
{
  CWyPrintInfoContext context(&commandContext);
  context.CreateHtmlTable();
  for (int i = 0; i < 31; ++i)
    context.PrintDist(L"d", 1.0);
  EXPECT_TRUE(userIO.writes.empty());
  EXPECT_EQ(context.GetLineCounter(), 31);
  context.PrintBool(L"b", true);
  ASSERT_EQ(userIO.writes.size(), 2u);
  EXPECT_EQ(rowCount(userIO.writes[0]), 32);
  EXPECT_EQ(userIO.m_prompts.size(), 1u);
}

TEST_F(PrintInfoContextTest, AStopAtThePauseEndsTheReport)
{
  struct Case
  {
    const char* name;
    RecordingUserIO::Answer answer;
  };
  for (const Case& c : {Case{"text", {WyResult::kOk, L"x"}}, Case{"cancel", {WyResult::kCancelled, L""}},
                        Case{"blank text", {WyResult::kOk, L" "}}})
  {
    userIO.writes.clear();
    userIO.m_prompts.clear();
    userIO.answers = {c.answer};
    CWyPrintInfoContext context(&commandContext);
    context.CreateHtmlTable();
    for (int i = 0; i < 31; ++i)
      context.PrintString(L"row", L"v");
    EXPECT_TRUE(context.EscapePrinting()) << c.name;
    EXPECT_EQ(context.GetLineCounter(), 31) << c.name;
    // Once stopped, nothing more is printed, written or asked.
    for (int i = 0; i < 40; ++i)
      context.PrintString(L"more", L"v");
    context.PrintDist(L"more", 1.0);
    OdGeExtents3d box(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1));
    context.PrintBoundingBox(L"more", box);
    EXPECT_FALSE(context.CheckCounter()) << c.name;
    context.CloseHtmlTable();
    EXPECT_EQ(userIO.writes.size(), 2u) << c.name << ": only the page before the stop";
    EXPECT_EQ(userIO.m_prompts.size(), 1u) << c.name;
    EXPECT_EQ(context.GetLineCounter(), 31) << c.name;
    EXPECT_TRUE(context.EscapePrinting()) << c.name;
  }
}

TEST_F(PrintInfoContextTest, PromptWidthAndCounters)
{
  CWyPrintInfoContext context(&commandContext);
  EXPECT_EQ(context.GetPromptWidth(), 25);
  struct Case
  {
    int width;
    bool taken;
    int widthAfter;
    int counterAfter;
  };
  for (const Case& c : {Case{30, true, 30, 1}, Case{0, false, 30, 1}, Case{-4, false, 30, 1}, Case{1, true, 1, 2}})
  {
    EXPECT_EQ(context.SetPromptWidth(c.width), c.taken) << c.width;
    EXPECT_EQ(context.GetPromptWidth(), c.widthAfter) << c.width;
    EXPECT_EQ(context.GetLineCounter(), c.counterAfter) << c.width;
  }
  context.IncreaseLineCounter();
  EXPECT_EQ(context.GetLineCounter(), 3);
  context.ResetLineCounter();
  EXPECT_EQ(context.GetLineCounter(), 0);
  EXPECT_EQ(context.GetUserIO(), &userIO);
}

TEST_F(PrintInfoContextTest, BoundingBoxLabelsArePaddedLikeQStringArg)
{
  // QString::arg(text, width): a positive width right-aligns in blanks, a
  // negative one left-aligns, a text longer than the field stays whole.
  const auto padded = [](const std::string& text, int width) {
    const int pad = int(std::abs(width)) - int(text.size());
    if (pad <= 0)
      return QString::fromStdString(text);
    return width > 0 ? QString(pad, ' ') + QString::fromStdString(text)
                     : QString::fromStdString(text) + QString(pad, ' ');
  };
  struct Case
  {
    int promptWidth;
    std::string label;
  };
  const std::string longLabel(40, 'L');
  for (const Case& c : {Case{25, "Bounds"}, Case{25, longLabel}, Case{2, "Box"}, Case{1, "Box"}, Case{1, ""}})
  {
    const int field = c.promptWidth - 2;
    userIO.writes.clear();
    CWyPrintInfoContext context(&commandContext);
    context.SetPromptWidth(c.promptWidth);
    context.CreateHtmlTable();
    OdGeExtents3d box(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6));
    context.PrintBoundingBox(CWyString(QString::fromStdString(c.label)), box);
    EXPECT_EQ(context.GetLineCounter(), 3);
    EXPECT_EQ(closedPage(context),
              kOpen + valueRow(padded(c.label, field) + " X", "1.0000 -- 4.0000") +
                valueRow(padded("", field) + " Y", "2.0000 -- 5.0000") +
                valueRow(padded("", field) + " Z", "3.0000 -- 6.0000") + kClose)
      << c.label << " in " << c.promptWidth;
  }
  const QString page = pageOf([](CWyPrintInfoContext& c) {
    OdGePoint2d minimum(-1, -2), maximum(7, 8);
    c.PrintBoundingBox(L"Flat", minimum, maximum);
  });
  EXPECT_EQ(page, kOpen + valueRow(padded("Flat", 23) + " X", "-1.0000 -- 7.0000") +
                    valueRow(padded("", 23) + " Y", "-2.0000 -- 8.0000") + kClose);
}

TEST_F(PrintInfoContextTest, AreasInEachUnitSystem)
{
  // Square inches and feet in engineering and architectural units; in the
  // others the length text, as a distance prints it.
  for (const int lunits : {1, 2, 3, 4, 5})
  {
    pDb->setLUNITS(OdInt16(lunits));
    const QString area = valueOf([](CWyPrintInfoContext& ctx) { ctx.PrintArea(L"Area", 288.0); });
    if (lunits == 3 || lunits == 4)
      EXPECT_EQ(area, "288.0000 square in. (2.0000 square ft.)") << lunits;
    else
      EXPECT_EQ(area, valueOf([](CWyPrintInfoContext& ctx) { ctx.PrintDist(L"Area", 288.0); })) << lunits;
  }
  pDb->setLUNITS(2);
  EXPECT_EQ(valueOf([](CWyPrintInfoContext& ctx) { ctx.PrintArea(L"Area", 288.0); }), "288.0000");
}

TEST_F(PrintInfoContextTest, ValueFormats)
{
  pDb->setLUPREC(2);
  struct Case
  {
    const char* name;
    std::function<void(CWyPrintInfoContext&)> print;
    QString value;
  };
  double xyz[] = {1.5, -2.25, 3};
  const std::vector<Case> cases = {
    {"distance", [](CWyPrintInfoContext& c) { c.PrintDist(L"v", 2.0 / 3.0); }, "0.67"},
    {"width", [](CWyPrintInfoContext& c) { c.PrintWidth(L"v", 10.0); }, "10.00"},
    {"scale", [](CWyPrintInfoContext& c) { c.PrintScale(L"v", 0.5); }, "0.50"},
    {"disk space", [](CWyPrintInfoContext& c) { c.PrintDiskSpace(L"v", 12.345); }, "12.3 Mbytes"},
    {"integer", [](CWyPrintInfoContext& c) { c.PrintInt(L"v", -42); }, "-42"},
    {"2D point", [](CWyPrintInfoContext& c) { c.PrintPoint(L"v", OdGePoint2d(1, 2)); }, "X=1.00 Y=2.00"},
    {"device point", [](CWyPrintInfoContext& c) { c.PrintPoint(L"v", OdGsDCPoint(3, -4)); }, "X=3.00 Y=-4.00"},
    {"three reals", [&](CWyPrintInfoContext& c) { c.PrintRealXYZ(L"v", xyz); }, "X=1.50 Y=-2.25 Z=3.00"},
    {"two reals", [&](CWyPrintInfoContext& c) { c.PrintRealXY(L"v", xyz); }, "X=1.50 Y=-2.25"},
    {"moment in 2D", [](CWyPrintInfoContext& c) { c.PrintMoment(L"v", 9.0, OdGeVector2d(0, 1)); },
     "9.00 along [0.00,1.00]"},
    {"a huge value", [](CWyPrintInfoContext& c) { c.PrintDist(L"v", 1e300); }, QString()},
  };
  for (const Case& c : cases)
  {
    if (c.value.isNull())
    {
      const QString page = pageOf(c.print);
      EXPECT_EQ(rowCount(page), 1) << c.name << ": still one row";
      continue;
    }
    EXPECT_EQ(valueOf(c.print), c.value) << c.name;
  }
  const QString nanPage = pageOf([](CWyPrintInfoContext& c) {
    c.PrintDist(L"v", std::numeric_limits<double>::quiet_NaN());
    c.PrintPoint(L"p", OdGePoint3d(std::numeric_limits<double>::quiet_NaN(), 0, 0));
  });
  EXPECT_EQ(rowCount(nanPage), 2) << "not-a-number values still make their rows";
  const CWyString longName(QString(10000, 'n'));
  const QString longPage = pageOf([&](CWyPrintInfoContext& c) { c.PrintString(longName, longName); });
  EXPECT_EQ(rowCount(longPage), 1);
  EXPECT_EQ(longPage.size(), (kOpen + valueRow(longName, longName) + kClose).size());
}

TEST_F(PrintInfoContextTest, AngleInTheDrawingsUnits)
{
  pDb->setAUNITS(0);
  pDb->setAUPREC(1);
  pDb->setANGBASE(M_PI / 2);
  EXPECT_EQ(valueOf([](CWyPrintInfoContext& c) { c.PrintAngle(L"a", M_PI); }), "90.0") << "from the base angle";
}

TEST_F(PrintInfoContextTest, MomentProductsAreFourRowsAndOneLine)
{
  pDb->setLUPREC(1);
  userIO.writes.clear();
  CWyPrintInfoContext context(&commandContext);
  context.CreateHtmlTable();
  context.PrintMomentProducts(L"Products", OdGePoint3d(1, 2, 3));
  EXPECT_EQ(context.GetLineCounter(), 1);
  EXPECT_EQ(closedPage(context), kOpen + headingRow("Products") + valueRow("XY", "1.0") + valueRow("YZ", "2.0") +
                                   valueRow("ZX", "3.0") + kClose);
}

TEST_F(PrintInfoContextTest, PointsVectorsAndMomentsInTheWorkingPlane)
{
  pDb->setLUPREC(1);
  {
    CWyPrintInfoContext world(&commandContext);
    EXPECT_FALSE(world.IsPrintInUCS());
  }
  // A plane through (1, 2, 3) facing +z: its frame is the world's, moved.
  inputPoints.m_workingPlane = OdGePlane(OdGePoint3d(1, 2, 3), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);
  struct Case
  {
    const char* name;
    std::function<void(CWyPrintInfoContext&)> print;
    QString value;
  };
  OdGeVector3d vector(1, 1, 0);
  const std::vector<Case> cases = {
    {"point", [](CWyPrintInfoContext& c) { c.PrintPoint(L"v", OdGePoint3d(0, 0, 0)); }, "X=-1.0 Y=-2.0 Z=-3.0"},
    {"vector, direction only", [&](CWyPrintInfoContext& c) { c.PrintVector3D(L"v", vector); },
     "X=1.0 Y=1.0 Z=0.0"},
    {"moment axis", [](CWyPrintInfoContext& c) { c.PrintMoment(L"v", 2.0, OdGeVector3d(0, 0, 1)); },
     "2.0 along [0.0,0.0,1.0]"},
    {"moment products like a point", [](CWyPrintInfoContext& c) { c.PrintMomentProducts(L"v", OdGePoint3d()); },
     "-1.0"},
    {"box corners", [](CWyPrintInfoContext& c) {
       OdGeExtents3d box(OdGePoint3d(1, 2, 3), OdGePoint3d(2, 4, 6));
       c.PrintBoundingBox(L"v", box);
     },
     "0.0 -- 1.0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(valueOf(c.print), c.value) << c.name;
  EXPECT_EQ(vector, OdGeVector3d(1, 1, 0)) << "the caller's vector is not changed";
  CWyPrintInfoContext moved(&commandContext);
  EXPECT_TRUE(moved.IsPrintInUCS());
  EXPECT_EQ(moved.GetWorldToWorkingPlaneMatrix().translation(), OdGeVector3d(-1, -2, -3));
}

TEST_F(PrintInfoContextTest, WithoutAUserIONothingIsPrinted)
{
  document.m_pUserIO = nullptr;
  CWyPrintInfoContext context(&commandContext);
  EXPECT_EQ(context.GetUserIO(), nullptr);
  context.CreateHtmlTable();
  for (int i = 0; i < 40; ++i)
    context.PrintString(L"row", L"v");
  context.PrintDist(L"d", 1.0);
  OdGePoint2d a, b;
  context.PrintBoundingBox(L"b", a, b);
  context.PrintMomentProducts(L"m", OdGePoint3d());
  EXPECT_EQ(context.GetLineCounter(), 0);
  EXPECT_TRUE(context.CheckCounter());
  context.CloseHtmlTable();
  EXPECT_TRUE(userIO.writes.empty());

  CWyPrintInfoContext noDocument(nullptr);
  EXPECT_EQ(noDocument.GetUserIO(), nullptr);
  EXPECT_FALSE(noDocument.IsPrintInUCS());
}

TEST_F(PrintInfoContextTest, RowsBeforeTheTableAreNeverWritten)
{
  CWyPrintInfoContext context(&commandContext);
  context.PrintString(L"early", L"v");
  context.CloseHtmlTable();
  EXPECT_TRUE(userIO.writes.empty());
  context.CreateHtmlTable();
  context.PrintString(L"late", L"v");
  EXPECT_EQ(closedPage(context), kOpen + valueRow("late", "v") + kClose);
}
