// The database context opens the drawables of its drawing's ids.
#include "db/core/DbObject.h"
#include "db/ids/DbObjectId.h"
#include "gi/GiContext.h"

OdGiDrawablePtr OdGiContextForDbDatabase::openDrawable(OdDbStub* drawableId)
{
  return OdGiDrawablePtr(OdDbObjectId(drawableId).openObject(OdDb::kForRead, true).get());
}
