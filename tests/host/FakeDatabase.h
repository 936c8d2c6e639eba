// A drawing database of the application, made with CWyFakeDatabase::create()
// or read into by the fake host application services. The document
// variables are plain members (m_CMDECHO, m_LASTPOINT, …) that a test sets
// and reads, and every answer of getDWGCODEPAGE is kept.
#pragma once
#include <vector>

#include "documents/WyDatabase.h"
#include "documents/WyFileData.h"

class CWyFakeDatabase : public CWyDatabase
{
public:
  // A database with the records every drawing has, or an empty one for a
  // reader. Registers the fake host's run-time classes first, which a
  // database needs for its class.
  static OdSmartPtr<CWyFakeDatabase> create(bool defaultDrawing = true);

  explicit CWyFakeDatabase(bool defaultDrawing = true) : CWyDatabase(defaultDrawing) {}

  // Keeps the result of the save in m_saves.
  void SaveToFile(CWyFileData& fileData, bool flag) override;
  const CWyUnitsFormatter* GetUnitsFormatter() const override { return m_pUnitsFormatter; }
  CWyFileData* GetFileData() override { return m_pFileData; }
  CWyGsModel* GetGsModel() override { return m_pGsModel; }
  CWyGsModel* GetCacheGsModel() override { return m_pCacheGsModel; }
  bool IsIsometricSnap() const override { return m_bIsometricSnap; }
  OdUInt16 GetSnapIsoPair() const override { return m_snapIsoPair; }
  double GetSnapAngle() const override { return m_dSnapAngle; }
  OdGePoint2d GetSnapBase() const override { return m_snapBase; }

  OdCodePageId getDWGCODEPAGE() const override
  {
    const OdCodePageId answer = CWyDatabase::getDWGCODEPAGE();
    m_codePageAnswers.push_back(answer);
    return answer;
  }

  // Each variable keeps its value and every value set, in order.
#define WY_FAKE_DOCUMENT_VARIABLE(NAME, TYPE)                                      \
  TYPE get##NAME() const override { return m_##NAME; }                             \
  void set##NAME(TYPE value) override                                              \
  {                                                                                \
    m_##NAME = value;                                                              \
    m_##NAME##Set.push_back(value);                                                \
  }                                                                                \
  TYPE m_##NAME{};                                                                 \
  std::vector<TYPE> m_##NAME##Set;
  WY_DOCUMENT_VARIABLES(WY_FAKE_DOCUMENT_VARIABLE)
#undef WY_FAKE_DOCUMENT_VARIABLE

  struct SaveCall
  {
    CWyString fileName;
    bool flag;
    CWyFileData::FileType type;
    OdDb::DwgVersion version;
  };

  const CWyUnitsFormatter* m_pUnitsFormatter = nullptr;
  bool m_bIsometricSnap = false;
  OdUInt16 m_snapIsoPair = 0;
  double m_dSnapAngle = 0.0;
  OdGePoint2d m_snapBase;
  CWyFileData* m_pFileData = nullptr;
  CWyGsModel* m_pGsModel = nullptr;
  CWyGsModel* m_pCacheGsModel = nullptr;
  std::vector<SaveCall> m_saves;
  mutable std::vector<OdCodePageId> m_codePageAnswers;
};
