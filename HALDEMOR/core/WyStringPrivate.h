// The private object of CWyString. Internal: only WyString.cpp includes it.
#pragma once

#include <QtCore/QString>

class QByteArray;
class OdString;

class CWyStringPrivateData
{
public:
  CWyStringPrivateData() = default;
  CWyStringPrivateData(CWyStringPrivateData const&) = delete;
  CWyStringPrivateData& operator=(CWyStringPrivateData const&) = delete;
  ~CWyStringPrivateData();

  QString* m_pMaster = nullptr;   // the UTF-16 text; null until first used
  QByteArray* m_pAnsi = nullptr;  // the local 8-bit form, or null
  OdString* m_pWide = nullptr;    // the UTF-32 form, or null
  unsigned int m_nCodePage = 0;   // Windows ANSI code page; 0 when none was given

protected:
  // The master lives inside this object once made, so a copy of a string
  // costs one allocation, not two.
  alignas(QString) unsigned char m_masterStorage[sizeof(QString)];
};

class CWyStringPrivate : public CWyStringPrivateData
{
public:
  // The master, created as a null QString on first use and never replaced.
  QString& master();
  // The caches, built on demand.
  OdString& odString();
  QByteArray& ansi();

  void dropCaches();
  void dropAnsi();
  // Replaces the master text and drops both caches.
  void setMaster(QString const& text);
  // The UTF-32 write: the text becomes the UTF-32 cache and the master.
  void setOdString(OdString const& text);
  // The copy routine: shares the other's text and takes its code page.
  void set(CWyStringPrivate& other);
  // Makes the master null again; the code page stays.
  void clear();
};
