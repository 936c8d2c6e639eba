// CWyResourcesImpl: the configuration over the process-wide package reader.
// Every item getter reads the package first if it has not been read yet, so a
// missing or refused package is looked for again at each look-up.
#pragma once
#include <QtCore/QSettings>

#include "HaldemorExport.h"
#include "services/resources/WyResources.h"

class HALDEMOR_EXPORT CWyResourcesImpl : public CWyResources
{
public:
  CWyResourcesImpl();
  // Reads the package in `folder` at once; the result is not kept.
  explicit CWyResourcesImpl(const CWyString& folder);

  CWyString appProgramName() const override;
  CWyString appProgramNamePretty() const override;
  CWyString appProgramNameAndVersion() const override;
  CWyString appManufacturer() const override;
  CWyString appUrl() const override;
  CWyString appNewsUrl() const override;
  CWyString appFeedbackUrl() const override;
  CWyString appProductId() const override;
  CWyString appDriverProblemsSupportUrl() const override;
  CWyString appAppCastUrl() const override;
  bool appDisableDefaultFilesUpdateQuestion() const override;
  bool appDisableGSDumping() const override;
  bool appDisableOpenGLPrinting() const override;
  bool appDarkStyleSupported() const override;
  bool appPoweredByOrvi() const override;
  CWyString appDefaultHelpCHMFile() const override;
  bool appSimplifiedUI() const override;
  bool appSaveOnlyDwg() const override;
  CWyString customizationMainUiFileName() const override;
  QStringList customizationVersionDetails() const override;
  CWyString crashRptMail() const override;
  CWyString crashRptTitle() const override;
  CWyString crashRptScriptUrl() const override;
  CWyString legacyFormatName() const override;
  CWyString legacyFormatExtension() const override;
  bool legacyFormatEnabled() const override;
  bool apiVsta() const override;
  CWyString apiVstaHostId() const override;
  bool apiLisp() const override;
  bool apiLispLT() const override;
  bool apiJLAPI() const override;
  bool apiMacroRecording() const override;
  bool featureLeadTools() const override;
  bool featureAcis() const override;
  bool fibersEnabled() const override;
  bool featureWriteDwg() const override;
  bool featurePdfUnderlay() const override;
  bool featureConstraints() const override;
  bool featurePluginManager() const override;
  bool featurePdfImport() const override;
  bool featureRibbonUI() const override;
  bool featureMechanical() const override;
  bool featureWyARX() const override;
  bool featureCloudStorage() const override;
  bool featureVantor() const override;
  CWyString cipUploadScript() const override;
  CWyString cipPrivacyPolicyUrl() const override;
  CWyString cipGATrackingID() const override;
  QStringList migrationVersions() const override;
  CWyString zantheStorageEndpoint() const override;
  CWyString zantheWebSocketsEndpoint() const override;
  void SetIsActiveX(bool activeX) override { m_bActiveX = activeX; }
  bool IsActiveX() const override { return m_bActiveX; }
  // Worked out once per object; later changes of the settings are not seen.
  bool InternetAccessAllowed() const override;
  void SetLoggedUser(bool loggedUser) override { m_bLoggedUser = loggedUser; }
  bool IsLoggedUser() const override { return m_bLoggedUser; }

  // Whether the application's settings in `scope` turn internet access off.
  // The names of the settings come from the installed configuration object.
  bool RegistryInternetAccess(QSettings::Scope scope) const;

private:
  bool m_bActiveX = false;
  bool m_bLoggedUser = false;
  // 0 not yet determined, 1 allowed, -1 denied.
  mutable int m_nInternetAccess = 0;
};
