// Host application services whose settings a test sets.
#pragma once
#include "documents/WyHostAppServices.h"

class CWyFakeHostAppServices : public CWyHostAppServices
{
public:
  void addRef() override {}
  void release() override {}

  OdString GetNewDrawingBaseName() const override { return m_newDrawingBaseName; }
  OdUInt32 GetOptionFlags() const override { return m_optionFlags; }
  OdInt32 GetLanguageId() const override { return m_languageId; }
  OdInt32 GetRuntimeFlags() const override { return m_runtimeFlags; }
  void SetRuntimeFlags(OdInt32 flags) override { m_runtimeFlags = flags; }

  // The mutex the application's implementation guards itself with.
  CWyMutex& mutex() { return m_mutex; }

  OdString m_newDrawingBaseName = L"Drawing";
  OdUInt32 m_optionFlags = 0;
  OdInt32 m_languageId = 0;
  OdInt32 m_runtimeFlags = 0;
};
