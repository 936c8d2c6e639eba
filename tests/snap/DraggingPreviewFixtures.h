// What the dragging-preview tests share: the run-time classes, registered
// once for the suite as the application registers them (bases first), a
// line that refuses to be cloned for dragging, the drawing's text that a
// rollback must keep, and an override factory whose overrides count calls.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/dxf/DbDxfIo.h"
#include "db/entities/DbLine.h"
#include "snap/WyEntityDraggingPreview.h"
#include "support/DxfTestUtil.h"

class DraggingPreviewClasses : public ::testing::Environment
{
public:
  void SetUp() override
  {
    CWyDraggingPreviewOverride::rxInit();
    CWyDraggingPreview::rxInit();
    CWyEntityDraggingPreview::rxInit();
    CWyEntityPreview::rxInit();
  }
  void TearDown() override
  {
    CWyEntityPreview::rxUninit();
    CWyEntityDraggingPreview::rxUninit();
    CWyDraggingPreview::rxUninit();
    CWyDraggingPreviewOverride::rxUninit();
  }
};
inline const auto* const g_draggingPreviewClasses = ::testing::AddGlobalTestEnvironment(new DraggingPreviewClasses);

// A line that a drag must change in place.
class RefusingLine : public OdDbLine
{
public:
  bool cloneMeForDragging() override { return false; }
};

inline OdDbLinePtr newLine(const OdGePoint3d& from, const OdGePoint3d& to, bool refusesCloning)
{
  OdDbLinePtr pLine = refusesCloning ? OdDbLinePtr(new RefusingLine, kOdRxObjAttach) : OdDbLine::createObject();
  pLine->setStartPoint(from);
  pLine->setEndPoint(to);
  return pLine;
}

// What a rollback must keep: every section but the header, whose handle
// seed may move on with objects that were added and taken back.
inline std::string drawingText(const OdDbDatabase& db)
{
  const std::string text = odDbWriteDxf(db, OdDb::vAC15);
  std::string kept;
  for (const char* section : {"TABLES", "BLOCKS", "ENTITIES", "OBJECTS"})
    kept += DxfTest::sectionText(text, section);
  return kept;
}

// The override a test describes by its state and counts the calls of.
struct Calls
{
  int beginClone = 0, endClone = 0, begin = 0, end = 0, evaluate = 0, revert = 0, filter = 0;
};

class CountingOverride : public CWyDraggingPreviewOverride
{
public:
  OdUInt32 GetState(CWyDraggingPreview*) override { return state; }
  OdDbObjectIdArray GetDependencies(CWyDraggingPreview*) override { return dependencies; }
  void BeginClone(CWyDraggingPreview*) override { ++pCalls->beginClone; }
  void EndClone(CWyDraggingPreview*) override { ++pCalls->endClone; }
  void BeginModification(CWyDraggingPreview*) override { ++pCalls->begin; }
  OdUInt32 Evaluate(CWyDraggingPreview*) override
  {
    ++pCalls->evaluate;
    return status;
  }
  void EndModification(CWyDraggingPreview*) override { ++pCalls->end; }
  void Revert(CWyDraggingPreview*) override { ++pCalls->revert; }
  void FilterModifiedEntities(OdArray<OdDbEntityPtr>& entities) override
  {
    ++pCalls->filter;
    if (filter)
      filter(entities);
  }

  OdUInt32 state = 0;
  OdUInt32 status = 0;
  OdDbObjectIdArray dependencies;
  std::function<void(OdArray<OdDbEntityPtr>&)> filter;
  Calls* pCalls = nullptr;
};

class Factory : public CWyDraggingPreviewOverrideFactory
{
public:
  explicit Factory(OdUInt32 state, OdUInt32 status = 0) : m_state(state), m_status(status)
  {
    CWyDraggingPreview::AddFactory(this);
  }
  ~Factory() override { CWyDraggingPreview::RemoveFactory(this); }
  Factory(const Factory&) = delete;
  Factory& operator=(const Factory&) = delete;

  CWyDraggingPreviewOverridePtr CreateOverride() override
  {
    if (m_bThrows)
      throw OdError(eInvalidInput);
    if (m_bNone)
      return CWyDraggingPreviewOverridePtr();
    OdSmartPtr<CountingOverride> pOverride = OdRxObjectImpl<CountingOverride>::createObject();
    pOverride->state = m_state;
    pOverride->status = m_status;
    pOverride->dependencies = dependencies;
    pOverride->filter = filter;
    pOverride->pCalls = &calls;
    made.push_back(pOverride.get());
    return CWyDraggingPreviewOverridePtr(pOverride.get());
  }

  Calls calls;
  OdDbObjectIdArray dependencies;
  std::function<void(OdArray<OdDbEntityPtr>&)> filter;
  std::vector<CountingOverride*> made;
  bool m_bThrows = false;
  bool m_bNone = false;

private:
  OdUInt32 m_state;
  OdUInt32 m_status;
};

