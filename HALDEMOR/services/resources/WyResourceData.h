// CWyResourceData: the reader of the product's resource package. The package
// is a signed file holding a password envelope holding a ZIP archive; its
// "settings*" and "customization*" entries are again signed and enciphered
// and hold XML maps of items, its "*.rcc" entries are Qt resource files that
// are registered under ":/". Look-ups in the maps never fail: an absent item
// yields the empty value of its type.
#pragma once
#include <list>

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "HaldemorExport.h"
#include "core/WyString.h"
#include "services/crypto/WyAuthentication.h"

class QDomElement;

class HALDEMOR_EXPORT CWyResourceData
{
public:
  // The type of an item by its "type" attribute. Code 2 is not used.
  enum _DataType
  {
    kUnknown = 0,
    kString = 1,
    kInt = 3,
    kDouble = 4,
    kListInt = 5,
    kBool = 6
  };

  // The passwords of the package envelope and of the two kinds of map entry.
  enum _Password
  {
    kPackagePassword,
    kSettingsPassword,
    kCustomizationPassword
  };

  typedef QMap<QString, QString> ItemMap;

  // The process-wide reader, made on first use.
  static CWyResourceData& getResources();

  CWyResourceData();
  // Unregisters the resource files it registered before their bytes go.
  ~CWyResourceData();
  CWyResourceData(const CWyResourceData&) = delete;
  CWyResourceData& operator=(const CWyResourceData&) = delete;

  // Reads the package once: the built-in resource ":/wyres/wyres_macos" unless
  // WY_NORTANE_RESOURCES is "OVERRIDE", else "wyResources.vqr" in `folder`
  // (the application's folder when empty). True once a package was read.
  bool init(const CWyString& folder);
  // Verifies and loads the package at a file or Qt resource path. An archive
  // entry that declares more than it can hold refuses the package.
  bool readPackage(const QString& path);
  // Adds the items of one XML map; items read before a failure stay.
  bool readXMLData(const QByteArray& xml, ItemMap& map);
  // Registers a compiled Qt resource file under ":/"; its bytes are kept
  // while it is registered. A file whose tree leaves its bytes is refused.
  bool readQtResource(const QByteArray& rcc);

  _DataType dataType(const QString& word) const;
  bool checkValidity(const QString& text, _DataType type) const;

  // True when the map holds the name (matched with case). The value always
  // receives the converted text, or the empty value of its type.
  bool elementValue(const ItemMap& map, const QString& name, QString& value) const;
  bool elementValue(const ItemMap& map, const QString& name, CWyString& value) const;
  bool elementValue(const ItemMap& map, const QString& name, QStringList& value) const;
  bool elementValue(const ItemMap& map, const QString& name, int& value) const;
  bool elementValue(const ItemMap& map, const QString& name, double& value) const;
  bool elementValue(const ItemMap& map, const QString& name, QList<int>& value) const;
  bool elementValue(const ItemMap& map, const QString& name, bool& value) const;

  const ItemMap& customizationMap() const { return m_mapCustomization; }
  const ItemMap& settingsMap() const { return m_mapSettings; }

  // The passwords are settings of the process, supplied by the product build
  // at start-up; this build's defaults serve development packages. They are
  // handed to the cryptography wrapper and nowhere else.
  static void SetPassword(_Password which, const QByteArray& password);
  static QByteArray Password(_Password which);

private:
  // A package file as it was refused, and the settings it was refused under.
  // Checking a package costs far more than a look-up, and every look-up
  // reads the package again while none has been read.
  struct PackageStamp
  {
    QString path;
    qint64 size = -1;
    QDateTime modified;
    QList<QByteArray> trust;

    static PackageStamp of(const QString& path);
    bool operator==(const PackageStamp& other) const;
  };

  bool readEntry(const QString& path, const QByteArray& bytes, int counts[]);
  bool readMapEntry(const QByteArray& bytes, AuthResult::RootCertificateType root,
                    _Password password, ItemMap& map);
  // The text stored for one item; false when it is not valid for its type.
  bool itemValue(const QDomElement& item, const QString& name, QString& value) const;
  bool isRegistered(const QByteArray& rcc) const;

  ItemMap m_mapCustomization;
  ItemMap m_mapSettings;
  // Qt reads a registered file in place, so every registered file keeps its
  // bytes here, unchanged, until it is unregistered.
  std::list<QByteArray> m_rccData;
  bool m_bInitialized = false;
  PackageStamp m_refused;
};
