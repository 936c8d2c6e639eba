// The library's standards records, made by the pseudo-constructors of
// CWyStdsError and CWyStdsFix (documents/standards/WyStds.h) with one reference.
#pragma once
#include "HaldemorExport.h"
#include "documents/standards/WyStds.h"

// The named values both records carry.
class HALDEMOR_EXPORT CWyStdsPropertyMap
{
public:
  int Count() const;
  // A null result has two meanings, a name that is absent or one stored with a null value; looking
  // the name up in All() tells them apart.
  OdResBufPtr Get(const CWyString& name) const;
  // Setting "Color" twice leaves Count() at 1, while "Color" and "color" are two entries.
  void Set(const CWyString& name, OdResBufPtr pValue);
  void Clear();
  // Refers to the live map, so a later Set or Clear shows through it; copy it to keep a fixed set.
  const CWyStdsProperties& All() const;

private:
  CWyStdsProperties m_properties;
};

class HALDEMOR_EXPORT CWyStdsErrorImpl : public CWyStdsError
{
public:
  CWyString ApplyFix(CWyStdsFix* pFix) override;
  void SetBadObjectId(OdDbObjectId id) override;
  OdDbObjectId GetBadObjectId() override;
  void SetBadObjectName(CWyString name) override;
  CWyString GetBadObjectName() override;
  void SetDescription(CWyString description) override;
  CWyString GetDescription() override;
  void SetErrorTypeName(CWyString name) override;
  CWyString GetErrorTypeName() override;
  void SetPlugin(OdSmartPtr<CWyStdsPlugins> pPlugin) override;
  OdSmartPtr<CWyStdsPlugins> GetPlugins() override;
  int PropertyCount() override;
  OdResBufPtr GetPropertyValue(CWyString name) override;
  void SetPropertyValue(CWyString name, OdResBufPtr pValue) override;
  // Works on m_properties alone: the ids, texts, plug-in and the user's ignore choice survive, so
  // a record used again needs those set anew.
  void Reset() override;
  void GetIgnoredByUser(bool& ignored, CWyString& reason) override;
  void SetIgnoredByUser(bool ignored, CWyString reason) override;
  // Adding or removing entries in the result leaves the record as it was, but changing a value's
  // contents is seen by both.
  CWyStdsProperties getErrorMap() override;
  // Nothing is kept of the application's choice: the out-arguments stay as
  // they were passed.
  virtual void GetIgnoredByApplication(bool& ignored, CWyString& reason);
  virtual void SetIgnoredByApplication(bool ignored, CWyString reason);

private:
  // A counted reference: the record keeps its plug-in alive for as long as it holds it.
  OdSmartPtr<CWyStdsPlugins> m_pPlugin;
  OdDbObjectId m_badObjectId;
  CWyString m_badObjectName;
  CWyString m_description;
  CWyString m_errorTypeName;
  CWyString m_ignoreReason;
  bool m_bIgnoredByUser = false;
  CWyStdsPropertyMap m_properties;
};

class HALDEMOR_EXPORT CWyStdsFixImpl : public CWyStdsFix
{
public:
  void SetDescription(CWyString description) override;
  CWyString GetDescription() override;
  void SetFixObjectId(OdDbObjectId id) override;
  OdDbObjectId GetFixObjectId() override;
  void SetFixObjectName(CWyString name) override;
  CWyString GetFixObjectName() override;
  int PropertyCount() override;
  OdResBufPtr GetPropertyValue(CWyString name) override;
  void SetPropertyValue(CWyString name, OdResBufPtr pValue) override;
  void Reset() override;
  void SetStandardFileName(CWyString name) override;
  CWyString GetStandardFileName() override;
  // Not part of CWyStdsFix, so callers need this type to reach it.
  CWyStdsProperties getFixMap() const;

private:
  CWyString m_description;
  CWyString m_fixObjectName;
  CWyString m_standardFileName;
  OdDbObjectId m_fixObjectId;
  CWyStdsPropertyMap m_properties;
};
