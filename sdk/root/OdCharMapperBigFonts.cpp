#include <map>
#include <mutex>

#include <QtCore/QString>

#include "root/OdCharMapper.h"

namespace
{
struct Registry
{
  std::mutex mutex;
  std::map<QString, OdCodePageId> codePages; // by folded file name
};

Registry& registry()
{
  static Registry instance;
  return instance;
}

QString keyOf(const OdString& fileName)
{
  return QString::fromWCharArray(fileName.c_str()).toCaseFolded();
}
} // namespace

void OdCharMapper::addBigFontWithCodepage(const OdString& bigFontFileName, OdCodePageId codePage)
{
  Registry& r = registry();
  const std::lock_guard<std::mutex> lock(r.mutex);
  r.codePages[keyOf(bigFontFileName)] = codePage;
}

OdCodePageId OdCharMapper::bigFontCodepage(const OdString& bigFontFileName, bool& found)
{
  Registry& r = registry();
  const std::lock_guard<std::mutex> lock(r.mutex);
  const auto entry = r.codePages.find(keyOf(bigFontFileName));
  found = entry != r.codePages.end();
  return found ? entry->second : CP_UNDEFINED;
}
