// The registry of plug-in snap modes: keys and registered names, activation
// by either, result codes; the point-delivery class and the marker base.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gi/GiDrawableTraits.h"
#include "host/FakeHost.h"
#include "services/OperationOrder.h"
#include "snap/WyCustomOsnap.h"
#include "support/AssertRecorder.h"
#include "support/ErrorOf.h"

namespace
{
// A stub mode whose answers come straight from its constructor arguments, so that a test can
// combine names and class freely. The class defaults to OdRxObject's; passing null gives a mode
// that registration refuses. The glyph is null throughout, because these tests never draw a mode.
class Mode : public CWyCustomOsnapMode
{
public:
  Mode(const wchar_t* localName, const wchar_t* globalName, OdRxClass* pClass = OdRxObject::desc())
      : m_localName(localName), m_globalName(globalName), m_pClass(pClass)
  {
  }
  CWyString GetLocalName() const override { return m_localName; }
  CWyString GetGlobalName() const override { return m_globalName; }
  OdRxClass* GetEntityOsnapClass() const override { return m_pClass; }
  CWyGiGlyph* GetGlyph() const override { return nullptr; }
  CWyString GetToolTip() const override { return m_toolTip; }

  CWyString m_localName;
  CWyString m_globalName;
  OdRxClass* m_pClass;
  CWyString m_toolTip;
};

// Keeps the order of the array, on which the ElementsAre checks rely, and converts to UTF-8 so
// that the results compare with plain literals.
std::vector<std::string> texts(const OdArray<OdString>& strings)
{
  std::vector<std::string> result;
  for (const OdString& text : strings)
    result.push_back(CWyString(text).utf8_str());
  return result;
}

// The registry is the process's one; every test leaves it as it found it.
// The fixture owns the modes, so that they outlive the removal.
class WyCustomOsnapManager : public ::testing::Test
{
protected:
  // Runs while m_modes still owns the objects, so the registry is emptied before any mode is
  // destroyed. The results are ignored on purpose: a mode that was refused, or that the test
  // removed itself, yields eKeyNotFound here.
  void TearDown() override
  {
    for (const std::unique_ptr<Mode>& pMode : m_modes)
      registry().removeCustomOsnapMode(pMode.get());
    // Both lists are checked, since a key left active or a mode left registered would carry over
    // into the next test of the same process.
    EXPECT_TRUE(registry().getAllModes().isEmpty());
    EXPECT_TRUE(registry().getActivatedOsnapModes().isEmpty());
  }

  static CWyCustomOsnapManagerImpl& registry() { return *GetWyCustomOsnapManagerImpl(); }

  // Creates a mode without registering it. The returned reference survives later calls: when the
  // vector grows it moves the unique_ptrs, not the modes they point to.
  Mode& mode(const wchar_t* localName, const wchar_t* globalName, OdRxClass* pClass = OdRxObject::desc())
  {
    m_modes.push_back(std::make_unique<Mode>(localName, globalName, pClass));
    return *m_modes.back();
  }

  static OdResult add(Mode& mode) { return registry().addCustomOsnapMode(&mode); }

