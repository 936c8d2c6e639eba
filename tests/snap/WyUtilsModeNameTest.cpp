// The name the snap tip shows for a snap point: the mode's own name, a
// custom mode's tooltip, and the wrap for points on PDF and DGN underlays.
#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>

#include <gtest/gtest.h>

#include "db/entities/DbDgnReference.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPdfReference.h"
#include "snap/WyUtils.h"
#include "snap/WyCustomOsnap.h"
#include "support/DbTestUtil.h"

namespace
{
// A snap point with answers fixed by the test. The path is returned by reference to a member, so
// it is valid only as long as the point itself.
class SnapPoint : public CWyOsnapPoint
{
public:
  SnapPoint(OsnapMode mode, const wchar_t* name, OdDbObjectIdArray path = OdDbObjectIdArray())
      : m_mode(mode), m_name(name), m_path(std::move(path))
  {
  }
  OsnapMode GetOsnapMode() const override { return m_mode; }
  CWyString GetModeName() const override { return m_name; }
  const OdDbObjectIdArray& GetObjectIdPath(int which) const override
  {
    // Only the object under the point has a path here.
    return which == kObjectUnderPoint ? m_path : m_otherPath;
  }

  OsnapMode m_mode;
  CWyString m_name;
  OdDbObjectIdArray m_path;
  // Stays empty, so code that asked for a path other than the one under the point would see no
  // underlay and the wrap would be missing.
  OdDbObjectIdArray m_otherPath;
};

// A custom mode of which the tests vary only the local name and the tooltip. The global name is
// empty and there is no glyph.
class Mode : public CWyCustomOsnapMode
{
public:
  Mode(const wchar_t* localName, const wchar_t* toolTip) : m_localName(localName), m_toolTip(toolTip) {}
  CWyString GetLocalName() const override { return m_localName; }
  CWyString GetGlobalName() const override { return CWyString(); }
  OdRxClass* GetEntityOsnapClass() const override { return OdRxObject::desc(); }
  CWyGiGlyph* GetGlyph() const override { return nullptr; }
  CWyString GetToolTip() const override { return m_toolTip; }

  CWyString m_localName;
  CWyString m_toolTip;
};

std::string modeName(const CWyOsnapPoint& point, int& flag)
{
  CWyString name;
  // Neither 0 nor 1, so a call that leaves the flag unwritten fails the comparison instead of
  // passing by chance.
  flag = 7;
  CWyUtils::GetModeName(&point, name, flag);
  return name.utf8_str();
}

class WyUtilsModeName : public ::testing::Test
{
protected:
  // Runs before each test, so every test has its own database with one object of each kind.
  void SetUp() override
  {
    pDb = DbTest::newDatabase();
    pdf = DbTest::appendToModelSpace(pDb, OdDbPdfReference::createObject());
    dgn = DbTest::appendToModelSpace(pDb, OdDbDgnReference::createObject());
    line = DbTest::appendToModelSpace(pDb, OdDbLine::createObject());
  }

  // Ids are given from the outermost object to the innermost, and the last one decides about the
  // wrap.
  static OdDbObjectIdArray path(std::initializer_list<OdDbObjectId> ids)
  {
    OdDbObjectIdArray result;
    for (const OdDbObjectId& id : ids)
      result.append(id);
    return result;
  }

