/*
 * Tests the editor reactor's veto flags, its runtime class registration and its casts to the
 * several reactor interfaces it implements. Tests that need the class objects use the
 * ReactorClasses fixture, which registers both classes before the test and removes them
 * afterwards, because desc() and the class dictionary are shared by the whole process. The veto
 * test works on the flags of a single object and does without the fixture.
 */
#include "commands/WyEditorReactor.h"
#include "root/RxDictionary.h"

namespace
{
// OdStaticRxObject lets the reactor live on the stack, outside reference counting. The subclass
// opens up the veto bits: 0x2 grants permission, 0x1 records that a veto was made.
class TestReactor : public OdStaticRxObject<CWyEditorReactor>
{
public:
  void allowVeto() { m_vetoFlags |= 0x2; }
  bool vetoed() const { return (m_vetoFlags & 0x1) != 0; }
};

// Registers both reactor classes for one test.
class ReactorClasses : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CWyEditorReactor::rxInit();
    CWyEditorReactor_private::rxInit();
  }
  void TearDown() override
  {
    // Undoes SetUp in reverse order. Both classes must still be registered at this point, so a
    // test that removes one has to put it back.
    CWyEditorReactor_private::rxUninit();
    CWyEditorReactor::rxUninit();
  }
};
} // namespace

TEST(WyEditorReactor, VetoNeedsPermission)
{
  TestReactor reactor;
  // Without the permission bit veto answers 4 and leaves 0x1 clear, however often it is asked.
  // Once permitted it answers 0 and sets the bit.
  EXPECT_EQ(reactor.veto(), 4);
  EXPECT_EQ(reactor.veto(), 4);
  EXPECT_FALSE(reactor.vetoed());
  reactor.allowVeto();
  EXPECT_EQ(reactor.veto(), 0);
  EXPECT_TRUE(reactor.vetoed());
}

TEST_F(ReactorClasses, ClassObjectsCarryTheApplicationsNames)
{
  struct
  {
    OdRxClass* pClass;
    const wchar_t* name;
  } classes[] = {{CWyEditorReactor::desc(), L"CWyEditorReactor"},
                 {CWyEditorReactor_private::desc(), L"CWyEditorReactor_private"}};
  for (const auto& c : classes)
  {
    ASSERT_NE(c.pClass, nullptr);
    EXPECT_EQ(c.pClass->name(), OdString(c.name));
    EXPECT_EQ(c.pClass->dxfName(), OdString(c.name));
    EXPECT_EQ(c.pClass->appName(), OdString(L"WYARX"));
    EXPECT_EQ(c.pClass->getClassVersion(), 33);
    // The registered parent is OdRxObject and not OdEditorReactor, so the class tree alone does
    // not lead to the reactor interfaces.
    EXPECT_EQ(c.pClass->myParent(), OdRxObject::desc());
    // A null result means the class object cannot create instances.
    EXPECT_TRUE(c.pClass->create().isNull());
    EXPECT_EQ(odrxClassDictionary()->getAt(OdString(c.name)).get(), c.pClass);
  }
  // TestReactor declares no runtime class of its own, so isA reports that of CWyEditorReactor.
  TestReactor reactor;
  EXPECT_EQ(reactor.isA(), CWyEditorReactor::desc());
  OdStaticRxObject<CWyEditorReactor_private> privateReactor;
  EXPECT_EQ(privateReactor.isA(), CWyEditorReactor_private::desc());
}

TEST_F(ReactorClasses, QueryXFindsEachSideOfTheSameReactor)
{
  TestReactor reactor;
  // The reactor has several bases at different addresses inside one object. queryX must return the
  // address of the requested side, hence the static_cast in each expected value; returning the
  // editor side throughout would be wrong for the other two interfaces.
  const OdEditorReactor* pEditor = &reactor;
  EXPECT_EQ(pEditor->queryX(CWyEditorReactor::desc()), static_cast<OdEditorReactor*>(&reactor));
  EXPECT_EQ(pEditor->queryX(OdEditorReactor::desc()), static_cast<OdEditorReactor*>(&reactor));
  EXPECT_EQ(pEditor->queryX(OdEdCommandStackReactor::desc()),
            static_cast<OdEdCommandStackReactor*>(&reactor));
  EXPECT_EQ(pEditor->queryX(OdEdLispEngineReactor::desc()),
            static_cast<OdEdLispEngineReactor*>(&reactor));
  // The SDK's cast from the editor side reaches the command-stack side.
  OdSmartPtr<OdEdCommandStackReactor> pStack = OdEdCommandStackReactor::cast(pEditor);
  EXPECT_EQ(pStack.get(), static_cast<OdEdCommandStackReactor*>(&reactor));
  // A class the reactor does not implement gives null, not the object itself.
  EXPECT_EQ(pEditor->queryX(OdRxClass::desc()), nullptr);
}

TEST_F(ReactorClasses, UninitRemovesTheClassFromTheDictionary)
{
  CWyEditorReactor_private::rxUninit();
  EXPECT_EQ(CWyEditorReactor_private::desc(), nullptr);
  EXPECT_TRUE(odrxClassDictionary()->getAt(OdString(L"CWyEditorReactor_private")).isNull());
  CWyEditorReactor_private::rxInit(); // for TearDown
}
