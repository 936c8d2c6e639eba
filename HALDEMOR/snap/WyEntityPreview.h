// The image preview of a large drag: the application renders the dragged
// entities once into an image (CWyEntityPreview, made by the last registered
// CWySelectionSetPreviewFactory), and CWyEntityDraggingPreviewModifier is
// the function a command gives for changing one dragged entity.
#pragma once
#include <functional>

#include <QImage>

#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "db/entities/DbEntity.h"
#include "db/ids/DbObjectId.h"
#include "ge/GePoint3d.h"
#include "root/OdArray.h"
#include "root/RxClass.h"

class CWyView;

class HALDEMOR_EXPORT CWyEntityDraggingPreviewModifier
{
public:
  typedef std::function<OdDbEntityPtr(OdDbEntityPtr)> Single;
  typedef std::function<OdArray<OdDbEntityPtr>(OdDbEntityPtr)> Multiple;

  CWyEntityDraggingPreviewModifier() = default;
  CWyEntityDraggingPreviewModifier(std::nullptr_t) {}
  CWyEntityDraggingPreviewModifier(Single single) : m_single(std::move(single)) {}
  CWyEntityDraggingPreviewModifier(Multiple multiple) : m_multiple(std::move(multiple)) {}
  virtual ~CWyEntityDraggingPreviewModifier();
  CWyEntityDraggingPreviewModifier(const CWyEntityDraggingPreviewModifier&) = default;
  CWyEntityDraggingPreviewModifier& operator=(const CWyEntityDraggingPreviewModifier&) = default;

  bool IsNull() const;
  // Appends what the multiple function gives, else the single function's
  // one result (a null one too), else nothing.
  void Modify(const OdDbEntityPtr& pEntity, OdArray<OdDbEntityPtr>& results) const;
  OdArray<OdDbEntityPtr> operator()(const OdDbEntityPtr& pEntity) const;

private:
  Single m_single;
  Multiple m_multiple;
};

class CWySelectionSetPreviewFactory;

class HALDEMOR_EXPORT CWyEntityPreview : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyEntityPreview);

  // The dragged ids, a copy of the modifier, the optional position and the
  // command's number: the image preview applies the modifier itself.
  virtual void Init(const OdDbObjectIdArray& ids, const CWyEntityDraggingPreviewModifier& modifier,
                    const OdGePoint3d* pPosition, double value) = 0;
  virtual void Init(const OdArray<OdDbEntityPtr>& entities) = 0;
  // Called when the view has changed.
  virtual void SetView(CWyView* pView) = 0;
  // Brings the image up to date; before every use of the image.
  virtual void Refresh() = 0;
  virtual void Terminate() = 0;
  WY_RESERVED_SLOT(6)
  virtual bool HasImage() const = 0;
  virtual QImage GetImage() const = 0;

  // The last registered factory, or null.
  static CWySelectionSetPreviewFactory* GetFactory();
  // Null when no factory is registered.
  static OdSmartPtr<CWyEntityPreview> Create();
  // The registry does not own the factories; null is ignored.
  static void AddFactory(CWySelectionSetPreviewFactory* pFactory);
  static void RemoveFactory(CWySelectionSetPreviewFactory* pFactory);
};
typedef OdSmartPtr<CWyEntityPreview> CWyEntityPreviewPtr;

class HALDEMOR_EXPORT CWySelectionSetPreviewFactory
{
public:
  virtual ~CWySelectionSetPreviewFactory();
  virtual CWyEntityPreviewPtr CreatePreview() = 0;
};
