// CWyDraggingPreview: the sandbox in which an interactive command changes
// objects on every drag step without touching the drawing. Objects asked for
// writing are handed out as copies in a private preview database, as
// in-memory clones, or (for an entity that refuses to be cloned for
// dragging) as the drawing's own object, whose state is kept when it is
// handed out and put back by the rollback. Per-type overrides, made by registered factories, decide whether
// a preview database is needed and take part in every step.
#pragma once
#include <map>
#include <vector>

#include "HaldemorExport.h"
#include "db/core/DbDatabase.h"
#include "db/entities/DbEntity.h"
#include "db/ids/DbObjectId.h"
#include "gi/GiRecordingDraw.h"
#include "root/OdArray.h"
#include "root/RxClass.h"

class CWyDraggingPreview;
typedef OdSmartPtr<CWyDraggingPreview> CWyDraggingPreviewPtr;

// A per-type hook of a preview. The defaults do nothing and answer state 0.
class HALDEMOR_EXPORT CWyDraggingPreviewOverride : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyDraggingPreviewOverride);

  // Bits of GetState.
  enum State : OdUInt32
  {
    kImageRequired = 0x1,
    kTakesPart = 0x2,
    // Only together with kTakesPart.
    kNeedsDatabase = 0x4,
    kNeedsEvaluation = 0x8
  };

  virtual OdUInt32 GetState(CWyDraggingPreview* pPreview);
  // Objects to clone into the preview database with the dragged ones.
  virtual OdDbObjectIdArray GetDependencies(CWyDraggingPreview* pPreview);
  virtual void BeginClone(CWyDraggingPreview* pPreview);
  virtual void EndClone(CWyDraggingPreview* pPreview);
  virtual void BeginModification(CWyDraggingPreview* pPreview);
  // 0 for success.
  virtual OdUInt32 Evaluate(CWyDraggingPreview* pPreview);
  virtual void EndModification(CWyDraggingPreview* pPreview);
  virtual void Revert(CWyDraggingPreview* pPreview);
  // May change the entities about to be drawn.
  virtual void FilterModifiedEntities(OdArray<OdDbEntityPtr>& entities);
};
typedef OdSmartPtr<CWyDraggingPreviewOverride> CWyDraggingPreviewOverridePtr;

class HALDEMOR_EXPORT CWyDraggingPreviewOverrideFactory
{
public:
  virtual ~CWyDraggingPreviewOverrideFactory();
  // A new override, or null when the factory takes no part.
  virtual CWyDraggingPreviewOverridePtr CreateOverride() = 0;
};

// A world draw that draws nothing; drawing a drawable into it lets the
// drawable and its nested drawables run their drawing code once.
class HALDEMOR_EXPORT CWyDraggingPreviewDummyGeometry : public OdGiEmptyWorldDraw
{
};

class HALDEMOR_EXPORT CWyDraggingPreview : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyDraggingPreview);

  // What the command does with the dragged objects; the preview only keeps
  // the value for its callers.
  enum PreviewTransform : OdInt32
  {
    kTransformNone = 0,
    kTransformMove = 1,
    kTransformCopy = 2,
    kTransformRotate = 3,
    kTransformScale = 4,
    kTransformMirror = 5,
    kTransformStretch = 6,
    kTransformGrip = 7
  };

  CWyDraggingPreview();
  ~CWyDraggingPreview() override;
  CWyDraggingPreview(const CWyDraggingPreview&) = delete;
  CWyDraggingPreview& operator=(const CWyDraggingPreview&) = delete;

  virtual void Set(const OdDbObjectIdArray& ids, PreviewTransform transform);
  virtual void BeginModification();
  virtual OdDbObjectPtr GetObjectForWrite(const OdDbObjectId& id);
  // A null object is kept as an empty entry that is never drawn.
  virtual void SetModifiedObject(const OdDbObjectId& id, OdDbObjectPtr pObject);
  // Keeps the objects that are not null and lie outside any database or are
  // the object of id itself.
  virtual void SetModifiedObjects(const OdDbObjectId& id, OdArray<OdDbObjectPtr> objects);
  virtual void EndModification();
  virtual bool NeedEvaluation() const;
  // True when an override's evaluation failed.
  virtual bool Evaluate();
  virtual OdDbObjectPtr GetObjectForRead(const OdDbObjectId& id) const;
  virtual OdArray<OdDbEntityPtr> GetModifiedEntities() const;
  // Back to the state right after Set, the drawing's own objects included.
  virtual void RevertAllChanges();
  virtual PreviewTransform GetTransformType() const;

  // Through the registered class: eNotInitializedYet when it is not
  // registered, the wrong-class error when it makes another kind of object.
  static CWyDraggingPreviewPtr Create(const OdDbObjectIdArray& ids, PreviewTransform transform);
  // The registry does not own the factories; null is ignored.
  static void AddFactory(CWyDraggingPreviewOverrideFactory* pFactory);
  static void RemoveFactory(CWyDraggingPreviewOverrideFactory* pFactory);

  OdDbDatabasePtr GetOriginalDatabase() const;
  OdDbDatabasePtr GetClonedDatabase() const;
  const OdDbObjectIdArray& GetObjectsForDragging() const;

protected:
  // A new object of the registered class, checked to be a Preview.
  template <class Preview>
  static OdSmartPtr<Preview> MakeThroughClass();

  void SetEvaluationFailed() { m_bEvaluationFailed = true; }
  bool IsImageRequired() const { return m_bImageRequired; }

private:
  void DropPreviewDatabase();
  void CollectOverrides(bool& needsDatabase);
  void MakePreviewDatabase();
  void CopyUnitSettings();
  void CopyLayerZeroColor();
  void ReadIdMapping(const OdDbIdMapping& mapping);
  OdDbObjectPtr HandOutSource(const OdDbObjectId& id);
  void KeepSourceState(OdDbObject* pSource);
  void RevertSourceChanges();
  void AbortPreviewTransaction();
  void ReplaceRecorded(const OdDbObjectId& id, const OdArray<OdDbEntityPtr>& entities);
  void RedrawHandedOutSources();

  OdArray<CWyDraggingPreviewOverridePtr> m_overrides;
  std::multimap<OdDbObjectId, OdDbEntityPtr> m_modified;
  PreviewTransform m_transform = kTransformNone;
  bool m_bModifying = false;
  OdDbDatabasePtr m_pPreviewDb;
  OdDbDatabasePtr m_pOriginalDb;
  std::map<OdDbObjectId, OdDbObjectId> m_cloneMap;
  OdDbObjectIdArray m_topLevelClones;
  OdDbObjectIdArray m_draggedIds;
  bool m_bNeedEvaluation = false;
  bool m_bImageRequired = false;
  bool m_bEvaluationFailed = false;
  // The drawing's own objects handed out for writing, as they were.
  struct SourceState
  {
    OdDbObjectId id;
    OdDbObjectPtr pState;
    bool erased;
  };
  std::vector<SourceState> m_sourceStates;
};

template <class Preview>
OdSmartPtr<Preview> CWyDraggingPreview::MakeThroughClass()
{
  OdRxClass* pClass = Preview::desc();
  if (!pClass)
    throw OdError(eNotInitializedYet);
  const OdRxObjectPtr pObject = pClass->create();
  if (!pObject || !pObject->isKindOf(pClass))
    throw OdError_NotThatKindOfClass(pObject ? pObject->isA() : nullptr, pClass);
  return OdSmartPtr<Preview>(static_cast<Preview*>(pObject.get()));
}
