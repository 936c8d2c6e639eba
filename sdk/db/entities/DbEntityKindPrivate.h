// The entity as one of its kinds, for code that works kind by kind.
#pragma once
#include "db/entities/DbEntity.h"

template <class T>
const T* odDbKindOf(const OdDbEntity& entity)
{
  return entity.isKindOf(T::desc()) ? static_cast<const T*>(&entity) : nullptr;
}
