#include "commands/WyTempOverrideHandlerPrivate.h"

#include "documents/WyDatabase.h"
#include "root/OdError.h"

namespace
{
// The sequence is the Control or the Shift key, or the start of one (as
// QKeySequence::matches tells).
bool isModifierKey(const QKeySequence& keys)
{
  for (const int key : {int(Qt::Key_Control), int(Qt::Key_Shift)})
    if (keys.matches(QKeySequence(key)) != QKeySequence::NoMatch)
      return true;
  return false;
}
} // namespace

CWyTempOverrideItem::CWyTempOverrideItem(CWyDocument* pDocument, CWyDatabase* pDb, const QKeySequence& keys)
    : m_pDocument(pDocument), m_pDb(pDb), m_keys(keys)
{
}

CWyTempOverrideItem::~CWyTempOverrideItem() = default;

void CWyTempOverrideItem::Save(const CWyString& name, CWyDatabase* pDb)
{
  if (!pDb || pDb != m_pDb || m_saved.count(name) != 0)
    return;
  OdResBufPtr pValue = pDb->getSysVar(name);
  if (!pValue.isNull())
    m_saved.emplace(name, std::move(pValue));
}

void CWyTempOverrideItem::Restore()
{
  if (!m_pDb)
    return;
  for (const auto& [name, pValue] : m_saved)
  {
    try
    {
      m_pDb->setSysVar(name, pValue.get());
    }
    catch (const OdError&)
    {
      // The variable stays as it is; the others follow.
    }
  }
}

bool CWyTempOverrideItem::NeedRestore() const
{
  return !isModifierKey(m_keys);
}
