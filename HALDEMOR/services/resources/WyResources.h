// CWyResources: the system's configuration, one read-only operation per item
// of the resource package, plus two flags the application sets at run time
// and the internet-access switch. The application installs one object with
// SetWyResources before the first use. Look-ups never fail: an item that is
// missing, or a package that cannot be read, yields an empty text, false or
// an empty list.
#pragma once
#include <QtCore/QStringList>

#include "HaldemorExport.h"
#include "core/WyString.h"
#include "services/accessors/WyAccessor.h"

class HALDEMOR_EXPORT CWyResources
{
public:
  virtual ~CWyResources() {}

  virtual CWyString appProgramName() const = 0;
  virtual CWyString appProgramNamePretty() const = 0;
  virtual CWyString appProgramNameAndVersion() const = 0;
  virtual CWyString appManufacturer() const = 0;
  virtual CWyString appUrl() const = 0;
  virtual CWyString appNewsUrl() const = 0;
  virtual CWyString appFeedbackUrl() const = 0;
  virtual CWyString appProductId() const = 0;
  virtual CWyString appDriverProblemsSupportUrl() const = 0;
  virtual CWyString appAppCastUrl() const = 0;
  virtual bool appDisableDefaultFilesUpdateQuestion() const = 0;
  virtual bool appDisableGSDumping() const = 0;
  virtual bool appDisableOpenGLPrinting() const = 0;
  virtual bool appDarkStyleSupported() const = 0;
  virtual bool appPoweredByOrvi() const = 0;
  virtual CWyString appDefaultHelpCHMFile() const = 0;
  virtual bool appSimplifiedUI() const = 0;
  virtual bool appSaveOnlyDwg() const = 0;
  virtual CWyString customizationMainUiFileName() const = 0;
  virtual QStringList customizationVersionDetails() const = 0;
  virtual CWyString crashRptMail() const = 0;
  virtual CWyString crashRptTitle() const = 0;
  virtual CWyString crashRptScriptUrl() const = 0;
  virtual CWyString legacyFormatName() const = 0;
  virtual CWyString legacyFormatExtension() const = 0;
  virtual bool legacyFormatEnabled() const = 0;
  virtual bool apiVsta() const = 0;
  virtual CWyString apiVstaHostId() const = 0;
  virtual bool apiLisp() const = 0;
  virtual bool apiLispLT() const = 0;
  virtual bool apiJLAPI() const = 0;
  virtual bool apiMacroRecording() const = 0;
  virtual bool featureLeadTools() const = 0;
  virtual bool featureAcis() const = 0;
  virtual bool featureWriteDwg() const = 0;
  virtual bool featurePdfUnderlay() const = 0;
  virtual bool featureConstraints() const = 0;
  virtual bool featurePluginManager() const = 0;
  virtual bool featurePdfImport() const = 0;
  virtual bool featureRibbonUI() const = 0;
  virtual bool featureMechanical() const = 0;
  virtual bool featureWyARX() const = 0;
  virtual bool featureCloudStorage() const = 0;
  virtual bool featureVantor() const = 0;
  virtual CWyString cipUploadScript() const = 0;
  virtual CWyString cipPrivacyPolicyUrl() const = 0;
  virtual CWyString cipGATrackingID() const = 0;
  virtual QStringList migrationVersions() const = 0;
  virtual CWyString zantheStorageEndpoint() const = 0;
  virtual CWyString zantheWebSocketsEndpoint() const = 0;
  virtual void SetIsActiveX(bool activeX) = 0;
  virtual bool IsActiveX() const = 0;
  // Allowed unless "internetaccess" reads as 0 in the user or the system
  // settings of the application.
  virtual bool InternetAccessAllowed() const = 0;
  virtual void SetLoggedUser(bool loggedUser) = 0;
  virtual bool IsLoggedUser() const = 0;
  // Whether execution contexts run on fibers of their own.
  virtual bool fibersEnabled() const = 0;
};

WY_DECLARE_ACCESSOR(WyResources);

// The configuration's ACIS feature; without a configuration there is none.
HALDEMOR_EXPORT bool WyFeatureAcis();
