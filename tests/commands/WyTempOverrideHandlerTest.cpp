#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <cmath>

#include "commands/WyTempOverrideHandlerPrivate.h"
#include "db/core/DbSysVarDictionary.h"
#include "ed/Editor.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "host/FakeTrackerContext.h"
#include "host/FakeView.h"
#include "root/RxDictionary.h"
#include "root/RxSystemServices.h"

namespace
{
const QKeySequence kF8(Qt::Key_F8);

OdInt16 shortOf(OdDbDatabase* pDb, const wchar_t* name)
{
  return pDb->getSysVar(name)->getInt16();
}

void setShort(OdDbDatabase* pDb, const wchar_t* name, OdInt16 value)
{
  OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt16);
  pValue->setInt16(value);
  pDb->setSysVar(name, pValue.get());
}

class HitInfo : public CWyHitTestInfo
{
public:
  void UpdateBeforeDraw() override { ++m_updates; }
  int m_updates = 0;
};

class InputPoint : public CWyTrackerInputPoint
{
public:
  const OdGePoint3d& GetInputPoint() const override { return m_point; }
  OdGePoint3d m_point;
};

class TrackerContext : public CWyFakeTrackerContext
{
public:
  const CWyTrackerInputPoint* GetInputPointSource() override { return m_pInputPoint; }
  const CWyTrackerInputPoint* m_pInputPoint = nullptr;
};

// A handler and one document with a drawing and an input point manager,
// inside a point prompt.
class TempOverride : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pDb = CWyFakeDatabase::create();
    m_pOtherDb = CWyFakeDatabase::create();
    m_document.m_pDatabase = m_pDb.get();
    m_document.m_pInputPointManager = &m_manager;
    m_host.documents.AddDocument(&m_document);
    m_host.documents.Activate(&m_document);
    CWyTempOverrideHandler::Init();
    m_pHandler = static_cast<CWyTempOverrideHandlerImpl*>(CWyTempOverrideHandler::Get());
    m_pHandler->InitDocument(&m_document);
    m_pHandler->BeginGetPoint(nullptr);
  }
  void TearDown() override
  {
    m_pHandler->UninitDocument(&m_document);
    CWyTempOverrideHandler::Uninit();
  }

  void releaseKey(bool autoRepeat)
  {
    QObject target;
    target.installEventFilter(m_pHandler);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F8, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(&target, &release);
  }

  CWyFakeHost m_host;
  OdSmartPtr<CWyFakeDatabase> m_pDb;
  OdSmartPtr<CWyFakeDatabase> m_pOtherDb;
  CWyFakeDocument m_document;
  CWyFakeInputPointManager m_manager;
  CWyTempOverrideHandlerImpl* m_pHandler = nullptr;
};
} // namespace

TEST(WyTempOverrideItem, OnlyShiftAndControlNeedNoRestore)
{
  // Qt's own matching decides: a sequence matches a key exactly, or is the
  // start of it (the empty sequence).
  struct Case
  {
    QKeySequence keys;
    bool needRestore;
  } cases[] = {
    {QKeySequence(Qt::Key_Shift), false},
    {QKeySequence(Qt::Key_Control), false},
    {QKeySequence(), false},
    {QKeySequence(Qt::Key_F8), true},
    {QKeySequence(Qt::SHIFT + Qt::Key_A), true},
    {QKeySequence(Qt::Key_Shift, Qt::Key_A), true},
    {QKeySequence(Qt::Key_Alt), true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.keys.toString().toStdString());
    EXPECT_EQ(CWyTempOverrideItem(nullptr, nullptr, c.keys).NeedRestore(), c.needRestore);
  }
}