  std::vector<std::unique_ptr<Mode>> m_modes;
};

TEST_F(WyCustomOsnapManager, OneRegistryUnderBothAccessors)
{
  ASSERT_NE(GetWyCustomOsnapManagerImpl(), nullptr);
  EXPECT_EQ(GetWyCustomOsnapManager(), GetWyCustomOsnapManagerImpl());
}

TEST_F(WyCustomOsnapManager, RegistrationResults)
{
  Mode& centre = mode(L"Centre mark", L"CentreMark");
  Mode& unnamed = mode(L"", L"");
  // Would take the key APEX, but it is refused for its null class. The key must stay free, or
  // adding localOnly below would fail as a duplicate.
  Mode& classless = mode(L"Apex", L"Apex", nullptr);
  Mode& sameKeyOtherCase = mode(L"Mark", L"centremark");
  Mode& localOnly = mode(L"Apex", L"");
  // The key APEX comes from a global name here and from a local name in localOnly. The two still
  // collide, because there is one set of keys whichever name supplied them.
  Mode& globalIsLocalsKey = mode(L"Other", L"APEX");

  EXPECT_EQ(registry().addCustomOsnapMode(nullptr), eInvalidKey);
  // With both names empty there is nothing to form a key from.
  EXPECT_EQ(add(unnamed), eInvalidKey);
  EXPECT_EQ(add(classless), eNotApplicable);
  EXPECT_EQ(add(centre), eOk);
  EXPECT_EQ(add(centre), eDuplicateKey);
  EXPECT_EQ(add(sameKeyOtherCase), eDuplicateKey);
  // Without a global name the local one, upper-cased, is the key.
  EXPECT_EQ(add(localOnly), eOk);
  EXPECT_EQ(add(globalIsLocalsKey), eDuplicateKey);

  // The list holds registered names as given, not upper-cased keys, in the order of registration.
  // The refused modes leave no trace in it.
  EXPECT_THAT(texts(registry().getAllModes()), ::testing::ElementsAre("Centre mark", "Apex"));
  // Registration alone activates nothing.
  EXPECT_TRUE(registry().getActivatedOsnapModes().isEmpty());
  EXPECT_FALSE(registry().modeIsActive(L"CentreMark"));
}

TEST_F(WyCustomOsnapManager, NamesThatReachTheMode)
{
  Mode& centre = mode(L"Centre mark", L"CentreMark");
  Mode& apex = mode(L"Apex", L"");
  ASSERT_EQ(add(centre), eOk);
  ASSERT_EQ(add(apex), eOk);
  struct Case
  {
    const wchar_t* name;
    Mode* pMode; // null: no mode
  };
  const Case cases[] = {
    {L"Centre mark", &centre}, // the registered name exactly
    {L"centremark", &centre},  // the key in any case
    {L"CENTREMARK", &centre},
    {L"centre mark", nullptr}, // the registered name in another case is no key
    {L"CENTRE MARK", nullptr},
    {L"apex", &apex},          // ... unless, upper-cased, it is the key
    {L"APEX", &apex},
    {L"Nowhere", nullptr},
    {L"", nullptr},
  };
  // Each name that is found goes through a whole cycle and ends inactive. The next spelling of the
  // same mode needs that: if "Centre mark" were left active, activating "centremark" would give
  // eAlreadyActive instead of eOk.
  for (const Case& c : cases)
  {
    const std::string name = CWyString(c.name).utf8_str();
    EXPECT_EQ(registry().getCustomOsnapMode(c.name), c.pMode) << name;
    if (!c.pMode)
    {
      EXPECT_EQ(registry().activateOsnapMode(c.name), eKeyNotFound) << name;
      EXPECT_EQ(registry().deactivateOsnapMode(c.name), eKeyNotFound) << name;
      // An unknown name has no error code here; it simply counts as not active.
      EXPECT_FALSE(registry().modeIsActive(c.name)) << name;
      continue;
    }
    EXPECT_EQ(registry().activateOsnapMode(c.name), eOk) << name;
    EXPECT_TRUE(registry().modeIsActive(c.name)) << name;
    EXPECT_EQ(registry().activateOsnapMode(c.name), eAlreadyActive) << name;
    EXPECT_EQ(registry().deactivateOsnapMode(c.name), eOk) << name;
    EXPECT_EQ(registry().deactivateOsnapMode(c.name), eAlreadyInactive) << name;
    EXPECT_FALSE(registry().modeIsActive(c.name)) << name;
  }
}

TEST_F(WyCustomOsnapManager, ActiveKeysInActivationOrder)
{
  Mode& a = mode(L"A mode", L"First");
  Mode& b = mode(L"B mode", L"Second");
  Mode& c = mode(L"C mode", L"Third");
  for (Mode* pMode : {&a, &b, &c})
    ASSERT_EQ(add(*pMode), eOk);
  // The activation order C, A, B differs from the registration order A, B, C, so a list built from
  // the registered modes would fail the check. Registered names and a key are mixed to show that
  // both end up as the same kind of entry.
  EXPECT_EQ(registry().activateOsnapMode(L"C mode"), eOk);
  EXPECT_EQ(registry().activateOsnapMode(L"first"), eOk);
  EXPECT_EQ(registry().activateOsnapMode(L"B mode"), eOk);
  EXPECT_THAT(texts(registry().getActivatedOsnapModes()), ::testing::ElementsAre("THIRD", "FIRST", "SECOND"));
  // Deactivating takes FIRST out of the middle, and activating it again appends it at the end:
  // THIRD, FIRST, SECOND becomes THIRD, SECOND and then THIRD, SECOND, FIRST. The old place is not
  // remembered.
  EXPECT_EQ(registry().deactivateOsnapMode(L"FIRST"), eOk);
  EXPECT_EQ(registry().activateOsnapMode(L"A mode"), eOk);
  EXPECT_THAT(texts(registry().getActivatedOsnapModes()), ::testing::ElementsAre("THIRD", "SECOND", "FIRST"));
}

TEST_F(WyCustomOsnapManager, RemovingAnActiveModeDeactivatesIt)
{
  Mode& centre = mode(L"Centre mark", L"CentreMark");
  Mode& apex = mode(L"Apex", L"");
  ASSERT_EQ(add(centre), eOk);
  ASSERT_EQ(add(apex), eOk);
  ASSERT_EQ(registry().activateOsnapMode(L"Centre mark"), eOk);
  ASSERT_EQ(registry().activateOsnapMode(L"Apex"), eOk);

  EXPECT_EQ(registry().removeCustomOsnapMode(nullptr), eInvalidKey);
  // Another object of the same key does not remove the registered one.
  Mode& lookalike = mode(L"Centre mark", L"CentreMark");
  EXPECT_EQ(registry().removeCustomOsnapMode(&lookalike), eKeyNotFound);
  // The refused removal must not have deactivated the mode that really holds the key.
  EXPECT_TRUE(registry().modeIsActive(L"Centre mark"));
  EXPECT_EQ(registry().removeCustomOsnapMode(&centre), eOk);
  // A second removal is harmless and only reports that the mode is gone, which is what lets
  // TearDown go over every mode again.
  EXPECT_EQ(registry().removeCustomOsnapMode(&centre), eKeyNotFound);
  EXPECT_THAT(texts(registry().getActivatedOsnapModes()), ::testing::ElementsAre("APEX"));
  EXPECT_THAT(texts(registry().getAllModes()), ::testing::ElementsAre("Apex"));
  EXPECT_EQ(registry().getCustomOsnapMode(L"Centre mark"), nullptr);
  // Both ways to the mode are closed after removal: the registered name just above and the key
  // here.
  EXPECT_EQ(registry().activateOsnapMode(L"CentreMark"), eKeyNotFound);
  // Registered again, it starts inactive.
  EXPECT_EQ(registry().addCustomOsnapMode(&centre), eOk);
  EXPECT_FALSE(registry().modeIsActive(L"CentreMark"));
}

// Two modes under one registered name: the first keeps the name, and keeps
// it when the second goes.
TEST_F(WyCustomOsnapManager, TheFirstModeOfANameKeepsIt)
{
  // Only keys must be unique. POINTA and POINTB differ, so both modes register although they share
  // the name "Point".
  Mode& first = mode(L"Point", L"PointA");
  Mode& second = mode(L"Point", L"PointB");
  ASSERT_EQ(add(first), eOk);
  ASSERT_EQ(add(second), eOk);
  EXPECT_THAT(texts(registry().getAllModes()), ::testing::ElementsAre("Point", "Point"));
  EXPECT_EQ(registry().getCustomOsnapMode(L"Point"), &first);
  // The second mode cannot be reached by the shared name, but its key still leads to it.
  EXPECT_EQ(registry().getCustomOsnapMode(L"pointb"), &second);

  // The removed mode carries the name "Point" too, yet the entry for that name belongs to the
  // first mode and must stay.
  EXPECT_EQ(registry().removeCustomOsnapMode(&second), eOk);
  EXPECT_THAT(texts(registry().getAllModes()), ::testing::ElementsAre("Point"));
  EXPECT_EQ(registry().getCustomOsnapMode(L"Point"), &first);
  EXPECT_EQ(registry().activateOsnapMode(L"Point"), eOk);
  // The key shows which mode the shared name activated: POINTA, not POINTB.
  EXPECT_THAT(texts(registry().getActivatedOsnapModes()), ::testing::ElementsAre("POINTA"));
}

// A mode whose key is another mode's registered name: removing it leaves the
// other mode active.
TEST_F(WyCustomOsnapManager, RemovalDeactivatesOnlyTheRemovedMode)
{
  Mode& named = mode(L"EDGE", L"Border");
  // Its key is EDGE, the very text of the other mode's registered name. Were removal to deactivate
  // by looking that text up as a name, it could hit the mode named "EDGE" and drop BORDER from the
  // active list.
  Mode& keyed = mode(L"Rim", L"Edge");
  ASSERT_EQ(add(named), eOk);
  ASSERT_EQ(add(keyed), eOk);
  // Both modes are activated through "Border" and "Rim", which fit one mode each; "EDGE" would fit
  // both.
  ASSERT_EQ(registry().activateOsnapMode(L"Border"), eOk);
  ASSERT_EQ(registry().activateOsnapMode(L"Rim"), eOk);
  EXPECT_EQ(registry().removeCustomOsnapMode(&keyed), eOk);
  EXPECT_THAT(texts(registry().getActivatedOsnapModes()), ::testing::ElementsAre("BORDER"));
}

// The codes the plug-ins compare by number.
TEST_F(WyCustomOsnapManager, ResultCodesByNumber)
{
  Mode& apex = mode(L"Apex", L"ApexGlobal");
  // Is never registered, so it also serves as the unregistered mode in the last row of the table.
  Mode& classless = mode(L"Rim", L"Rim", nullptr);
  Mode& sameKeyOtherCase = mode(L"Apex 2", L"APEXGLOBAL");
  const OdResult added = add(apex);
  struct Case
  {
    const char* name;
    OdResult result;
    int code;
  };
  // The calls run while the table is being built, and a braced list is evaluated from first to
  // last. The rows therefore depend on their order: "activated twice" needs the row before it, and
  // "deactivated while inactive" needs the deactivation above it.
  const Case cases[] = {
    {"registered", added, 0},
    {"null mode", registry().addCustomOsnapMode(nullptr), 38},
    {"no snap class", add(classless), 5},
    {"duplicate key in another case", add(sameKeyOtherCase), 27},
    {"activated", registry().activateOsnapMode(L"Apex"), 0},
    {"activated twice", registry().activateOsnapMode(L"apexglobal"), 296},
    {"deactivated", registry().deactivateOsnapMode(L"Apex"), 0},
    {"deactivated while inactive", registry().deactivateOsnapMode(L"Apex"), 297},
    {"unknown name activated", registry().activateOsnapMode(L"Nothing"), 26},
    {"unknown name deactivated", registry().deactivateOsnapMode(L"Nothing"), 26},
    {"removal of an unregistered mode", registry().removeCustomOsnapMode(&classless), 26},
  };
  // Comparing as int pins the numeric values, so renumbering the enumeration fails here even where
  // the named constants still match.
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<int>(c.result), c.code) << c.name;
}

