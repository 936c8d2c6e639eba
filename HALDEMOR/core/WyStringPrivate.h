// The private object of CWyString. Internal: only WyString.cpp includes it.
#pragma once

#include <cstddef>

#include <QtCore/QString>

class QByteArray;
class OdString;

// Hidden from the library's exports: every copy of a string runs through
// these members, and the compiler inlines only calls that the dynamic linker
// cannot redirect.
class __attribute__((visibility("hidden"))) CWyStringPrivateData
{
public:
  CWyStringPrivateData() = default;
  CWyStringPrivateData(CWyStringPrivateData const&) = delete;
  CWyStringPrivateData& operator=(CWyStringPrivateData const&) = delete;
  // Inline, so that freeing a string without caches costs no call.
  ~CWyStringPrivateData()
  {
    if (m_pMaster)
      m_pMaster->~QString();
    if (m_pAnsi || m_pWide)
      freeCaches();
  }

  QString* m_pMaster = nullptr;   // the UTF-16 text; null until first used
  QByteArray* m_pAnsi = nullptr;  // the local 8-bit form, or null
  OdString* m_pWide = nullptr;    // the UTF-32 form, or null
  unsigned int m_nCodePage = 0;   // Windows ANSI code page; 0 when none was given

protected:
  // The master lives inside this object once made, so a copy of a string
  // costs one allocation, not two.
  alignas(QString) unsigned char m_masterStorage[sizeof(QString)];

private:
  void freeCaches();
};

class __attribute__((visibility("hidden"))) CWyStringPrivate final : public CWyStringPrivateData
{
public:
  // Every string owns one of these, so they come from a free list per thread
  // instead of the general heap.
  static void* operator new(std::size_t size);
  static void operator delete(void* block) noexcept;

  CWyStringPrivate() = default;
  // The copy routine on a new object: it has no caches to drop yet.
  explicit CWyStringPrivate(CWyStringPrivate const& source);

  // The master, created as a null QString on first use and never replaced.
  QString& master();
  // The master, or the null text while there is none; makes nothing.
  const QString& masterOrNull() const;
  // The caches, built on demand.
  OdString& odString();
  QByteArray& ansi();

  void dropCaches();
  void dropAnsi();
  // Replaces the master text and drops both caches.
  void setMaster(QString const& text);
  // Appends in place: the text grows by amortised steps, not by copies.
  void appendToMaster(QString const& text);
  // The UTF-32 write: the text becomes the UTF-32 cache and the master.
  void setOdString(OdString const& text);
  // The copy routine: shares the other's text and takes its code page.
  void set(CWyStringPrivate const& other);
  // Makes the master null again; the code page stays.
  void clear();
};
