// Host application services whose settings a test sets.
#pragma once
#include <vector>

#include "documents/WyHostAppServices.h"
#include "root/OdError.h"

class CWyFakeHostAppServices : public CWyHostAppServices
{
public:
  void addRef() override {}
  void release() override {}

  OdString GetNewDrawingBaseName() const override { return m_newDrawingBaseName; }
  OdInt32 GetKeywordDefaultColor() const override { return m_keywordDefaultColor; }
  OdInt32 GetKeywordOptionColor() const override { return m_keywordOptionColor; }
  OdUInt32 GetOptionFlags() const override { return m_optionFlags; }
  OdInt32 GetLanguageId() const override { return m_languageId; }
  OdUInt16 GetLineweightUnits() const override { return m_lineweightUnits; }
  OdString GetNoteEditor() const override { return m_noteEditor; }
  OdInt32 GetRuntimeFlags() const override { return m_runtimeFlags; }
  void SetRuntimeFlags(OdInt32 flags) override { m_runtimeFlags = flags; }
  OdInt16 GetBlipDistance() const override { return m_blipDistance; }
  OdUInt32 GetInterfaceFlags() const override { return m_interfaceFlags; }

  struct ReadCall
  {
    OdString fileName;
    bool allowCPConversion;
    bool partialLoad;
    int shareMode;
    OdString password;
    // The option word while the file was read.
    OdInt32 runtimeFlags;
  };

  // Keeps the call; throws OdError(m_readError) when that is set, else
  // answers m_pReadResult.
  OdDbDatabasePtr readFile(const OdString& fileName, bool allowCPConversion, bool partialLoad,
                           int shareMode, const OdString& password) override
  {
    m_reads.push_back({fileName, allowCPConversion, partialLoad, shareMode, password, m_runtimeFlags});
    if (m_readError != eOk)
      throw OdError(m_readError);
    return m_pReadResult;
  }

  // The mutex the application's implementation guards itself with.
  CWyMutex& mutex() { return m_mutex; }

  OdString m_newDrawingBaseName = L"Drawing";
  OdInt32 m_keywordDefaultColor = 0;
  OdInt32 m_keywordOptionColor = 0;
  OdUInt32 m_optionFlags = 0;
  OdInt32 m_languageId = 0;
  OdUInt16 m_lineweightUnits = 1;
  OdString m_noteEditor;
  OdInt32 m_runtimeFlags = 0;
  std::vector<ReadCall> m_reads;
  OdResult m_readError = eOk;
  OdDbDatabasePtr m_pReadResult;
  OdInt16 m_blipDistance = 0;
  OdUInt32 m_interfaceFlags = 0;
};