TEST_F(WyCustomOsnapManager, GlyphSizeIsTheSnapMarkerSize)
{
  CWyFakeHost host;
  host.hostAppServices.m_osnapSize = 7;
  // No mode is registered in this test: the size comes from the host's setting and not from any
  // mode.
  EXPECT_EQ(registry().osnapGlyphSize(), 7);
}

TEST(WyCustomOsnapInfo, RegistersOnceUnderItsNameAndIsAbstract)
{
  // The repeated rxInit and rxUninit below report through an assertion as well as an error; the
  // recorder collects those texts for the check at the end.
  AssertRecorder recorder;
  // Expects the class to be unregistered on entry. The rxUninit further down restores that state
  // for whatever runs later.
  EXPECT_EQ(CWyCustomOsnapInfo::desc(), nullptr);
  CWyCustomOsnapInfo::rxInit();
  ASSERT_NE(CWyCustomOsnapInfo::desc(), nullptr);
  EXPECT_EQ(std::string(CWyString(CWyCustomOsnapInfo::desc()->name()).utf8_str()), "CWyCustomOsnapInfo");
  EXPECT_EQ(CWyCustomOsnapInfo::desc()->myParent(), OdRxObject::desc());
  // The class is described but cannot be instantiated through its description, so create gives a
  // null pointer.
  EXPECT_TRUE(CWyCustomOsnapInfo::desc()->create().isNull());
  EXPECT_EQ(errorOf(static_cast<void (*)()>(&CWyCustomOsnapInfo::rxInit)), eAlreadyInitialized);
  CWyCustomOsnapInfo::rxUninit();
  EXPECT_EQ(errorOf(static_cast<void (*)()>(&CWyCustomOsnapInfo::rxUninit)), eNotInitializedYet);
  // The doubled quotation marks are part of the expected text, which reads Class
  // [""CWyCustomOsnapInfo""] and so on.
  const std::string quoted = "\"\"CWyCustomOsnapInfo\"\"";
  EXPECT_THAT(recorder.texts(), ::testing::ElementsAre("Class [" + quoted + "] is already initialized.",
                                                       "Class [" + quoted + "] is not initialized yet."));
}