  OdDbDatabasePtr pDb;
  OdDbObjectId pdf;
  OdDbObjectId dgn;
  OdDbObjectId line;
};

// With a PDF underlay followed by a line the last id is the line, so the name stays bare and the
// flag is 0. In the opposite order the last id is the underlay, so the name is wrapped and the
// flag is 1. An empty path or a null id must give the bare name too.
TEST_F(WyUtilsModeName, TheInnermostObjectDecidesTheUnderlayWrap)
{
  struct Case
  {
    const char* what;
    OdDbObjectIdArray path;
    const char* name;
    int flag;
  };
  const Case cases[] = {
    {"on a PDF underlay", path({pdf}), "PDF Underlay: Endpoint", 1},
    {"on a DGN underlay", path({dgn}), "DGN Underlay: Endpoint", 1},
    {"on a line", path({line}), "Endpoint", 0},
    {"on a line in a PDF underlay's path", path({pdf, line}), "Endpoint", 0},
    {"on a PDF underlay inside a line's path", path({line, pdf}), "PDF Underlay: Endpoint", 1},
    {"without a path", path({}), "Endpoint", 0},
    {"on an object that cannot be opened", path({OdDbObjectId()}), "Endpoint", 0},
  };
  for (const Case& c : cases)
  {
    int flag = 0;
    EXPECT_EQ(modeName(SnapPoint(CWyOsnapPoint::kOsnapEnd, L"Endpoint", c.path), flag), c.name) << c.what;
    EXPECT_EQ(flag, c.flag) << c.what;
  }
}

// The lookup by local name ignores case, and the text shown is the registered one: "rim" finds the
// mode without a tooltip and gives "Rim". A name that is not registered is shown as the point
// gives it. On an underlay the tooltip is put in first and then wrapped.
TEST_F(WyUtilsModeName, CustomModesAreNamedByTheirTooltipElseTheirLocalName)
{
  Mode withTip(L"Apex", L"Apex of the cone");
  Mode withoutTip(L"Rim", L"");
  // The registry is shared and is handed the addresses of two local modes, so both have to be
  // removed before the test returns.
  CWyCustomOsnapManagerImpl& registry = *GetWyCustomOsnapManagerImpl();
  ASSERT_EQ(registry.addCustomOsnapMode(&withTip), eOk);
  ASSERT_EQ(registry.addCustomOsnapMode(&withoutTip), eOk);
  struct Case
  {
    CWyOsnapPoint::OsnapMode mode;
    const wchar_t* name;
    OdDbObjectIdArray path;
    const char* expected;
    int flag;
  };
  const Case cases[] = {
    {CWyOsnapPoint::kOsnapCustom, L"Apex", path({}), "Apex of the cone", 0},
    {CWyOsnapPoint::kOsnapCustom, L"apex", path({line}), "Apex of the cone", 0},
    {CWyOsnapPoint::kOsnapCustom, L"rim", path({}), "Rim", 0},
    {CWyOsnapPoint::kOsnapCustom, L"Unknown", path({}), "Unknown", 0},
    {CWyOsnapPoint::kOsnapCustom, L"Apex", path({pdf}), "PDF Underlay: Apex of the cone", 1},
    // Only the custom mode asks the registry.
    {CWyOsnapPoint::kOsnapNearest, L"Apex", path({}), "Apex", 0},
  };
  for (const Case& c : cases)
  {
    int flag = 0;
    const std::string what = CWyString(c.name).utf8_str();
    EXPECT_EQ(modeName(SnapPoint(c.mode, c.name, c.path), flag), c.expected) << what;
    EXPECT_EQ(flag, c.flag) << what;
  }
  // Expected rather than asserted, so that a failed first removal does not keep the second from
  // being tried.
  EXPECT_EQ(registry.removeCustomOsnapMode(&withTip), eOk);
  EXPECT_EQ(registry.removeCustomOsnapMode(&withoutTip), eOk);
}

// A translator that knows the underlay formats of the snap tip only.
class UnderlayTranslator : public QTranslator
{
public:
  // QTranslator calls itself empty when no translation file is loaded, and installTranslator then
  // returns false, which would stop the test below.
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char*, int) const override
  {
    // A null string tells Qt that this translator has no answer, so it goes on to the next one and
    // in the end to the source text.
    if (QLatin1String(context) != QLatin1String("CWyOsnapPointImpl"))
      return QString();
    if (QLatin1String(sourceText) == QLatin1String("PDF Underlay: %1"))
      return QStringLiteral("Calque PDF : %1");
    if (QLatin1String(sourceText) == QLatin1String("DGN Underlay: %1"))
      return QStringLiteral("Calque DGN : %1");
    return QString();
  }
};

TEST_F(WyUtilsModeName, TheWrapIsTranslated)
{
  UnderlayTranslator translator;
  // An installed translator serves the whole application, so it is removed at the end, or later
  // tests would get the translated wrap.
  ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
  int flag = 0;
  // Only the format is translated. The mode's name takes the place of %1 as the point gives it, so
  // "Midpoint" stays.
  EXPECT_EQ(modeName(SnapPoint(CWyOsnapPoint::kOsnapMid, L"Midpoint", path({pdf})), flag), "Calque PDF : Midpoint");
  EXPECT_EQ(modeName(SnapPoint(CWyOsnapPoint::kOsnapMid, L"Midpoint", path({dgn})), flag), "Calque DGN : Midpoint");
  EXPECT_EQ(flag, 1);
  QCoreApplication::removeTranslator(&translator);
}
} // namespace
