/*
 * Checks how a chain of result buffers becomes text, in the plain and the Lisp form. A case builds
 * a ResBufChain, passes its first buffer to CWyUtilsCore::ConvertToString and compares the UTF-8
 * text, usually through the convert helper, which also checks the return code. Without a
 * formatter, points and angles get fixed decimals; with one, the variables of the database it is
 * bound to decide their form.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/WyResultCodes.h"
#include "core/WyString.h"
#include "core/WyUnitsFormatter.h"
#include "core/WyUtilsCore.h"
#include "db/filer/ResBuf.h"
#include "host/FakeDatabase.h"
#include "host/FakeUnitsFormatter.h"
#include "support/GeConstants.h"
#include "support/ResBufChain.h"

namespace
{
std::string convert(const ResBufChain& chain, const CWyUnitsFormatter* pFormatter = nullptr,
                    CWyUtilsCore::StringFormat format = CWyUtilsCore::kPlain, int expected = WyResult::kOk)
{
  CWyString out;
  // EXPECT reports a wrong code and still lets the text go back for the caller's own comparison;
  // ASSERT does not compile in a function that returns a value.
  EXPECT_EQ(CWyUtilsCore::ConvertToString(out, chain.m_pFirst, pFormatter, format), expected);
  return out.utf8_str();
}

TEST(WyUtilsConvert, ListsDotsAndParentheses)
{
  EXPECT_EQ(convert(ResBufChain()
                      .add(OdResBuf::kRtListBeg)
                      .integer(OdResBuf::kRtInt16, 1)
                      .integer(OdResBuf::kRtInt16, 2)
                      .add(OdResBuf::kRtListEnd)),
            "(1 2)");
  // A blank separates items, but none stands before or after an opening parenthesis, nor before a
  // closing one.
  EXPECT_EQ(convert(ResBufChain()
                      .string(OdResBuf::kRtString, L"a")
                      .add(OdResBuf::kRtListBeg)
                      .integer(OdResBuf::kRtInt16, 1)
                      .add(OdResBuf::kRtListEnd)),
            "a(1)");
  EXPECT_EQ(convert(ResBufChain()
                      .add(OdResBuf::kRtListBeg)
                      .integer(OdResBuf::kRtInt16, 1)
                      .add(OdResBuf::kRtDote)
                      .integer(OdResBuf::kRtInt16, 2)
                      .add(OdResBuf::kRtListEnd)),
            "(1 . 2)");
  // Four buffers give two words: kRtNone and kRtVoid add neither text nor a blank.
  EXPECT_EQ(convert(ResBufChain().add(OdResBuf::kRtNone).add(OdResBuf::kRtNil).add(OdResBuf::kRtVoid).add(OdResBuf::kRtT)),
            "nil T");
}

TEST(WyUtilsConvert, ScalarsInBothFormats)
{
  EXPECT_EQ(convert(ResBufChain().real(OdResBuf::kRtDouble, 1.5)), "1.5000");
  EXPECT_EQ(convert(ResBufChain().real(OdResBuf::kRtDouble, 1.5), nullptr, CWyUtilsCore::kLisp), "1.5");
  EXPECT_EQ(convert(ResBufChain().real(40, 2.25), nullptr, CWyUtilsCore::kLisp), "2.25");
  EXPECT_EQ(convert(ResBufChain().string(OdResBuf::kRtString, L"a\\b")), "a\\b");
  // The Lisp form adds quotes and doubles the one backslash, which makes four in the C++ literal.
  EXPECT_EQ(convert(ResBufChain().string(OdResBuf::kRtString, L"a\\b"), nullptr, CWyUtilsCore::kLisp), "\"a\\\\b\"");
  EXPECT_EQ(convert(ResBufChain().string(1, L"  lead").string(OdResBuf::kRtKeyword, L"kw")), "lead kw");
  // -70000 does not fit 16 bits, so code 90 has to be read as a 32-bit integer.
  EXPECT_EQ(convert(ResBufChain().integer(90, -70000).integer(280, -5).integer(70, 300)), "-70000 -5 300");
  ResBufChain flags;
  // add returns the chain, so m_pLast is the buffer just appended.
  flags.add(290).m_pLast->setBool(true);
  flags.add(290).m_pLast->setBool(false);
  EXPECT_EQ(convert(flags), "ON OFF");
  ResBufChain color;
  OdCmColor red;
  red.setColorIndex(1);
  color.add(OdResBuf::kRtColor).m_pLast->setColor(red);
  EXPECT_EQ(convert(color), "Red");
}

TEST(WyUtilsConvert, AnUnknownTypeStopsTheWalk)
{
  CWyString out;
  const ResBufChain chain = ResBufChain().integer(OdResBuf::kRtInt16, 4).point(10, OdGePoint3d(1, 2, 3)).integer(70, 5);
  EXPECT_EQ(CWyUtilsCore::ConvertToString(out, chain.m_pFirst, nullptr, CWyUtilsCore::kPlain), WyResult::kFailed);
  // The 4 converted before the failure stays in the output together with the blank ahead of it;
  // the 5 behind the point is not reached.
  EXPECT_EQ(out.utf8_str(), " 4");
}

TEST(WyUtilsConvert, PointsAndAnglesUseTheFormattersDrawing)
{
  const ResBufChain points = ResBufChain().point(OdResBuf::kRtPoint2d, OdGePoint3d(1, 2, 0)).point(OdResBuf::kRtPoint3d, OdGePoint3d(1, 2, 3));
  EXPECT_EQ(convert(points), "1.0000,2.0000 1.0000,2.0000,3.0000");
  const ResBufChain angles = ResBufChain().real(OdResBuf::kRtAngle, kPi).real(OdResBuf::kRtOrient, kPi);
  EXPECT_EQ(convert(angles), "180.0000 180.0000");

  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  pDb->setLUNITS(4);
  pDb->setLUPREC(1);
  pDb->setAUNITS(3);
  pDb->setAUPREC(2);
  // With the base at pi / 2, the angle pi prints as pi - pi / 2 = 1.57 and the orientation pi as
  // 3.14.
  pDb->setANGBASE(kPi / 2);
  CWyFakeUnitsFormatter formatter;
  formatter.SetWyDatabase(pDb.get());
  EXPECT_EQ(convert(points, &formatter), "1\",2\" 1\",2\",3\"");
  // Only the angle value is measured from ANGBASE.
  EXPECT_EQ(convert(angles, &formatter), "1.57r 3.14r");
  // The real keeps its fixed decimal form whatever the drawing says.
  EXPECT_EQ(convert(ResBufChain().real(OdResBuf::kRtDouble, 1.5), &formatter), "1.5000");

  CWyString out;
  // The raw pointer stays valid because the temporary chain lives until the full expression ends.
  EXPECT_EQ(formatter.ResBufToString(out, ResBufChain().string(OdResBuf::kRtString, L"x").m_pFirst.get()), WyResult::kOk);
  EXPECT_EQ(out.utf8_str(), "\"x\"");
}
} // namespace
