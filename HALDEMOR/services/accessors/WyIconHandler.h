// CWyIconHandler: the application's source of icons, installed through its
// accessor pair; icon loading asks its first two operations. ReservedNN keeps
// slot NN of an operation that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "services/accessors/WyAccessor.h"

class CWyString;
class QIcon;
class QPixmap;

class HALDEMOR_EXPORT CWyIconHandler
{
public:
  CWyIconHandler() = default;

  // The picture at a resource path rendered at a pixel size; the library
  // passes the third argument empty.
  virtual QIcon GetIcon(const CWyString& path, int size, const CWyString& extra) = 0;
  virtual QPixmap GetPixmap(const CWyString& path, int size, const CWyString& extra) = 0;
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)

protected:
  // Not deleted through this interface.
  ~CWyIconHandler() = default;
};

WY_DECLARE_ACCESSOR(WyIconHandler);
