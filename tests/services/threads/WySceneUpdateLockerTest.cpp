/*
 * Tests a scope guard that keeps the scene of a document's active view locked while it lives. The
 * fixture registers one active document whose view and scene are fakes and whose window counts its
 * paint events. The tests read back the scene's lock flag and call count and the host's list of
 * reactors. Paint events arrive only when the event loop is pumped, so counting starts at
 * settlePaints() and ends at paintsSoFar().
 */
#include <memory>

#include <gtest/gtest.h>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QWidget>

#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeView.h"
#include "services/threads/WySceneUpdateLocker.h"

using WyProgressorUtils::SceneUpdateLocker;
using WyProgressorUtils::SceneUpdateLockerImpl;

namespace
{
class PaintCountingWidget : public QWidget
{
public:
  int paints = 0;

protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

// A document whose active view shows a scene, open and active in the fake
// host; its window is shown so that repaints can be counted.
class SceneUpdateLockerTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_document.m_pActiveView = &m_view;
    m_document.m_pWidget = &m_widget;
    m_widget.resize(40, 40);
    m_widget.show();
    host.documents.AddDocument(&m_document);
    host.documents.Activate(&m_document);
    // Showing the window causes paints of its own; they are drained here so that a test counts
    // only later ones.
    settlePaints();
  }

  void settlePaints()
  {
    QCoreApplication::processEvents();
    m_widget.paints = 0;
  }

  int paintsSoFar()
  {
    QCoreApplication::processEvents();
    return m_widget.paints;
  }

  // Declared first, so the host is constructed before the other members and destroyed after them.
  CWyFakeHost host;
  CWyFakeScene m_scene;
  CWyFakeView m_view{&m_scene};
  PaintCountingWidget m_widget;
  CWyFakeDocument m_document;
};
} // namespace

TEST_F(SceneUpdateLockerTest, LocksTheActiveDocumentUntilDestroyedThenRepaints)
{
  {
    const SceneUpdateLocker locker;
    EXPECT_TRUE(m_scene.m_bLocked);
    EXPECT_EQ(host.documents.reactors().size(), 1u);
  }
  EXPECT_FALSE(m_scene.m_bLocked);
  // One call locks and one unlocks; a repeated lock or release would raise the count.
  EXPECT_EQ(m_scene.m_nLockCalls, 2);
  EXPECT_TRUE(host.documents.reactors().empty());
  // Only a lower bound, since Qt decides how many paint events a repaint request becomes.
  EXPECT_GE(paintsSoFar(), 1);
}

TEST_F(SceneUpdateLockerTest, SceneLockedBeforeIsLeftLocked)
{
  m_scene.m_bLocked = true;
  {
    const SceneUpdateLocker locker(&m_document);
  }
  EXPECT_TRUE(m_scene.m_bLocked);
  // Zero calls show that the locker did not even set the flag again, which the flag's value alone
  // could not tell.
  EXPECT_EQ(m_scene.m_nLockCalls, 0);
  EXPECT_EQ(paintsSoFar(), 0);
}

TEST_F(SceneUpdateLockerTest, ClosingTheDocumentReleasesAtOnce)
{
  {
    const SceneUpdateLocker locker(&m_document);
    host.documents.CloseDocument(&m_document);
    EXPECT_FALSE(m_scene.m_bLocked);
    EXPECT_EQ(m_scene.m_nLockCalls, 2);
    EXPECT_TRUE(host.documents.reactors().empty());
    // Drains the repaint caused by the close, so the 0 expected below shows that the destructor
    // adds none.
    settlePaints();
  }
  EXPECT_EQ(m_scene.m_nLockCalls, 2);
  EXPECT_EQ(paintsSoFar(), 0);
}

TEST_F(SceneUpdateLockerTest, ClosingAnotherDocumentKeepsTheLock)
{
  CWyFakeDocument other;
  host.documents.AddDocument(&other);
  const SceneUpdateLocker locker(&m_document);
  host.documents.CloseDocument(&other);
  EXPECT_TRUE(m_scene.m_bLocked);
}

TEST_F(SceneUpdateLockerTest, NothingToLock)
{
  host.documents.Activate(nullptr);
  {
    const SceneUpdateLocker locker;
    EXPECT_TRUE(host.documents.reactors().empty());
  }
  // A view without a scene, and a document without a view: it listens but
  // locks nothing.
  CWyFakeView emptyView;
  // The casts give the braced list the single element type it needs.
  for (CWyView* pView : {static_cast<CWyView*>(&emptyView), static_cast<CWyView*>(nullptr)})
  {
    m_document.m_pActiveView = pView;
    const SceneUpdateLocker locker(&m_document);
    EXPECT_EQ(host.documents.reactors().size(), 1u);
  }
  EXPECT_EQ(m_scene.m_nLockCalls, 0);
}

TEST_F(SceneUpdateLockerTest, LockMovesToTheNewDocument)
{
  CWyFakeScene otherScene;
  CWyFakeView otherView(&otherScene);
  CWyFakeDocument other;
  other.m_pActiveView = &otherView;
  host.documents.AddDocument(&other);

  SceneUpdateLockerImpl impl;
  impl.Lock(&m_document);
  // Taking a second document first releases the one held, so the reactor count stays at 1 instead
  // of growing to 2.
  impl.Lock(&other);
  EXPECT_FALSE(m_scene.m_bLocked);
  EXPECT_TRUE(otherScene.m_bLocked);
  EXPECT_EQ(host.documents.reactors().size(), 1u);
  impl.Lock(nullptr);
  EXPECT_FALSE(otherScene.m_bLocked);
  EXPECT_TRUE(host.documents.reactors().empty());
}
