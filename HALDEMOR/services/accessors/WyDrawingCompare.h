// IWyDrawingCompare: the drawing comparison a plug-in provides. The object
// registers itself when made and clears the registration when destroyed,
// whatever it holds then.
#pragma once
#include <memory>
#include <vector>

#include "HaldemorExport.h"
#include "core/WyString.h"

namespace WyCommonFile
{
class IItem;
}

class HALDEMOR_EXPORT IWyDrawingCompare
{
public:
  typedef std::vector<std::shared_ptr<WyCommonFile::IItem>> Items;

  IWyDrawingCompare();
  virtual ~IWyDrawingCompare();
  IWyDrawingCompare(const IWyDrawingCompare&) = delete;
  IWyDrawingCompare& operator=(const IWyDrawingCompare&) = delete;

  // Nothing to forget here.
  virtual void Invalidate(std::shared_ptr<WyCommonFile::IItem> pItem);
  virtual bool Compare(const Items& items, int flags) = 0;
  // The picture of the command in the theme's set.
  virtual CWyString GetIcon();

  // Compares the one item.
  bool Invoke(std::shared_ptr<WyCommonFile::IItem> pItem);

  static IWyDrawingCompare* Get();
};
