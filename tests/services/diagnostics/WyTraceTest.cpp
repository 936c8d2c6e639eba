// CWyTrace: the message, its context and the activation switch.
#include "services/diagnostics/WyAssert.h"
#include "services/diagnostics/WyTrace.h"
#include "support/MessageCapture.h"

namespace
{
// The custom assertion switch outlives a test, so it is turned off after each one. The test of the
// silent state depends on finding it off.
class WyTraceTest : public ::testing::Test
{
protected:
  void TearDown() override { UseCustomAssert(false); }
};

TEST_F(WyTraceTest, SilentUntilCustomAssertionsAreOn)
{
  MessageCapture capture;
  // The constructor takes the place and the call operator the message, once as narrow and once as
  // wide text.
  CWyTrace(L"f.cpp", 3)("x %d", 1);
  CWyTrace(L"f.cpp", 3)(L"x %d", 1);
  EXPECT_TRUE(capture.messages().empty());
  EXPECT_FALSE(IsCustomAssertUsed());
}

TEST_F(WyTraceTest, BothFormsGiveADebugMessageWithTheTracingPlace)
{
  UseCustomAssert(true);
  MessageCapture capture;
  CWyTrace(L"dir/f.cpp", 31)("%s=%d", "n", 4);
  CWyTrace(L"g.cpp", 0)(L"%ls: %.2f", L"\u00FCber", 0.5);
  ASSERT_EQ(capture.messages().size(), 2u);
  const CapturedMessage& narrow = capture.messages()[0];
  EXPECT_EQ(narrow.type, QtDebugMsg);
  EXPECT_EQ(narrow.text, QStringLiteral("n=4"));
  // The context's file field carries a line break and a label ahead of the path, so it is not a
  // bare file name.
  EXPECT_EQ(narrow.file, "\nFile: dir/f.cpp");
  EXPECT_EQ(narrow.line, 31);
  EXPECT_EQ(narrow.function, "");
  EXPECT_EQ(narrow.category, "");
  const CapturedMessage& wide = capture.messages()[1];
  // The literal is split because a hex escape takes in every hex digit after it, and the "b" of
  // "ber" would become part of \xBC.
  EXPECT_EQ(wide.text, QString::fromUtf8("\xC3\xBC" "ber: 0.50"));
  EXPECT_EQ(wide.file, "\nFile: g.cpp");
}

TEST_F(WyTraceTest, WithoutFileTheContextIsALineBreak)
{
  UseCustomAssert(true);
  MessageCapture capture;
  CWyTrace(nullptr, 12)("plain");
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0].file, "\n");
  EXPECT_EQ(capture.messages()[0].text, QStringLiteral("plain"));
}
} // namespace
