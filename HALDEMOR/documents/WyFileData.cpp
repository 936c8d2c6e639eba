#include "documents/WyFileData.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "documents/files/WyFile.h"
#include "documents/WyHostAppServices.h"
#include "services/accessors/WySystemServices.h"

namespace
{
const QString kSavedLocally = QStringLiteral("savedLocally");

struct SuffixType
{
  const char* suffix;
  CWyFileData::FileType type;
};

const SuffixType kSuffixTypes[] = {
  {"DWG", CWyFileData::kDwg}, {"DXF", CWyFileData::kDxf}, {"ZOR", CWyFileData::kZor},
  {"KMB", CWyFileData::kZor}, {"YLP", CWyFileData::kZor}, {"DWF", CWyFileData::kDwf},
  {"DWS", CWyFileData::kDws}, {"DAE", CWyFileData::kDae},
};

CWyFileData::FileType typeOfSuffix(const QString& suffix)
{
  for (const SuffixType& entry : kSuffixTypes)
    if (suffix == QLatin1String(entry.suffix))
      return entry.type;
  return CWyFileData::kNoFile;
}

// Grows with every automatic name for the life of the process.
int s_nAutoNames = 0;
} // namespace

CWyFileData* CWyFileData::Create(const CWyString& fileName)
{
  return fileName.isEmpty() ? new CWyFileDataImpl : new CWyFileDataImpl(fileName);
}

CWyFileData* CWyFileData::Create(const CWyFileData& other)
{
  return new CWyFileDataImpl(other);
}

CWyString CWyFileData::GetAutoName()
{
  CWyString number;
  number.format(L"%i", s_nAutoNames++);
  CWySystemServices* pServices = GetWySystemServices();
  CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  const CWyString base = pHost ? CWyString(pHost->GetNewDrawingBaseName()) : CWyString();
  const CWyString suffix = pServices ? pServices->GetNewDrawingNameSuffix() : CWyString();
  return base + number + suffix;
}

CWyFileData::~CWyFileData() = default;

CWyFileData& CWyFileData::operator=(const CWyFileData&)
{
  return *this;
}

CWyFileDataImpl::CWyFileDataImpl(const CWyString& fileName) : m_fileName(fileName)
{
  const QString suffix = QFileInfo(fileName).suffix().toUpper();
  m_type = typeOfSuffix(suffix);
  if (m_type == kDwg || m_type == kDxf)
    m_dwgVersion = OdDb::vAC32;
}

CWyFileDataImpl::CWyFileDataImpl(const CWyFileDataImpl& other) : CWyFileData()
{
  assign(other);
}

CWyFileDataImpl::CWyFileDataImpl(const CWyFileData& other)
{
  assign(other);
}

// Whatever became of the file since, a held lock is released: the lock's
// handle is ours either way.
CWyFileDataImpl::~CWyFileDataImpl()
{
  Lock(false);
}

CWyFileDataImpl& CWyFileDataImpl::operator=(const CWyFileData& other)
{
  if (&other != this)
  {
    Lock(false);
    assign(other);
  }
  return *this;
}

CWyFileDataImpl& CWyFileDataImpl::operator=(const CWyFileDataImpl& other)
{
  return operator=(static_cast<const CWyFileData&>(other));
}

void CWyFileDataImpl::assign(const CWyFileData& other)
{
  m_type = other.GetType();
  m_dwgVersion = other.GetDwgVersion();
  m_zorVersion = other.GetZorVersion();
  m_bReadOnly = other.IsReadOnly();
  m_fileName = other.GetFilename();
  m_bCloudStorageFile = other.IsCloudStorageFile();
  m_cloudData = other.GetCloudStorageData();
  m_prettyFileName = other.GetPrettyFilename();
  m_pFile = nullptr;
  m_nLock = 0;
  if (const auto* pImpl = dynamic_cast<const CWyFileDataImpl*>(&other))
    m_templateFileName = pImpl->m_templateFileName;
}

const CWyString& CWyFileDataImpl::GetPrettyFilename() const
{
  return !m_cloudData.isEmpty() && !m_prettyFileName.isEmpty() ? m_prettyFileName : m_fileName;
}

void CWyFileDataImpl::SetFilename(const CWyString& fileName)
{
  m_fileName = QDir::toNativeSeparators(fileName);
}

void CWyFileDataImpl::SetPrettyFilename(const CWyString& fileName)
{
  m_prettyFileName = QDir::toNativeSeparators(fileName);
}

// Only taking the lock needs the file: a lock is released by its handle even
// when the file was renamed or deleted meanwhile, so that no handle leaks and
// the path is not left locked for the rest of the process. A second take
// keeps the lock held.
void CWyFileDataImpl::Lock(bool lock)
{
  if (!lock)
  {
    if (m_nLock)
      CWyFile::unlock(m_nLock);
    m_nLock = 0;
  }
  else if (!m_nLock && QFile::exists(m_fileName))
    m_nLock = CWyFile::lock(m_fileName);
}

// Opening for appending succeeds whatever advisory locks others hold, so
// the test asks for the lock itself, as a writer would: a file that cannot
// be opened for writing and locked is kept from us. This record's own lock
// keeps nobody else from it.
bool CWyFileDataImpl::IsLockedGlobal() const
{
  if (!QFile::exists(m_fileName) || IsLocked())
    return false;
  return !CWyFile::access(m_fileName, QIODevice::WriteOnly);
}

void CWyFileDataImpl::SetCloudStorageData(const QMap<QString, QVariant>& data)
{
  m_cloudData = data;
  m_bCloudStorageFile = data.contains(kSavedLocally) ? data.size() > 1 : !data.isEmpty();
}
