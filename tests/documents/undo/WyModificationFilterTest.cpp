// The chain of modification filters.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "db/entities/DbLine.h"
#include "documents/undo/WyModificationFilterManager.h"
#include "support/DbTestUtil.h"

namespace
{
typedef OdArray<OdDbObjectId> Ids;

// A filter that does what the test tells it and remembers what it saw.
class Filter : public CWyDbModificationFilter
{
public:
  // The rule is called once for each FilterObjects call, and its answer is passed on unchanged.
  explicit Filter(std::function<Ids(const Ids&)> rule) : m_rule(std::move(rule)) {}
  Ids FilterObjects(const Ids& ids) override
  {
    // Only the latest input is kept, while m_calls adds up over the whole test.
    m_seen = ids;
    ++m_calls;
    return m_rule(ids);
  }
  Ids m_seen;
  int m_calls = 0;

private:
  std::function<Ids(const Ids&)> m_rule;
};

// Copies the ids into a standard vector, so that two lists are compared by order and content and
// not by buffer.
std::vector<OdDbObjectId> idsOf(const Ids& ids)
{
  return std::vector<OdDbObjectId>(ids.begin(), ids.end());
}

// Ids of four lines of a drawing that lives as long as the fixture.
class WyModificationFilters : public testing::Test
{
protected:
  WyModificationFilters()
  {
    for (OdDbObjectId& id : m_lines)
      id = DbTest::appendToModelSpace(m_pDb.get(), OdDbLine::createObject());
  }
  void TearDown() override
  {
    // The manager outlives the fixture and holds the filters by address, so they must be taken out
    // before these members are destroyed. Removing one that was never added does no harm, so all
    // three can be listed for every test.
    for (Filter* f : {&m_dropFirst, &m_dropLast, &m_replace})
      manager()->RemoveFilter(f);
  }
  static CWyModificationFilterManager* manager() { return CWyModificationFilterManager::GetManager(); }
  Ids ids(std::initializer_list<int> which)
  {
    Ids result;
    for (int i : which)
      result.append(m_lines[i]);
    return result;
  }
  static Ids without(const Ids& ids, const OdDbObjectId& id)
  {
    Ids result;
    for (const OdDbObjectId& each : ids)
      if (each != id)
        result.append(each);
    return result;
  }

  OdDbDatabasePtr m_pDb = DbTest::newDatabase();
  OdDbObjectId m_lines[4];
  // The rules read m_lines when they are called, not when they are made, so it does not matter
  // that the ids are filled in later by the constructor body. m_dropLast drops index 2, the last
  // of {0, 1, 2}, and not the fourth line.
  Filter m_dropFirst{[this](const Ids& in) { return without(in, m_lines[0]); }};
  Filter m_dropLast{[this](const Ids& in) { return without(in, m_lines[2]); }};
  Filter m_replace{[this](const Ids&) { return ids({3, 3}); }};
};
} // namespace

TEST_F(WyModificationFilters, WithoutFiltersTheIdsComeBackShared)
{
  const Ids input = ids({0, 1, 2});
  const Ids output = manager()->FilterObjects(input);
  EXPECT_EQ(idsOf(output), idsOf(input));
  // Equal buffer addresses show that the array was handed through without copying its elements.
  EXPECT_EQ(output.getPtr(), input.getPtr());
}

TEST_F(WyModificationFilters, AFilterIsRegisteredOnceAndNullIsIgnored)
{
  manager()->AddFilter(nullptr);
  manager()->AddFilter(&m_dropFirst);
  // The second registration has no effect: the single run below calls the filter once.
  manager()->AddFilter(&m_dropFirst);
  EXPECT_EQ(idsOf(manager()->FilterObjects(ids({0, 1}))), idsOf(ids({1})));
  EXPECT_EQ(m_dropFirst.m_calls, 1);
  manager()->RemoveFilter(&m_dropFirst);
  // m_dropLast was never added, and removing it changes nothing.
  manager()->RemoveFilter(&m_dropLast);
  EXPECT_EQ(idsOf(manager()->FilterObjects(ids({0, 1}))), idsOf(ids({0, 1})));
  EXPECT_EQ(m_dropFirst.m_calls, 1);
}

TEST_F(WyModificationFilters, EachFilterWorksOnThePreviousResult)
{
  manager()->AddFilter(&m_dropFirst);
  manager()->AddFilter(&m_dropLast);
  // {0, 1, 2} becomes {1, 2} after the first filter and {1} after the second, so filters run in
  // the order they were added.
  EXPECT_EQ(idsOf(manager()->FilterObjects(ids({0, 1, 2}))), idsOf(ids({1})));
  EXPECT_EQ(idsOf(m_dropLast.m_seen), idsOf(ids({1, 2})));

  // A filter may answer other ids than it got; the next one sees those.
  manager()->RemoveFilter(&m_dropLast);
  manager()->AddFilter(&m_replace);
  manager()->AddFilter(&m_dropLast);
  EXPECT_EQ(idsOf(manager()->FilterObjects(ids({0, 1, 2}))), idsOf(ids({3, 3})));
  EXPECT_EQ(idsOf(m_dropLast.m_seen), idsOf(ids({3, 3})));
}