// Keeps the last colour and counts the calls, so that a colour set twice, or not at all, can be
// told from one set once.
class RecordingTraits : public OdGiSubEntityTraits
{
public:
  void setTrueColor(const OdCmEntityColor& color) override
  {
    m_color = color;
    ++m_sets;
  }
  OdCmEntityColor trueColor() const override { return m_color; }

  OdCmEntityColor m_color;
  int m_sets = 0;
};

class PlainTraits : public OdGiDrawableTraits
{
};

// The smallest marker that can be instantiated. It adds only the location and an empty viewport
// draw, so what the test below checks is the behaviour inherited from CWyGiGlyph.
class Glyph : public CWyGiGlyph
{
public:
  void SetLocation(const OdGePoint3d& point) override { m_location = point; }

protected:
  void subViewportDraw(OdGiViewportDraw*) const override {}

private:
  OdGePoint3d m_location;
};

TEST(WyGiGlyph, DrawsInTheSnapMarkerColourAndOnlyPerViewport)
{
  CWyFakeHost host;
  // Red in the low byte, then green and blue.
  host.profiles.profile.display.m_markerColor = 0xFF332211;
  // OdStaticRxObject lets a reference-counted object live on the stack, where releasing a
  // reference does not delete it.
  OdStaticRxObject<Glyph> glyph;
  OdStaticRxObject<RecordingTraits> traits;
  EXPECT_EQ(glyph.setAttributes(&traits), 0u);
  EXPECT_EQ(traits.m_sets, 1);
  EXPECT_EQ(traits.m_color.colorMethod(), OdCmEntityColor::kByColor);
  // The three channels have different values, so a swap of red and blue would show: 0xFF332211
  // gives 0x11, then 0x22, then 0x33.
  EXPECT_EQ(traits.m_color.red(), 0x11);
  EXPECT_EQ(traits.m_color.green(), 0x22);
  EXPECT_EQ(traits.m_color.blue(), 0x33);
  // Traits of the drawable as a whole have no colour to set.
  OdStaticRxObject<PlainTraits> plain;
  EXPECT_EQ(glyph.setAttributes(&plain), 0u);
  EXPECT_EQ(glyph.setAttributes(nullptr), 0u);
  // A false result tells the caller that the drawing is not finished and must be done for each
  // viewport.
  EXPECT_FALSE(glyph.worldDraw(nullptr));
  EXPECT_FALSE(glyph.isPersistent());
  EXPECT_EQ(glyph.id(), nullptr);
}