TEST_F(TempOverride, BeginsOnlyInAPointPromptOutsideASelection)
{
  struct Case
  {
    const char* name;
    QKeySequence keys;
    bool picking;
    bool selecting;
    bool result;
    bool runs;
  } cases[] = {
    {"Shift in a point prompt", QKeySequence(Qt::Key_Shift), true, false, true, false},
    {"Control outside prompts", QKeySequence(Qt::Key_Control), false, false, true, false},
    {"F8 in a point prompt", kF8, true, false, true, true},
    {"F8 outside prompts", kF8, false, false, false, false},
    {"F8 in a selection", kF8, true, true, false, false},
    {"F8 in a selection only", kF8, false, true, false, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_pHandler->EndGetPoint(0, nullptr, OdGePoint3d());
    m_pHandler->EndSSGet(0, nullptr, OdDbObjectIdArray());
    if (c.picking)
      m_pHandler->BeginGetPoint(nullptr);
    if (c.selecting)
      m_pHandler->BeginSSGet(nullptr);
    EXPECT_EQ(m_pHandler->BeginTempOverride(&m_document, c.keys), c.result);
    EXPECT_EQ(m_pHandler->Item() != nullptr, c.runs);
    EXPECT_EQ(m_pHandler->IsRecording(), c.runs);
    EXPECT_EQ(m_manager.trackers.size(), c.runs ? 1u : 0u);
    const auto& reactors = odedEditor()->reactors();
    EXPECT_EQ(std::count(reactors.begin(), reactors.end(), static_cast<OdEditorReactor*>(m_pHandler)),
              c.runs ? 1 : 0);
  }
  EXPECT_FALSE(m_pHandler->BeginTempOverride(nullptr, kF8));
}

TEST_F(TempOverride, ShiftRecordsNothing)
{
  const OdInt16 before = shortOf(m_pDb.get(), L"FILLMODE");
  EXPECT_TRUE(m_pHandler->BeginTempOverride(&m_document, QKeySequence(Qt::Key_Shift)));
  setShort(m_pDb.get(), L"FILLMODE", OdInt16(1 - before));
  m_pHandler->EndGetPoint(0, nullptr, OdGePoint3d());
  EXPECT_EQ(shortOf(m_pDb.get(), L"FILLMODE"), 1 - before);
}

TEST_F(TempOverride, RestoresTheValueBeforeTheFirstChangeOfItsOwnDrawingOnly)
{
  ASSERT_TRUE(m_pHandler->BeginTempOverride(&m_document, kF8));
  const OdInt16 fill = shortOf(m_pDb.get(), L"FILLMODE");
  const OdInt16 precision = shortOf(m_pDb.get(), L"LUPREC");
  setShort(m_pDb.get(), L"LUPREC", 7);
  setShort(m_pDb.get(), L"LUPREC", 2);
  setShort(m_pDb.get(), L"FILLMODE", OdInt16(1 - fill));
  setShort(m_pOtherDb.get(), L"LUPREC", 6);
  ASSERT_EQ(m_pHandler->Item()->SavedValues().size(), 2u);
  m_pHandler->EndGetPoint(0, nullptr, OdGePoint3d());
  EXPECT_EQ(shortOf(m_pDb.get(), L"LUPREC"), precision);
  EXPECT_EQ(shortOf(m_pDb.get(), L"FILLMODE"), fill);
  EXPECT_EQ(shortOf(m_pOtherDb.get(), L"LUPREC"), 6);
  EXPECT_EQ(m_pHandler->Item(), nullptr);
  EXPECT_TRUE(m_manager.trackers.empty());
}

TEST_F(TempOverride, EachEndOfTheOverrideRestores)
{
  struct Case
  {
    const char* name;
    std::function<void(CWyTempOverrideHandlerImpl&)> end;
    bool endedAfterRecording;
  } cases[] = {
    {"point picked", [](CWyTempOverrideHandlerImpl& h) { h.EndGetPoint(0, nullptr, OdGePoint3d()); }, true},
    {"command ended", [](CWyTempOverrideHandlerImpl& h) { h.commandEnded(nullptr, nullptr); }, false},
    {"command cancelled", [](CWyTempOverrideHandlerImpl& h) { h.commandCancelled(nullptr, nullptr); }, false},
    {"command failed", [](CWyTempOverrideHandlerImpl& h) { h.commandFailed(nullptr, nullptr); }, false},
    {"next override", [this](CWyTempOverrideHandlerImpl& h) { h.BeginTempOverride(&m_document, kF8); }, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    m_pHandler->BeginGetPoint(nullptr);
    setShort(m_pDb.get(), L"LUPREC", 4);
    ASSERT_TRUE(m_pHandler->BeginTempOverride(&m_document, kF8));
    setShort(m_pDb.get(), L"LUPREC", 1);
    // A command end while the application still changes variables keeps
    // the override.
    c.end(*m_pHandler);
    if (!c.endedAfterRecording)
    {
      EXPECT_EQ(shortOf(m_pDb.get(), L"LUPREC"), 1);
      m_pHandler->EndTempOverride(&m_document);
      setShort(m_pDb.get(), L"LUPREC", 3);
      c.end(*m_pHandler);
    }
    EXPECT_EQ(shortOf(m_pDb.get(), L"LUPREC"), 4);
    m_pHandler->EndGetPoint(0, nullptr, OdGePoint3d());
  }
}

TEST_F(TempOverride, ChangesAfterTheEndOfRecordingAreNotRestored)
{
  ASSERT_TRUE(m_pHandler->BeginTempOverride(&m_document, kF8));
  const OdInt16 fill = shortOf(m_pDb.get(), L"FILLMODE");
  setShort(m_pDb.get(), L"LUPREC", 6);
  m_pHandler->EndTempOverride(&m_document);
  EXPECT_FALSE(m_pHandler->IsRecording());
  setShort(m_pDb.get(), L"FILLMODE", OdInt16(1 - fill));
  m_pHandler->EndGetPoint(0, nullptr, OdGePoint3d());
  EXPECT_EQ(shortOf(m_pDb.get(), L"LUPREC"), 4);
  EXPECT_EQ(shortOf(m_pDb.get(), L"FILLMODE"), 1 - fill);
}

TEST_F(TempOverride, OnlyARealKeyReleaseEndsTheOverrideAtTheNextUpdate)
{
  // A release before the override began is none of its business.
  releaseKey(false);
  ASSERT_TRUE(m_pHandler->BeginTempOverride(&m_document, kF8));
  setShort(m_pDb.get(), L"LUPREC", 6);
  m_pHandler->Update(&m_document);
  EXPECT_NE(m_pHandler->Item(), nullptr);

  releaseKey(true);
  EXPECT_FALSE(m_pHandler->IsKeyReleased());
  m_pHandler->Update(&m_document);
  EXPECT_NE(m_pHandler->Item(), nullptr);

  releaseKey(false);
  EXPECT_TRUE(m_pHandler->IsKeyReleased());
  // The tracker's update is how a cursor move ends it.
  TrackerContext context;
  context.m_pDocument = &m_document;
  ASSERT_EQ(m_manager.trackers.size(), 1u);
  m_manager.trackers[0]->Update(&context, nullptr);
  EXPECT_EQ(m_pHandler->Item(), nullptr);
  EXPECT_FALSE(m_pHandler->IsKeyReleased());
  EXPECT_EQ(shortOf(m_pDb.get(), L"LUPREC"), 4);
}

// A variable that went meanwhile is left; the others come back in name
// order.
TEST_F(TempOverride, AVanishedVariableDoesNotStopTheRestore)
{
  ASSERT_TRUE(m_pHandler->BeginTempOverride(&m_document, kF8));
  const OdInt16 fill = shortOf(m_pDb.get(), L"FILLMODE");
  setShort(m_pDb.get(), L"FILLMODE", OdInt16(1 - fill));
  setShort(m_pDb.get(), L"ANGDIR", 1);
  setShort(m_pDb.get(), L"LUPREC", 6);
  const OdRxDictionaryPtr pVariables = OdRxDictionary::cast(odrxSysRegistry()->getAt(L"ODDB_SYSVARDICT").get());
  ASSERT_FALSE(pVariables.isNull());
  const OdRxObjectPtr pEntry = pVariables->getAt(L"ANGDIR");
  pVariables->remove(L"ANGDIR");
  EXPECT_NO_THROW(m_pHandler->EndGetPoint(0, nullptr, OdGePoint3d()));
  pVariables->putAt(L"ANGDIR", pEntry);
  EXPECT_EQ(shortOf(m_pDb.get(), L"ANGDIR"), 1);
  EXPECT_EQ(shortOf(m_pDb.get(), L"FILLMODE"), fill);
  EXPECT_EQ(shortOf(m_pDb.get(), L"LUPREC"), 4);
}

TEST_F(TempOverride, DocumentsOnlyDropTheirOwnOverride)
{
  CWyFakeDocument other;
  CWyFakeInputPointManager otherManager;
  other.m_pDatabase = m_pOtherDb.get();
  other.m_pInputPointManager = &otherManager;
  m_pHandler->InitDocument(&other);
  EXPECT_EQ(otherManager.reactors.size(), 1u);

  ASSERT_TRUE(m_pHandler->BeginTempOverride(&m_document, kF8));
  setShort(m_pDb.get(), L"LUPREC", 6);
  m_pHandler->UninitDocument(&other);
  EXPECT_TRUE(otherManager.reactors.empty());
  EXPECT_NE(m_pHandler->Item(), nullptr);

  // An override that begins in another document ends this one first, and
  // its tracker leaves this document's manager.
  m_pHandler->InitDocument(&other);
  ASSERT_TRUE(m_pHandler->BeginTempOverride(&other, kF8));
  EXPECT_EQ(shortOf(m_pDb.get(), L"LUPREC"), 4);
  EXPECT_TRUE(m_manager.trackers.empty());
  EXPECT_EQ(otherManager.trackers.size(), 1u);

  // Closing a document drops its override without restoring.
  setShort(m_pOtherDb.get(), L"LUPREC", 1);
  m_pHandler->UninitDocument(&other);
  EXPECT_EQ(m_pHandler->Item(), nullptr);
  EXPECT_TRUE(otherManager.trackers.empty());
  EXPECT_EQ(shortOf(m_pOtherDb.get(), L"LUPREC"), 1);
}

TEST(WyTempOverrideHandlerStatics, InitReplacesTheHandler)
{
  EXPECT_EQ(CWyTempOverrideHandler::Get(), nullptr);
  CWyTempOverrideHandler::Init();
  ASSERT_NE(CWyTempOverrideHandler::Get(), nullptr);
  CWyTempOverrideHandler::Init();
  EXPECT_NE(CWyTempOverrideHandler::Get(), nullptr);
  CWyTempOverrideHandler::Uninit();
  EXPECT_EQ(CWyTempOverrideHandler::Get(), nullptr);
  CWyTempOverrideHandler::Uninit();
}

namespace
{
// The indicator drawn into an image over a grey background.
class Indicator : public ::testing::Test
{
public:
  void SetUp() override
  {
    m_view.m_bActive = true;
    m_image.fill(kBackground);
    m_context.m_pOwnerView = &m_view;
    m_context.m_pDrawingView = &m_view;
    m_context.m_pInputPoint = &m_point;
    m_point.m_point = OdGePoint3d(1.3, -2.7, 0.0);
  }

  void draw(const CWyHitTestInfo* pInfo)
  {
    QPainter painter(&m_image);
    m_context.m_pPainter = &painter;
    painter.setPen(QPen(Qt::red, 3));
    painter.setBrush(Qt::green);
    m_tracker.DrawTracker(&m_context, pInfo);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::red));
    EXPECT_EQ(painter.pen().width(), 3);
    EXPECT_EQ(painter.brush().color(), QColor(Qt::green));
  }
  bool untouched() const
  {
    QImage blank(m_image.size(), m_image.format());
    blank.fill(kBackground);
    return m_image == blank;
  }

  static constexpr QRgb kBackground = 0xFF336699;
  CWyViewClassRegistration m_viewClass;
  CWyFakeView m_view;
  InputPoint m_point;
  TrackerContext m_context;
  HitInfo m_hit;
  QImage m_image{100, 50, QImage::Format_ARGB32_Premultiplied};
  CWyTempOverrideTracker m_tracker{nullptr};
};
} // namespace

