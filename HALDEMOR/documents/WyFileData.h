// CWyFileData: the file record of an open drawing: the file it was read from
// and is written to, its display name, type and versions, whether it is
// read-only, the whole-file lock that keeps other instances from writing it,
// and the data of a cloud-storage file. CWyFileDataImpl is the library's
// record.
#pragma once
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include "HaldemorExport.h"
#include "core/WyString.h"
#include "db/core/OdDb.h"

class CWyFile;

class HALDEMOR_EXPORT CWyFileData
{
public:
  // By the upper-case suffix of the file name. 2, 5 and 6 are the
  // application's own types.
  enum FileType : int
  {
    kNoFile = -1,
    kDwg = 0,
    kDxf = 1,
    kZor = 3,
    kDwf = 4,
    kDws = 7,
    kDae = 8
  };

  // The version of the library's own drawing format; the others are the
  // application's.
  enum ZorVersion : int
  {
    kZorCurrent = 14
  };

  // A record for the path: the default one for an empty path, else typed by
  // the path's suffix. The caller owns it.
  static CWyFileData* Create(const CWyString& fileName);
  // A record with the other's values, without its file object or lock.
  static CWyFileData* Create(const CWyFileData& other);
  // The name of the next new drawing: the host application services' base
  // name, a running number from 0 and the system services' suffix.
  static CWyString GetAutoName();

  virtual ~CWyFileData();
  // Does nothing here; the record takes the other's values.
  virtual CWyFileData& operator=(const CWyFileData& other);

  virtual bool IsReadOnly() const = 0;
  virtual void SetReadOnly(bool readOnly) = 0;
  virtual const CWyString& GetFilename() const = 0;
  // The pretty name of a cloud-storage file, else the file name.
  virtual const CWyString& GetPrettyFilename() const = 0;
  // Both store the name with native separators.
  virtual void SetFilename(const CWyString& fileName) = 0;
  virtual void SetPrettyFilename(const CWyString& fileName) = 0;
  virtual FileType GetType() const = 0;
  virtual void SetType(FileType type) = 0;
  virtual OdDb::DwgVersion GetDwgVersion() const = 0;
  virtual void SetDwgVersion(OdDb::DwgVersion version) = 0;
  virtual ZorVersion GetZorVersion() const = 0;
  virtual void SetZorVersion(ZorVersion version) = 0;
  // The drawing's file object, owned elsewhere; may be null.
  virtual CWyFile* GetFile() const = 0;
  // True takes the whole-file lock of an existing file that a file object
  // has open; false releases a held lock, whether or not the file is still
  // there.
  virtual void Lock(bool lock) = 0;
  // This record holds the lock.
  virtual bool IsLocked() const = 0;
  // Somebody else keeps the existing file from being written: another
  // process's lock, or no write permission.
  virtual bool IsLockedGlobal() const = 0;
  virtual bool IsCloudStorageFile() const = 0;
  virtual const QMap<QString, QVariant>& GetCloudStorageData() const = 0;
  // A cloud-storage file has data beyond the "savedLocally" key.
  virtual void SetCloudStorageData(const QMap<QString, QVariant>& data) = 0;
  // A new drawing without a file yet (type kNoFile).
  virtual bool IsNewFile() const = 0;

protected:
  CWyFileData() = default;
  CWyFileData(const CWyFileData&) = default;
};

class HALDEMOR_EXPORT CWyFileDataImpl : public CWyFileData
{
public:
  CWyFileDataImpl() = default;
  explicit CWyFileDataImpl(const CWyString& fileName);
  // Copies start without file object and lock, which stay with the source.
  CWyFileDataImpl(const CWyFileDataImpl& other);
  explicit CWyFileDataImpl(const CWyFileData& other);
  // Releases a held lock.
  ~CWyFileDataImpl() override;

  // Releases this record's lock first; takes neither the other's file object
  // nor its lock.
  CWyFileDataImpl& operator=(const CWyFileData& other) override;
  CWyFileDataImpl& operator=(const CWyFileDataImpl& other);

  bool IsReadOnly() const override { return m_bReadOnly; }
  void SetReadOnly(bool readOnly) override { m_bReadOnly = readOnly; }
  const CWyString& GetFilename() const override { return m_fileName; }
  const CWyString& GetPrettyFilename() const override;
  void SetFilename(const CWyString& fileName) override;
  void SetPrettyFilename(const CWyString& fileName) override;
  FileType GetType() const override { return m_type; }
  void SetType(FileType type) override { m_type = type; }
  OdDb::DwgVersion GetDwgVersion() const override { return m_dwgVersion; }
  void SetDwgVersion(OdDb::DwgVersion version) override { m_dwgVersion = version; }
  ZorVersion GetZorVersion() const override { return m_zorVersion; }
  void SetZorVersion(ZorVersion version) override { m_zorVersion = version; }
  CWyFile* GetFile() const override { return m_pFile; }
  void Lock(bool lock) override;
  bool IsLocked() const override { return m_nLock != 0; }
  bool IsLockedGlobal() const override;
  bool IsCloudStorageFile() const override { return m_bCloudStorageFile; }
  const QMap<QString, QVariant>& GetCloudStorageData() const override { return m_cloudData; }
  void SetCloudStorageData(const QMap<QString, QVariant>& data) override;
  bool IsNewFile() const override { return m_type == kNoFile; }

  const CWyString& TemplateFileName() const { return m_templateFileName; }
  void SetTemplateFileName(const CWyString& fileName) { m_templateFileName = fileName; }

private:
  void assign(const CWyFileData& other);

  FileType m_type = kNoFile;
  OdDb::DwgVersion m_dwgVersion = OdDb::vAC32;
  ZorVersion m_zorVersion = kZorCurrent;
  CWyString m_fileName;
  CWyString m_prettyFileName;
  bool m_bReadOnly = false;
  bool m_bCloudStorageFile = false;
  CWyFile* m_pFile = nullptr;
  long m_nLock = 0;
  QMap<QString, QVariant> m_cloudData;
  CWyString m_templateFileName;
};
