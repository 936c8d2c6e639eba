#include "services/resources/WyResourcesImpl.h"

#include "services/resources/WyResourceData.h"

namespace
{
enum MapKind
{
  kCustomization,
  kSettings
};

template <class T>
T item(MapKind kind, const char* name)
{
  CWyResourceData& data = CWyResourceData::getResources();
  // The maps keep what was read of a refused package; none of it counts.
  if (!data.init(CWyString()))
    return T();
  const CWyResourceData::ItemMap& map =
    kind == kCustomization ? data.customizationMap() : data.settingsMap();
  T value;
  data.elementValue(map, QString::fromLatin1(name), value);
  return value;
}

CWyString text(const char* name) { return item<CWyString>(kCustomization, name); }

QStringList lines(const char* name) { return item<QStringList>(kCustomization, name); }

bool customizationFlag(const char* name) { return item<bool>(kCustomization, name); }

bool settingsFlag(const char* name) { return item<bool>(kSettings, name); }
} // namespace

CWyResourcesImpl::CWyResourcesImpl() = default;

CWyResourcesImpl::CWyResourcesImpl(const CWyString& folder)
{
  CWyResourceData::getResources().init(folder);
}

CWyString CWyResourcesImpl::appProgramName() const { return text("ProgramName"); }
CWyString CWyResourcesImpl::appProgramNamePretty() const { return text("ProgramNamePretty"); }
CWyString CWyResourcesImpl::appProgramNameAndVersion() const
{
  return text("ProgramNameAndVersion");
}
CWyString CWyResourcesImpl::appManufacturer() const { return text("Manufacturer"); }
CWyString CWyResourcesImpl::appUrl() const { return text("Url"); }
CWyString CWyResourcesImpl::appNewsUrl() const { return text("NewsUrl"); }
CWyString CWyResourcesImpl::appFeedbackUrl() const { return text("FeedbackUrl"); }
CWyString CWyResourcesImpl::appProductId() const { return text("ProductId"); }
CWyString CWyResourcesImpl::appDriverProblemsSupportUrl() const
{
  return text("DriverProblemsSupportUrl");
}
CWyString CWyResourcesImpl::appAppCastUrl() const { return text("AppCastUrl"); }
bool CWyResourcesImpl::appDisableDefaultFilesUpdateQuestion() const
{
  return customizationFlag("DisableDefaultFilesUpdateQuestion");
}
// The item is spelled "Disabled", unlike the operation.
bool CWyResourcesImpl::appDisableGSDumping() const
{
  return customizationFlag("DisabledGSDumping");
}
bool CWyResourcesImpl::appDisableOpenGLPrinting() const
{
  return customizationFlag("DisableOpenGLPrinting");
}
bool CWyResourcesImpl::appDarkStyleSupported() const
{
  return customizationFlag("DarkStyleSupported");
}
bool CWyResourcesImpl::appPoweredByOrvi() const { return customizationFlag("PoweredByOrvi"); }
CWyString CWyResourcesImpl::appDefaultHelpCHMFile() const { return text("DefaultHelpCHMFile"); }
bool CWyResourcesImpl::appSimplifiedUI() const { return customizationFlag("SimplifiedUI"); }
bool CWyResourcesImpl::appSaveOnlyDwg() const { return customizationFlag("SaveOnlyDwg"); }
CWyString CWyResourcesImpl::customizationMainUiFileName() const { return text("MainUIFileName"); }
QStringList CWyResourcesImpl::customizationVersionDetails() const
{
  return lines("VersionDetails");
}
CWyString CWyResourcesImpl::crashRptMail() const { return text("CrashReportMail"); }
CWyString CWyResourcesImpl::crashRptTitle() const { return text("CrashReportTitle"); }
CWyString CWyResourcesImpl::crashRptScriptUrl() const { return text("CrashScriptUrl"); }
CWyString CWyResourcesImpl::legacyFormatName() const { return text("LegacyFormatName"); }
CWyString CWyResourcesImpl::legacyFormatExtension() const { return text("LegacyFormatExtension"); }
bool CWyResourcesImpl::legacyFormatEnabled() const { return false; }
bool CWyResourcesImpl::apiVsta() const { return settingsFlag("VSTA"); }
CWyString CWyResourcesImpl::apiVstaHostId() const
{
  return item<CWyString>(kSettings, "VSTAHostID");
}
bool CWyResourcesImpl::apiLisp() const { return settingsFlag("Lisp"); }
bool CWyResourcesImpl::apiLispLT() const { return settingsFlag("LispLT"); }
bool CWyResourcesImpl::apiJLAPI() const { return settingsFlag("JLAPI"); }
bool CWyResourcesImpl::apiMacroRecording() const { return settingsFlag("MacroRecording"); }
bool CWyResourcesImpl::featureLeadTools() const { return settingsFlag("LeadTools"); }
bool CWyResourcesImpl::featureAcis() const { return settingsFlag("ACIS"); }
bool CWyResourcesImpl::fibersEnabled() const { return settingsFlag("FibersEnabled"); }
bool CWyResourcesImpl::featureWriteDwg() const { return settingsFlag("WriteDWG"); }
bool CWyResourcesImpl::featurePdfUnderlay() const { return settingsFlag("PDFUnderlay"); }
bool CWyResourcesImpl::featureConstraints() const { return settingsFlag("Constraints"); }
bool CWyResourcesImpl::featurePluginManager() const { return settingsFlag("PluginManager"); }
bool CWyResourcesImpl::featurePdfImport() const { return settingsFlag("PdfImport"); }
bool CWyResourcesImpl::featureRibbonUI() const { return settingsFlag("RibbonUI"); }
bool CWyResourcesImpl::featureMechanical() const { return settingsFlag("Mechanical"); }
bool CWyResourcesImpl::featureWyARX() const { return settingsFlag("WyARX"); }
bool CWyResourcesImpl::featureCloudStorage() const { return settingsFlag("CloudStorage"); }
bool CWyResourcesImpl::featureVantor() const { return settingsFlag("Vantor"); }
CWyString CWyResourcesImpl::cipUploadScript() const { return text("CIPUploadScript"); }
CWyString CWyResourcesImpl::cipPrivacyPolicyUrl() const { return text("CIPPrivacyPolicyUrl"); }
CWyString CWyResourcesImpl::cipGATrackingID() const { return text("GA_TrackingID"); }
QStringList CWyResourcesImpl::migrationVersions() const { return lines("MigrationVersions"); }
CWyString CWyResourcesImpl::zantheStorageEndpoint() const { return text("StorageEndpoint"); }
CWyString CWyResourcesImpl::zantheWebSocketsEndpoint() const { return text("WebSocketsEndpoint"); }

bool CWyResourcesImpl::RegistryInternetAccess(QSettings::Scope scope) const
{
  // Without an installed object the names come from this one.
  const CWyResources* pResources = GetWyResources() ? GetWyResources() : this;
  QSettings settings(scope, pResources->appManufacturer(), pResources->appProgramNamePretty());
  const QVariant value = settings.value(QStringLiteral("internetaccess"));
  return value.isValid() && value.toInt() == 0;
}

bool CWyResourcesImpl::InternetAccessAllowed() const
{
  if (m_nInternetAccess == 0)
  {
    m_nInternetAccess = RegistryInternetAccess(QSettings::UserScope) ? -1 : 1;
    if (RegistryInternetAccess(QSettings::SystemScope))
      m_nInternetAccess = -1;
  }
  return m_nInternetAccess >= 0;
}