TEST_F(Indicator, CircleAndTriangleBesideTheCursorInColoursAgainstTheBackground)
{
  struct Case
  {
    OdUInt32 background;
    QRgb pen;
    QRgb fill;
  } cases[] = {
    {0x000000, 0xFFFFFFFF, 0xFF000000},
    {0x7F7F80, 0xFFFFFFFF, 0xFF000000}, // 382: dark
    {0x7F8080, 0xFF000000, 0xFFFFFFFF}, // 383: light
    {0xFFFFFF, 0xFF000000, 0xFFFFFFFF}, // 765: white circle, black outline
  };
  QPointF pixel;
  m_view.WorldToPixel(m_point.m_point, pixel);
  const int x = int(pixel.x() + 15.0);
  const int y = int(pixel.y() - 15.0);
  ASSERT_TRUE(x > 10 && x < 90 && y > 10 && y < 40) << x << "," << y;
  // The circle fills the ten-pixel square from (x - 5, y - 5); its outline
  // may reach one pixel beyond.
  const double cx = x - 0.5;
  const double cy = y - 0.5;
  auto inTriangle = [&](int i, int j) { return j >= y + 1 && j <= y + 1 && i >= x - 1 && i <= x + 1; };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.background);
    m_image.fill(kBackground);
    m_context.m_backgroundColor = c.background;
    draw(&m_hit);
    int outline = 0;
    for (int j = 0; j < m_image.height(); ++j)
      for (int i = 0; i < m_image.width(); ++i)
      {
        const double d = std::hypot(i + 0.5 - cx, j + 0.5 - cy);
        const QRgb seen = m_image.pixel(i, j);
        if (d > 7.0)
          EXPECT_EQ(seen, kBackground) << i << "," << j;
        else if (inTriangle(i, j))
          EXPECT_EQ(seen, c.pen) << i << "," << j;
        else if (d < 3.5 && (j < y || j > y + 3))
          EXPECT_EQ(seen, c.fill) << i << "," << j;
        else if (d > 4.0 && seen == c.pen)
          ++outline;
      }
    EXPECT_GE(outline, 24);
  }
  EXPECT_EQ(m_hit.m_updates, 4);
}

TEST_F(Indicator, DrawsNothingWithoutWhatItNeeds)
{
  struct Case
  {
    const char* name;
    std::function<void(Indicator&)> take;
    bool withHit;
  } cases[] = {
    {"no hit information", [](Indicator&) {}, false},
    {"inactive view", [](Indicator& t) { t.m_view.m_bActive = false; }, true},
    {"no owner view", [](Indicator& t) { t.m_context.m_pOwnerView = nullptr; }, true},
    {"no drawing view", [](Indicator& t) { t.m_context.m_pDrawingView = nullptr; }, true},
    {"no input point", [](Indicator& t) { t.m_context.m_pInputPoint = nullptr; }, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    SetUp();
    c.take(*this);
    draw(c.withHit ? &m_hit : nullptr);
    EXPECT_TRUE(untouched());
    EXPECT_EQ(m_hit.m_updates, 0);
  }
  m_context.m_pPainter = nullptr;
  m_tracker.DrawTracker(&m_context, &m_hit);
  m_tracker.DrawTracker(nullptr, &m_hit);
  EXPECT_EQ(m_hit.m_updates, 0);
}
