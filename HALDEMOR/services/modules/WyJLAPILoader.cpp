#include "services/modules/WyJLAPILoader.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QXmlStreamReader>
#include <QtXml/QDomDocument>

#include "core/WyString.h"
#include "documents/WyHostAppServices.h"
#include "root/RxDynamicLinker.h"
#include "services/accessors/WySystemServices.h"
#include "services/modules/WyJLAPIManager.h"

namespace
{
const OdString kModuleName = L"jlApi";
const QString kConfigFolder = QStringLiteral("addinConfigs");
// Real descriptions nest four or five levels; the DOM parser spends stack on
// every level, and the folder is the user's to fill.
constexpr int kMaxDescriptionDepth = 256;

QString configFolderIn(const QString& folder)
{
  const QChar separator = QDir::separator();
  return QDir::toNativeSeparators(folder + separator + kConfigFolder + separator);
}

// The folder of the user's settings file, with the application's name.
QString userConfigFolder()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  if (!pHost)
    return QString();
  const QString company = CWyString(pHost->companyName());
  const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, company,
                           QCoreApplication::applicationName());
  const QString settingsFolder = QFileInfo(settings.fileName()).path();
  return configFolderIn(settingsFolder + QDir::separator() + QCoreApplication::applicationName());
}

QString applicationConfigFolder()
{
  return configFolderIn(QFileInfo(QCoreApplication::applicationFilePath()).path());
}

// A streaming pass, which needs no stack per level, before the DOM parser
// sees the bytes. Entities could nest elements the pass does not count the
// way the DOM parser would, and descriptions have no use for them.
bool isShallowXml(const QByteArray& xml)
{
  QXmlStreamReader reader(xml);
  int depth = 0;
  while (!reader.atEnd())
  {
    switch (reader.readNext())
    {
    case QXmlStreamReader::StartElement:
      if (++depth > kMaxDescriptionDepth)
        return false;
      break;
    case QXmlStreamReader::EndElement:
      --depth;
      break;
    case QXmlStreamReader::DTD:
      if (!reader.entityDeclarations().isEmpty())
        return false;
      break;
    default:
      break;
    }
  }
  return !reader.hasError();
}

// An unversioned "kestrix" section with an "addin" element comes before any
// versioned one.
bool announcesAddin(const QString& filePath)
{
  QFile file(filePath);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return false;
  const QByteArray xml = file.readAll();
  QDomDocument document;
  if (!isShallowXml(xml) || !document.setContent(xml, false))
    return false;
  const QDomElement root = document.documentElement();
  if (root.tagName() != QLatin1String("addinmanager"))
    return false;
  const QString section = QStringLiteral("kestrix");
  for (QDomElement kestrix = root.firstChildElement(section); !kestrix.isNull();
       kestrix = kestrix.nextSiblingElement(section))
  {
    if (!kestrix.attribute(QStringLiteral("version")).isEmpty())
      return false;
    if (!kestrix.firstChildElement(QStringLiteral("addin")).isNull())
      return true;
  }
  return false;
}

bool folderAnnouncesAddin(const QString& folder)
{
  if (folder.isEmpty())
    return false;
  const QDir dir(folder);
  const QStringList files = dir.entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::NoSymLinks,
                                          QDir::NoSort);
  for (const QString& file : files)
    if (announcesAddin(dir.filePath(file)))
      return true;
  return false;
}

bool addinsAnnounced()
{
  return folderAnnouncesAddin(userConfigFolder()) || folderAnnouncesAddin(applicationConfigFolder());
}
} // namespace

CWyJLAPILoader& CWyJLAPILoader::Get()
{
  static CWyJLAPILoader s_loader;
  return s_loader;
}

void CWyJLAPILoader::Init(bool enabled)
{
  m_bDisabled = !enabled;
}

void CWyJLAPILoader::Uninit() {}

bool CWyJLAPILoader::LoadModule(bool skipSearch, bool skipStart)
{
  if (m_bDisabled)
    return false;
  if (m_bLoaded)
    return true;
  if (!skipSearch && !addinsAnnounced())
    return m_bLoaded;
  const OdRxModulePtr pModule = odrxDynamicLinker()->loadApp(kModuleName, true);
  if (!skipStart)
    if (CWyJLAPIManager* pManager = GetWyJLAPIManager())
      pManager->Start();
  m_bLoaded = !pModule.isNull();
  return m_bLoaded;
}

bool CWyJLAPILoader::UnloadModule()
{
  if (m_bLoaded)
  {
    odrxDynamicLinker()->unloadModule(kModuleName);
    m_bLoaded = false;
  }
  return true;
}