TEST(WyCustomOsnap, OperationOrderOfModesAndTheRegistry)
{
  // The destructor takes the first two slots.
  ExpectOperationOrder(2, {
    WY_OPERATION(1, CWyCustomOsnapMode, GetLocalName),
    WY_OPERATION(2, CWyCustomOsnapMode, GetGlobalName),
    WY_OPERATION(3, CWyCustomOsnapMode, GetEntityOsnapClass),
    WY_OPERATION(4, CWyCustomOsnapMode, GetGlyph),
    WY_OPERATION(5, CWyCustomOsnapMode, GetToolTip),
    WY_OPERATION(6, CWyCustomOsnapMode, GetIcon),
  });
  // The position of a virtual method is part of the binary interface: callers built against the
  // header call by slot. A method inserted before modeIsActive, for example, would shift it and
  // osnapGlyphSize, and such callers would reach the wrong one.
  ExpectOperationOrder(2, {
    WY_OPERATION(1, CWyCustomOsnapManager, addCustomOsnapMode),
    WY_OPERATION(2, CWyCustomOsnapManager, removeCustomOsnapMode),
    WY_OPERATION(3, CWyCustomOsnapManager, activateOsnapMode),
    WY_OPERATION(4, CWyCustomOsnapManager, deactivateOsnapMode),
    WY_OPERATION(5, CWyCustomOsnapManager, modeIsActive),
    WY_OPERATION(6, CWyCustomOsnapManager, osnapGlyphSize),
  });
}
} // namespace
