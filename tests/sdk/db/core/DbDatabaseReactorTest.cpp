// The reactors of a database: told of every property set on
// its objects and of every header variable set, in the order they were
// added.
#include <gtest/gtest.h>

#include <QtCore/QString>

#include <functional>
#include <string>
#include <vector>

#include "db/core/DbDatabaseReactor.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbLayerTableRecord.h"
#include "support/DbTestUtil.h"

using namespace DbTest;

namespace
{
// Counts the objects it is told of, and notes the header variables.
class Counting : public OdStaticRxObject<OdDbDatabaseReactor>
{
public:
  void objectModified(const OdDbDatabase* pDb, const OdDbObject* pObject) override
  {
    EXPECT_EQ(pDb, pObject->database());
    objects.push_back(pObject);
  }
  void headerSysVarWillChange(const OdDbDatabase*, const OdString& name) override { note("will " + text(name)); }
  void headerSysVarChanged(const OdDbDatabase*, const OdString& name) override { note("changed " + text(name)); }
  void headerSysVar_ELEVATION_WillChange(const OdDbDatabase*) override { note("will ELEVATION alone"); }
  void headerSysVar_ELEVATION_Changed(const OdDbDatabase*) override { note("changed ELEVATION alone"); }

  std::vector<const OdDbObject*> objects;
  // Shared by the reactors of a test, to show their order.
  std::vector<std::string>* pLog = nullptr;
  std::string label;

private:
  static std::string text(const OdString& s) { return QString::fromWCharArray(s.c_str(), s.getLength()).toStdString(); }
  void note(const std::string& what)
  {
    if (pLog)
      pLog->push_back(label + ": " + what);
  }
};

// Every property setter of an entity and of a table record tells the
// database's reactors once; a refused value and an object outside a
// database tell nobody; a removed reactor is told no more.
TEST(DbDatabaseReactor, PropertySettersTellObjectModified)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId dashed = addLinetype(*pDb, L"DASHED");
  const OdDbLinePtr pLine = OdDbLine::createObject();
  appendToModelSpace(pDb.get(), pLine);
  Counting reactor, second;
  pDb->addReactor(&reactor);
  pDb->addReactor(&reactor);
  pDb->addReactor(&second);
  struct Case
  {
    const char* name;
    std::function<void(OdDbEntity&)> set;
    std::size_t told;
  };
  const Case cases[] = {
    {"colour", [](OdDbEntity& e) { e.setColorIndex(3); }, 1},
    {"layer", [](OdDbEntity& e) { e.setLayer(e.database()->getLayerZeroId()); }, 1},
    {"layer by name", [](OdDbEntity& e) { e.setLayer(OdString(L"0")); }, 1},
    {"linetype", [&](OdDbEntity& e) { e.setLinetype(dashed); }, 1},
    {"refused linetype", [](OdDbEntity& e) { e.setLinetype(L"NOPE"); }, 0},
    {"lineweight", [](OdDbEntity& e) { e.setLineWeight(OdDb::kLnWt050); }, 1},
    {"refused lineweight", [](OdDbEntity& e) { e.setLineWeight(OdDb::LineWeight(7)); }, 0},
    {"linetype scale", [](OdDbEntity& e) { e.setLinetypeScale(3.0); }, 1},
    {"refused scale", [](OdDbEntity& e) { e.setLinetypeScale(-3.0); }, 0},
    {"visibility", [](OdDbEntity& e) { e.setVisibility(OdDb::kInvisible); }, 1},
    {"transparency", [](OdDbEntity& e) { e.setTransparency(OdCmTransparency(OdUInt8(9))); }, 1},
    {"plot style", [](OdDbEntity& e) { e.setPlotStyleName(OdDb::kPlotStyleNameByBlock); }, 1},
    {"refused plot style", [](OdDbEntity& e) { e.setPlotStyleName(L"NOPE"); }, 0},
  };
  for (const Case& c : cases)
  {
    reactor.objects.clear();
    second.objects.clear();
    c.set(*pLine);
    EXPECT_EQ(reactor.objects.size(), c.told) << c.name;
    EXPECT_EQ(second.objects.size(), c.told) << c.name;
    if (!reactor.objects.empty())
    {
      EXPECT_EQ(reactor.objects[0], pLine.get()) << c.name;
    }
  }
  reactor.objects.clear();
  const OdDbLayerTableRecordPtr pLayer = pDb->getLayerZeroId().safeOpenObject(OdDb::kForWrite);
  pLayer->setIsFrozen(true);
  OdDbLinetypeTableRecordPtr(dashed.safeOpenObject(OdDb::kForWrite))->setName(L"DASHED2");
  ASSERT_EQ(reactor.objects.size(), 2u);
  EXPECT_EQ(reactor.objects[0], pLayer.get());

  pDb->removeReactor(&reactor);
  reactor.objects.clear();
  second.objects.clear();
  pLine->setColorIndex(4);
  OdDbLine::createObject()->setColorIndex(5);
  EXPECT_TRUE(reactor.objects.empty());
  EXPECT_EQ(second.objects.size(), 1u);
  pDb->removeReactor(&second);
}

// The variable's own pair comes before the generic one, reactor by reactor;
// a refused value tells nobody, a variable without a pair of its own the
// generic pair alone.
TEST(DbDatabaseReactor, HeaderVariablesTellTheirOwnPairThenTheGenericOne)
{
  const OdDbDatabasePtr pDb = newDatabase();
  std::vector<std::string> log;
  Counting first, second;
  first.pLog = second.pLog = &log;
  first.label = "first";
  second.label = "second";
  pDb->addReactor(&first);
  pDb->addReactor(&second);
  pDb->setELEVATION(2.5);
  EXPECT_EQ(log, (std::vector<std::string>{"first: will ELEVATION alone", "first: will ELEVATION",
                                          "second: will ELEVATION alone", "second: will ELEVATION",
                                          "first: changed ELEVATION alone", "first: changed ELEVATION",
                                          "second: changed ELEVATION alone", "second: changed ELEVATION"}));
  log.clear();
  EXPECT_THROW(pDb->setLUNITS(9), OdError);
  EXPECT_TRUE(log.empty());
  pDb->removeReactor(&first);
  pDb->setLUNITS(4);
  EXPECT_EQ(log, (std::vector<std::string>{"second: will LUNITS", "second: changed LUNITS"}));
  pDb->removeReactor(&second);
}
} // namespace
