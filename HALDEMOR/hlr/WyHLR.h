// The hidden-line request and its results: the application fills a
// Collector with the entities to draw, runs an Engine over it with a view
// (a target and a direction towards the eye) and reads the Data records, each
// a new curve entity, in no database, that is visible or hidden, with the
// source it came from.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbEntity.h"
#include "db/entities/DbViewport.h"
#include "db/ids/DbObjectId.h"
#include "db/ids/DbSubentId.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/OdArray.h"

namespace WyHLR
{
class HALDEMOR_EXPORT Data
{
public:
  enum Visibility : OdInt32
  {
    kVisible = 0,
    kHidden = 1,
    kUnset = 4
  };

  Data() = default;
  virtual ~Data();
  Data(const Data&) = delete;
  Data& operator=(const Data&) = delete;

  // The entity whose drawing made the curve: the innermost of the sources.
  void SetEntity(OdSmartPtr<OdDbEntity> pEntity) { m_pEntity = pEntity; }
  OdSmartPtr<OdDbEntity> GetEntity() const { return m_pEntity; }
  // The ids of the sources, outermost first.
  void SetObjectIds(const OdArray<OdDbObjectId>& ids) { m_ids = ids; }
  const OdArray<OdDbObjectId>& GetObjectIds() const { return m_ids; }
  void SetSubentId(const OdDbSubentId& id) { m_subentId = id; }
  const OdDbSubentId& GetSubentId() const { return m_subentId; }
  void SetVisibility(Visibility visibility) { m_visibility = visibility; }
  Visibility GetVisibility() const { return m_visibility; }
  void SetHlrVisibility(Visibility visibility) { m_hlrVisibility = visibility; }
  Visibility GetHlrVisibility() const { return m_hlrVisibility; }
  // The new curve entity, in no database.
  void SetResultEntity(OdSmartPtr<OdDbEntity> pEntity) { m_pResult = pEntity; }
  OdSmartPtr<OdDbEntity> GetResultEntity() const { return m_pResult; }

private:
  OdSmartPtr<OdDbEntity> m_pEntity;
  OdArray<OdDbObjectId> m_ids;
  OdDbSubentId m_subentId;
  Visibility m_visibility = kUnset;
  Visibility m_hlrVisibility = kUnset;
  OdSmartPtr<OdDbEntity> m_pResult;
};

class HALDEMOR_EXPORT Collector
{
public:
  Collector() = default;
  explicit Collector(const OdArray<OdDbObjectId>& ids);
  explicit Collector(const OdArray<OdSmartPtr<OdDbEntity>>& entities);
  // The inputs only: every result keeps exactly one owner.
  Collector(const Collector& other);
  Collector& operator=(const Collector&) = delete;
  // Deletes the results.
  virtual ~Collector();

  const OdArray<OdSmartPtr<OdDbEntity>>& GetInputEntities() const { return m_entities; }
  const OdArray<OdDbObjectId>& GetInputEntityIds() const { return m_ids; }
  // Duplicates are kept: an entity added twice is drawn twice.
  void AddEntity(OdSmartPtr<OdDbEntity> pEntity);
  void AddEntity(const OdDbObjectId& id);
  void AddEntities(const OdArray<OdSmartPtr<OdDbEntity>>& entities);
  void AddEntities(const OdArray<OdDbObjectId>& ids);
  // The first occurrence only; nothing when there is none.
  void RemoveEntity(OdSmartPtr<OdDbEntity> pEntity);
  void RemoveEntity(const OdDbObjectId& id);
  void RemoveEntities(const OdArray<OdSmartPtr<OdDbEntity>>& entities);
  void RemoveEntities(OdArray<OdDbObjectId>& ids);
  // Empties the inputs; the results stay.
  void Clear();

  // Appended to by each run, read by the application; the collector owns
  // every record (null ones are skipped).
  OdArray<Data*>& GetResults() { return m_results; }
  const OdArray<Data*>& GetResults() const { return m_results; }

private:
  OdArray<OdSmartPtr<OdDbEntity>> m_entities;
  OdArray<OdDbObjectId> m_ids;
  OdArray<Data*> m_results;
};

class HALDEMOR_EXPORT Engine
{
public:
  enum Options : int
  {
    // Result curves flattened onto the view plane.
    kProjection = 1,
    // Hidden parts returned too, as hidden results.
    kHiddenLines = 2
  };
  // What Run answers.
  enum RunResult : int
  {
    kRunDone = 0,
    // The abort callback asked to stop: the results drawn so far stay.
    kRunAborted = 1,
    // No view: the direction is zero or not finite; nothing is drawn.
    kRunNoView = 5
  };
  typedef void (*AbortCallback)(bool* pAbort);
  typedef void (*ProgressCallback)(int percent);

  explicit Engine(int options);
  // The viewport's target and direction; zero for an id that does not open
  // as a viewport.
  Engine(const OdDbObjectId& viewportId, int options);
  Engine(OdSmartPtr<OdDbViewport> pViewport, int options);
  // The direction runs from the target towards the eye; any length.
  Engine(const OdGePoint3d& target, const OdGeVector3d& direction, int options);
  virtual ~Engine();

  void SetAbortCallback(AbortCallback callback) { m_abort = callback; }
  void SetAcisConversionProgressCallBack(ProgressCallback callback) { m_solidProgress = callback; }
  void SetHLProgressCallBack(ProgressCallback callback) { m_progress = callback; }
  void SetWyConversionProgressCallBack(ProgressCallback callback) { m_ownProgress = callback; }
  // The engine keeps nothing between runs: nothing to clean.
  void CleanHlrCache() {}
  void CleanHlrCache(OdSmartPtr<OdDbEntity>, const OdDbObjectId&) {}
  void CleanHlrCache(OdSmartPtr<OdDbEntity>, OdGePoint3d, OdGeVector3d) {}

  // Draws the collector's inputs seen along the view and appends a result
  // for every visible piece (and, with kHiddenLines, every hidden one)
  // after the results already there. Without inputs and with the thread
  // pool there, nothing is drawn and no callback is called.
  int Run(Collector& collector);

  const OdGePoint3d& target() const { return m_target; }
  const OdGeVector3d& direction() const { return m_direction; }
  int options() const { return m_options; }

private:
  OdGePoint3d m_target;
  OdGeVector3d m_direction{0.0, 0.0, 0.0};
  int m_options;
  AbortCallback m_abort = nullptr;
  ProgressCallback m_solidProgress = nullptr;
  ProgressCallback m_progress = nullptr;
  ProgressCallback m_ownProgress = nullptr;
};
} // namespace WyHLR
