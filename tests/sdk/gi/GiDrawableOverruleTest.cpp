// Drawable overrules: registered per class, they apply to the
// objects of the class and of its derived classes while overruling is on and
// their isApplicable agrees; each hands on to the next and the last to the
// drawable's own drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "gi/GiBaseVectorizer.h"
#include "gi/GiDrawableOverrule.h"
#include "gi/GiRecordingDraw.h"

namespace
{
// Notes its name, adds a point marker primitive, then hands on.
class NamedOverrule : public OdGiDrawableOverrule
{
public:
  NamedOverrule(std::string name, std::vector<std::string>& log, bool applies = true)
    : m_name(std::move(name)), m_log(log), m_applies(applies)
  {
  }
  bool isApplicable(const OdRxObject*) const override { return m_applies; }
  bool worldDraw(const OdGiDrawable* pSubject, OdGiWorldDraw* pDraw) override
  {
    m_log.push_back(m_name);
    pDraw->geometry().circle(OdGePoint3d::kOrigin, 1.0, OdGeVector3d::kZAxis);
    return OdGiDrawableOverrule::worldDraw(pSubject, pDraw);
  }
  OdUInt32 setAttributes(const OdGiDrawable* pSubject, OdGiDrawableTraits* pTraits) override
  {
    m_log.push_back(m_name + " attributes");
    return OdGiDrawableOverrule::setAttributes(pSubject, pTraits);
  }

private:
  std::string m_name;
  std::vector<std::string>& m_log;
  bool m_applies;
};

// Overruling is process-wide: each test leaves it off and its classes clean.
class GiDrawableOverrule : public ::testing::Test
{
protected:
  void TearDown() override
  {
    for (auto& [pClass, pOverrule] : m_added)
      OdRxOverrule::removeOverrule(pClass, pOverrule);
    OdRxOverrule::setIsOverruling(false);
  }
  void add(OdRxClass* pClass, OdStaticRxObject<NamedOverrule>& overrule, bool atLast = false)
  {
    OdRxOverrule::addOverrule(pClass, &overrule, atLast);
    m_added.emplace_back(pClass, &overrule);
  }
  // The overrules that drew, then how many primitives there were in all.
  std::string drawn(const OdGiDrawable& drawable)
  {
    m_log.clear();
    OdGiRecordingWorldDraw draw;
    EXPECT_TRUE(OdGiDrawableOverrule::drawableWorldDraw(&drawable, &draw));
    std::string text;
    for (const std::string& name : m_log)
      text += name + " ";
    return text + std::to_string(draw.primitives().size());
  }

  std::vector<std::string> m_log;
  std::vector<std::pair<OdRxClass*, OdRxOverrule*>> m_added;
};

TEST_F(GiDrawableOverrule, ApplyByClassParentsOrderAndTheirOwnAnswer)
{
  OdStaticRxObject<NamedOverrule> onLine("line", m_log), onCurve("curve", m_log), first("first", m_log),
    refusing("refusing", m_log, false);
  add(OdDbLine::desc(), onLine);
  add(OdDbCurve::desc(), onCurve);
  add(OdDbLine::desc(), refusing);
  add(OdDbLine::desc(), first);
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setEndPoint(OdGePoint3d(1, 0, 0));
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(2.0);

  struct Case
  {
    const char* name;
    bool overruling;
    const OdGiDrawable* pDrawable;
    const char* drawn; // the overrules in order, then the primitive count
  };
  const Case cases[] = {
    {"overruling off: the line's own drawing", false, pLine.get(), "1"},
    {"the line's own first, then its parent's", true, pLine.get(), "first line curve 4"},
    {"a circle: only the parent's", true, pCircle.get(), "curve 2"},
  };
  for (const Case& c : cases)
  {
    OdRxOverrule::setIsOverruling(c.overruling);
    EXPECT_EQ(drawn(*c.pDrawable), c.drawn) << c.name;
  }
  EXPECT_TRUE(OdRxOverrule::hasOverrule(pCircle.get(), OdGiDrawableOverrule::desc()));
  EXPECT_FALSE(OdRxOverrule::hasOverrule(pCircle.get(), OdRxClass::desc()));

  OdRxOverrule::removeOverrule(OdDbCurve::desc(), &onCurve);
  OdRxOverrule::removeOverrule(OdDbLine::desc(), &first);
  EXPECT_EQ(drawn(*pLine), "line 2");
  EXPECT_EQ(drawn(*pCircle), "1");
  EXPECT_FALSE(OdRxOverrule::hasOverrule(pCircle.get(), OdGiDrawableOverrule::desc()));
  // Added last, and a second registration changes nothing.
  add(OdDbLine::desc(), first, true);
  add(OdDbLine::desc(), first);
  EXPECT_EQ(drawn(*pLine), "line first 3");
}

// The vectorizer draws through the overrules: attributes, then drawing, and
// every primitive reaches its output.
TEST_F(GiDrawableOverrule, VectorizerDrawsThroughThem)
{
  class Counting : public OdGiBaseVectorizer
  {
  public:
    int count = 0;

  protected:
    void processPrimitive(const OdGiRecordedPrimitive&) override { ++count; }
  };
  OdStaticRxObject<NamedOverrule> onLine("line", m_log);
  add(OdDbLine::desc(), onLine);
  OdRxOverrule::setIsOverruling(true);
  const OdDbLinePtr pLine = OdDbLine::createObject();
  OdStaticRxObject<Counting> vectorizer;
  vectorizer.draw(pLine.get());
  EXPECT_EQ(m_log, (std::vector<std::string>{"line attributes", "line"}));
  EXPECT_EQ(vectorizer.count, 2);
  // Called outside any chain, the base hands on to the drawable itself.
  OdStaticRxObject<NamedOverrule> loose("loose", m_log);
  OdGiRecordingWorldDraw draw;
  EXPECT_TRUE(loose.worldDraw(pLine.get(), &draw));
  EXPECT_EQ(draw.primitives().size(), 2u);
  EXPECT_EQ(loose.regenSupportFlags(pLine.get()), 0u);
}
} // namespace
