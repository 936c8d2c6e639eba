// Grip menus: the description's identifiers, ticks and separators, taking
// another menu's contents, and the modal Qt menu, driven by timers under
// the offscreen platform.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include "db/entities/DbLine.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "snap/WyGripMenu.h"
#include "support/ErrorOf.h"

namespace
{
class GripMenuClasses : public ::testing::Environment
{
public:
  void SetUp() override
  {
    CWyGripMenu::rxInit();
    CWyGripMenuEx::rxInit();
  }
  void TearDown() override
  {
    CWyGripMenuEx::rxUninit();
    CWyGripMenu::rxUninit();
  }
};
const auto* const g_classes = ::testing::AddGlobalTestEnvironment(new GripMenuClasses);

CWyGripMenuExPtr newMenu()
{
  const OdRxObjectPtr pMade = CWyGripMenu::desc()->create();
  return CWyGripMenuEx::cast(pMade.get());
}

CWyGripMenuImpl& impl(const CWyGripMenuExPtr& pMenu)
{
  return *dynamic_cast<CWyGripMenuImpl*>(pMenu.get());
}

std::vector<int> ids(const CWyGripMenuExPtr& pMenu)
{
  const OdArray<int>& all = impl(pMenu).Identifiers();
  return std::vector<int>(all.begin(), all.end());
}

QMenu* openMenu()
{
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void press(QWidget* pWidget, int key)
{
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(pWidget, &down);
}

// Runs the step once the menu is open, then shows it at (40, 40).
int execWith(const CWyGripMenuExPtr& pMenu, std::function<void(QMenu*)> step)
{
  QTimer::singleShot(0, [step] {
    QMenu* pOpen = openMenu();
    if (pOpen)
      step(pOpen);
    else
      ADD_FAILURE() << "no menu open";
  });
  return pMenu->Exec(40, 40);
}

// Chooses the action at the position of the open menu.
void choose(QMenu* pMenu, int position)
{
  pMenu->setActiveAction(pMenu->actions().at(position));
  press(pMenu, Qt::Key_Return);
}

void clickAt(QMenu* pMenu, QAction* pAction)
{
  const QPoint centre = pMenu->actionGeometry(pAction).center();
  QMouseEvent down(QEvent::MouseButtonPress, centre, pMenu->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QMouseEvent up(QEvent::MouseButtonRelease, centre, pMenu->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                 Qt::NoModifier);
  QApplication::sendEvent(pMenu, &down);
  QApplication::sendEvent(pMenu, &up);
}
} // namespace

TEST(WyGripMenu, IdentifiersTicksAndSeparators)
{
  struct Case
  {
    const char* name;
    std::function<void(CWyGripMenuEx&)> fill;
    std::vector<int> ids;
    OdInt64 ticked;
  };
  const std::vector<Case> cases = {
    {"three items", [](CWyGripMenuEx& m) { m.AddItem(L"a", false), m.AddItem(L"b", false), m.AddItem(L"c", false); },
     {1, 2, 3}, -1},
    {"a separator takes a place",
     [](CWyGripMenuEx& m) { m.AddItem(L"a", false), m.AddSeparator(), m.AddItem(L"b", false); }, {1, 2, 3}, -1},
    {"the later tick wins",
     [](CWyGripMenuEx& m) { m.AddItem(L"a", true), m.AddItem(L"b", false), m.AddItem(L"c", true); }, {1, 2, 3}, 2},
    {"own identifiers kept",
     [](CWyGripMenuEx& m) { m.AddItem(L"a", false, true, 70), m.AddItem(L"b", false, false, 0); }, {70, 2}, -1},
    {"sub-menus count from 0",
     [](CWyGripMenuEx& m) {
       m.AddItem(L"a", false);
       m.AddMenu(newMenu(), L"sub", true, 0);
       m.AddMenu(CWyGripMenuExPtr(), L"plain", false, 9);
     },
     {1, 1, 9}, 1},
  };
  for (const Case& c : cases)
  {
    const CWyGripMenuExPtr pMenu = newMenu();
    c.fill(*pMenu);
    EXPECT_EQ(ids(pMenu), c.ids) << c.name;
    EXPECT_EQ(impl(pMenu).TickedPosition(), c.ticked) << c.name;
    EXPECT_EQ(impl(pMenu).Entries().size(), impl(pMenu).EnabledFlags().size()) << c.name;
  }
  const CWyGripMenuExPtr pMenu = newMenu();
  pMenu->AddItem(L"a", false);
  pMenu->AddSeparator();
  pMenu->AddMenu(CWyGripMenuExPtr(), L"plain", false, 0);
  EXPECT_FALSE(impl(pMenu).EnabledFlags()[1]) << "a separator is not enabled";
  EXPECT_TRUE(impl(pMenu).EnabledFlags()[2]) << "a sub-menu entry always is";
  EXPECT_TRUE(impl(pMenu).Entries()[2].second.isNull()) << "a null sub-menu makes a plain entry";
}

TEST(WyGripMenu, TakingAnotherMenusContents)
{
  const CWyGripMenuExPtr pSource = newMenu();
  pSource->AddItem(L"x", true, false, 5);
  pSource->AddMenu(newMenu(), L"sub", false, 0);
  const CWyGripMenuExPtr pMenu = newMenu();
  pMenu->AddItem(L"old", false);

  const OdRxObjectPtr pLine = OdDbLine::createObject();
  EXPECT_FALSE(pMenu->SetMenu(pLine.get())) << "not a grip menu";
  EXPECT_EQ(ids(pMenu), std::vector<int>{1}) << "entries kept";

  EXPECT_TRUE(pMenu->SetMenu(pSource.get()));
  EXPECT_EQ(ids(pMenu), (std::vector<int>{5, 1}));
  EXPECT_EQ(impl(pMenu).TickedPosition(), 0);
  EXPECT_EQ(impl(pMenu).Entries()[1].second.get(), impl(pSource).Entries()[1].second.get()) << "sub-menus shared";
  EXPECT_FALSE(impl(pMenu).EnabledFlags()[0]);

  EXPECT_TRUE(pMenu->SetMenu(pMenu.get())) << "a menu given itself keeps its contents";
  EXPECT_EQ(ids(pMenu), (std::vector<int>{5, 1}));

  EXPECT_TRUE(pMenu->SetMenu(nullptr));
  pMenu->AddItem(L"new", false);
  EXPECT_EQ(ids(pMenu), std::vector<int>{1});
  EXPECT_EQ(impl(pMenu).TickedPosition(), -1);
  EXPECT_EQ(ids(pSource), (std::vector<int>{5, 1})) << "the source is left alone";
}

TEST(WyGripMenu, ASubMenuOfAnotherKindIsRefused)
{
  // A menu object that reports a class outside the grip menus.
  class Stranger : public CWyGripMenuImpl
  {
  public:
    OdRxClass* isA() const override { return OdDbLine::desc(); }
  };
  OdStaticRxObject<Stranger> stranger;
  const CWyGripMenuExPtr pMenu = newMenu();
  EXPECT_EQ(errorOf([&] { pMenu->AddMenu(CWyGripMenuExPtr(&stranger), L"sub", false, 0); }), eNotThatKindOfClass);
  EXPECT_TRUE(impl(pMenu).Entries().empty());
}

TEST(WyGripMenu, ChoosingAnEntryAnswersItsIdentifier)
{
  CWyFakeHost host;
  const CWyGripMenuExPtr pMenu = newMenu();
  pMenu->AddItem(L"first", false);
  pMenu->AddItem(L"second", true);
  pMenu->AddItem(L"third", false);
  QPointer<QMenu> pShown;
  EXPECT_EQ(execWith(pMenu,
                     [&](QMenu* pOpen) {
                       pShown = pOpen;
                       const QList<QAction*> actions = pOpen->actions();
                       EXPECT_EQ(actions.size(), 3);
                       EXPECT_FALSE(actions[0]->isChecked());
                       EXPECT_TRUE(actions[1]->isChecked());
                       EXPECT_TRUE(actions[1]->isCheckable());
                       EXPECT_EQ(actions[2]->text(), QString("third"));
                       choose(pOpen, 1);
                     }),
            2);
  ASSERT_FALSE(pShown.isNull()) << "still there until the deferred deletion";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(pShown.isNull()) << "the tree deletes itself after closing";
  EXPECT_EQ(execWith(pMenu, [](QMenu* pOpen) { choose(pOpen, 2); }), 3) << "a description shows again";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WyGripMenu, DismissedOrDisabledAnswersZero)
{
  CWyFakeHost host;
  const CWyGripMenuExPtr pMenu = newMenu();
  pMenu->AddItem(L"on", false);
  pMenu->AddItem(L"off", false, false, 0);
  EXPECT_EQ(execWith(pMenu, [](QMenu* pOpen) { press(pOpen, Qt::Key_Escape); }), 0) << "dismissed";
  EXPECT_EQ(execWith(pMenu,
                     [](QMenu* pOpen) {
                       QAction* pOff = pOpen->actions().at(1);
                       EXPECT_FALSE(pOff->isEnabled());
                       clickAt(pOpen, pOff);
                       if (pOpen->isVisible())
                         press(pOpen, Qt::Key_Escape);
                     }),
            0)
    << "a disabled entry cannot be chosen";
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WyGripMenu, SeparatorsInAnyCaseAndSubMenus)
{
  CWyFakeHost host;
  const CWyGripMenuExPtr pSub = newMenu();
  pSub->AddItem(L"inner", false, true, 42);
  const CWyGripMenuExPtr pMenu = newMenu();
  pMenu->AddSeparator();
  pMenu->AddItem(L"*separator*", false);
  pMenu->AddItem(L"item", false);
  pMenu->AddMenu(pSub, L"more", false, 0);
  EXPECT_EQ(execWith(pMenu,
                     [](QMenu* pOpen) {
                       const QList<QAction*> actions = pOpen->actions();
                       ASSERT_EQ(actions.size(), 4);
                       EXPECT_TRUE(actions[0]->isSeparator()) << "a separator first";
                       EXPECT_TRUE(actions[1]->isSeparator()) << "lower case";
                       QMenu* pInner = actions[3]->menu();
                       ASSERT_NE(pInner, nullptr);
                       EXPECT_EQ(pInner->title(), QString("more"));
                       EXPECT_EQ(pInner->parent(), pOpen) << "owned by its parent menu";
                       EXPECT_EQ(actions[3]->data().toInt(), 3);
                       ASSERT_EQ(pInner->actions().size(), 1);
                       choose(pOpen, 2);
                     }),
            3);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(WyGripMenu, TheMenuIsParentedToTheActiveViewAndGoesWithIt)
{
  CWyFakeHost host;
  CWyFakeDocument document;
  auto* pView = new QWidget();
  document.m_pWidget = pView;
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  const CWyGripMenuExPtr pMenu = newMenu();
  pMenu->AddItem(L"a", false);
  EXPECT_EQ(execWith(pMenu,
                     [&](QMenu* pOpen) {
                       EXPECT_EQ(pOpen->parentWidget(), pView);
                       delete pView; // the view closes while its menu is open
                     }),
            0);
  host.documents.Activate(nullptr);
}

TEST(WyGripMenu, LargeAndDeepMenus)
{
  CWyFakeHost host;
  const CWyGripMenuExPtr pWide = newMenu();
  for (int i = 0; i < 10000; ++i)
    pWide->AddItem(CWyString(QString::number(i)), false);
  EXPECT_EQ(execWith(pWide,
                     [](QMenu* pOpen) {
                       EXPECT_EQ(pOpen->actions().size(), 10000);
                       choose(pOpen, 9999);
                     }),
            10000);

  // A hundred levels, the innermost with one item; and a menu that holds
  // itself, shown empty where it repeats.
  CWyGripMenuExPtr pDeep = newMenu();
  pDeep->AddItem(L"bottom", false, true, 77);
  for (int level = 0; level < 100; ++level)
  {
    const CWyGripMenuExPtr pOuter = newMenu();
    pOuter->AddMenu(pDeep, L"down", false, 0);
    pDeep = pOuter;
  }
  const CWyGripMenuExPtr pSelf = newMenu();
  pSelf->AddMenu(pSelf, L"self", false, 0);
  pDeep->AddMenu(pSelf, L"loop", false, 0);
  EXPECT_EQ(execWith(pDeep,
                     [](QMenu* pOpen) {
                       QMenu* pLevel = pOpen;
                       int depth = 0;
                       while (QMenu* pNext = pLevel->actions().at(0)->menu())
                       {
                         pLevel = pNext;
                         ++depth;
                       }
                       EXPECT_EQ(depth, 100);
                       EXPECT_EQ(pLevel->actions().at(0)->data().toInt(), 77);
                       QMenu* pLoop = pOpen->actions().at(1)->menu();
                       ASSERT_NE(pLoop, nullptr);
                       ASSERT_EQ(pLoop->actions().size(), 1);
                       EXPECT_TRUE(pLoop->actions().at(0)->menu()->actions().isEmpty());
                       press(pOpen, Qt::Key_Escape);
                     }),
            0);
  // The self-reference would keep the menu alive; break it.
  pSelf->SetMenu(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
