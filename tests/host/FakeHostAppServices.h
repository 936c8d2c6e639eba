// Host application services whose settings a test sets. With m_bReadFiles
// drawings are read by the SDK into databases of the fake
// application's class (CWyFakeDatabase); recoverFile always reads them so.
#pragma once
#include <map>
#include <vector>

#include "documents/WyHostAppServices.h"
#include "root/OdError.h"

class CWyFakeHostAppServices : public CWyHostAppServices
{
public:
  void addRef() override {}
  void release() override {}

  OdString program() override { return m_program; }
  // A CWyFakeDatabase.
  OdDbDatabasePtr createDatabase(bool createDefaultDrawing, OdDb::MeasurementValue measurement) const override;
  OdString findFile(const OdString& fileName, OdDbDatabase* pDb, int hint) override
  {
    return OdDbHostAppServices2::findFile(fileName, pDb, hint);
  }
  OdInt16 getAPERTURE() const override { return m_aperture; }
  OdInt16 getDRAGMODE() const override { return m_dragMode; }

  OdUInt16 GetAuditReportMode() const override { return m_auditReportMode; }
  OdString GetNewDrawingBaseName() const override { return m_newDrawingBaseName; }
  bool GetFileDialogSetting() const override { return m_bFileDialogs; }
  OdUInt32 GetKeywordDefaultColor() const override { return m_keywordDefaultColor; }
  OdUInt32 GetKeywordOptionColor() const override { return m_keywordOptionColor; }
  OdUInt32 GetOptionFlags() const override { return m_optionFlags; }
  OdInt16 GetOsnapSize() const override { return m_osnapSize; }
  OdUInt32 GetObjectSnapOptions() const override { return m_objectSnapOptions; }
  OdInt32 GetLanguageId() const override { return m_languageId; }
  OdUInt16 GetLineweightUnits() const override { return m_lineweightUnits; }
  OdString GetNoteEditor() const override { return m_noteEditor; }
  OdInt16 GetOffsetGapType() const override { return m_offsetGapType; }
  double GetClosestIntersectionValue() const override { return m_closestIntersectionValue; }
  OdInt32 GetRuntimeFlags() const override { return m_runtimeFlags; }
  void SetRuntimeFlags(OdInt32 flags) override { m_runtimeFlags = flags; }
  OdUInt32 GetInterfaceFlags() const override { return m_interfaceFlags; }
  OdUInt32 GetGraphicsFlags() const override { return m_graphicsFlags; }
  OdString GetPropertyFactoryFirstText() const override { return m_propertyFactoryTexts[0]; }
  OdString GetPropertyFactorySecondText() const override { return m_propertyFactoryTexts[1]; }
  OdUInt16 GetModelSpaceSwitch() const override { return m_modelSpaceSwitch; }
  // Whether m_systemVariables holds the name; the flag asked is kept.
  bool IsSystemVariableName(const OdString& name, bool bInteractive) const override;
  // The own name: m_variableNames by the upper-cased typed name, else that
  // name; the key: m_variableKeys by the own name, else the own name.
  void GetSystemVariableName(const OdString& typed, OdString& name) const override;
  void GetSystemVariableKey(const OdString& name, OdString& key) const override;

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

  // Keeps the call; throws OdError(m_readError) when that is set, reads the
  // file with m_bReadFiles, else answers m_pReadResult.
  OdDbDatabasePtr readFile(const OdString& fileName, bool allowCPConversion, bool partialLoad,
                           int shareMode, const OdString& password) override;

  // Null with m_bRecoverNothing, else the SDK's recovery.
  OdDbDatabasePtr recoverFile(const OdStreamBufPtr& pStreamBuf, OdDbAuditInfo* pAuditInfo,
                              const OdString& password) override
  {
    return m_bRecoverNothing ? OdDbDatabasePtr()
                             : CWyHostAppServices::recoverFile(pStreamBuf, pAuditInfo, password);
  }

  // The mutex the application's implementation guards itself with.
  CWyMutex& mutex() { return m_mutex; }

  OdString m_program = L"Fake application";
  OdUInt16 m_auditReportMode = 0;
  OdString m_newDrawingBaseName = L"Drawing";
  bool m_bFileDialogs = true;
  OdUInt32 m_keywordDefaultColor = 0;
  OdUInt32 m_keywordOptionColor = 0;
  OdUInt32 m_optionFlags = 0;
  OdInt16 m_osnapSize = 0;
  OdUInt32 m_objectSnapOptions = 0;
  OdInt32 m_languageId = 0;
  OdUInt16 m_lineweightUnits = 1;
  OdString m_noteEditor;
  OdInt16 m_offsetGapType = 0;
  double m_closestIntersectionValue = 0.0;
  OdInt32 m_runtimeFlags = 0;
  OdUInt32 m_interfaceFlags = 0;
  OdUInt32 m_graphicsFlags = 0;
  OdString m_propertyFactoryTexts[2];
  OdUInt16 m_modelSpaceSwitch = 0;
  std::vector<OdString> m_systemVariables;
  mutable std::vector<bool> m_systemVariableInteractive;
  std::map<OdString, OdString> m_variableNames;
  std::map<OdString, OdString> m_variableKeys;
  std::vector<ReadCall> m_reads;
  OdResult m_readError = eOk;
  OdDbDatabasePtr m_pReadResult;
  bool m_bReadFiles = false;
  // Every database made by createDatabase, newest last.
  mutable std::vector<OdDbDatabasePtr> m_createdDatabases;
  bool m_bRecoverNothing = false;
  OdInt16 m_aperture = 10;
  OdInt16 m_dragMode = 2;
};
