// CWyUserInfo: the profile of the signed-in user as the application filled
// it (names, e-mail, ids, overrides). The library keeps one instance, made on
// demand, and attaches no meaning to the values.
#pragma once
#include <utility>

#include <QtCore/QString>

#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyUserInfo
{
public:
  virtual ~CWyUserInfo();

  // Every getter answers the stored string; the reference lives until the
  // field is set again or the instance is reset, so callers copy what they keep.
  virtual const QString& GetAppId() const = 0;
  // Composes "first last" into the stored name while it is empty.
  virtual const QString& GetName() = 0;
  virtual const QString& GetFirstName() const = 0;
  virtual const QString& GetLastName() const = 0;
  virtual const QString& GetEmail() const = 0;
  virtual const QString& GetCreatedAt() const = 0;
  virtual const QString& GetUserId() const = 0;
  virtual const QString& GetLanguageOverride() const = 0;
  virtual const QString& GetCountryOverride() const = 0;
  virtual const QString& GetUserHash() const = 0;
  virtual void SetAppId(QString appId) = 0;
  virtual void SetName(QString name) = 0;
  virtual void SetFirstName(QString firstName) = 0;
  virtual void SetLastName(QString lastName) = 0;
  virtual void SetEmail(QString email) = 0;
  virtual void SetCreatedAt(QString createdAt) = 0;
  virtual void SetUserId(QString userId) = 0;
  virtual void SetLanguageOverride(QString languageOverride) = 0;
  virtual void SetCountryOverride(QString countryOverride) = 0;
  virtual void SetUserHash(QString userHash) = 0;
};

// The record behind CWyUserInfo: a getter and a setter per field, values
// kept as given.
class HALDEMOR_EXPORT CWyUserInfoImpl : public CWyUserInfo
{
public:
  const QString& GetAppId() const override { return m_appId; }
  const QString& GetName() override;
  const QString& GetFirstName() const override { return m_firstName; }
  const QString& GetLastName() const override { return m_lastName; }
  const QString& GetEmail() const override { return m_email; }
  const QString& GetCreatedAt() const override { return m_createdAt; }
  const QString& GetUserId() const override { return m_userId; }
  const QString& GetLanguageOverride() const override { return m_languageOverride; }
  const QString& GetCountryOverride() const override { return m_countryOverride; }
  const QString& GetUserHash() const override { return m_userHash; }
  void SetAppId(QString appId) override { m_appId = std::move(appId); }
  void SetName(QString name) override { m_name = std::move(name); }
  void SetFirstName(QString firstName) override { m_firstName = std::move(firstName); }
  void SetLastName(QString lastName) override { m_lastName = std::move(lastName); }
  void SetEmail(QString email) override { m_email = std::move(email); }
  void SetCreatedAt(QString createdAt) override { m_createdAt = std::move(createdAt); }
  void SetUserId(QString userId) override { m_userId = std::move(userId); }
  void SetLanguageOverride(QString languageOverride) override
  {
    m_languageOverride = std::move(languageOverride);
  }
  void SetCountryOverride(QString countryOverride) override
  {
    m_countryOverride = std::move(countryOverride);
  }
  void SetUserHash(QString userHash) override { m_userHash = std::move(userHash); }

private:
  QString m_appId;
  QString m_name;
  QString m_email;
  QString m_createdAt;
  QString m_userId;
  QString m_languageOverride;
  QString m_countryOverride;
  QString m_userHash;
  QString m_firstName;
  QString m_lastName;
};

// The process-wide instance, null until the first GetWyUserInfo.
HALDEMOR_EXPORT extern CWyUserInfo* g_wyUserInfo;
// Makes a new, empty instance when there is none. Not locked: GUI thread.
HALDEMOR_EXPORT CWyUserInfo* GetWyUserInfo();
// Destroys the instance, if any; the next GetWyUserInfo starts empty.
HALDEMOR_EXPORT void ResetWyUserInfo();
