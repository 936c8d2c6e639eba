// Whether the process runs under automated testing and how: environment
// switches read once, the record of a multi-process test run, and what the
// application leaves for the test harness.
#pragma once
#include <QtCore/QString>
#include <QtGui/QImage>

#include "HaldemorExport.h"
#include "root/OdTypes.h"
#include "services/accessors/WyAccessor.h"

class QDataStream;

class HALDEMOR_EXPORT CWyTestUtils
{
public:
  virtual ~CWyTestUtils() = default;

  // Switches of a multi-process test run, passed between processes as a
  // stream without header or version.
  struct ATFSwitches
  {
    bool m_bLoaded = false;
    bool m_bDebug = false;
    bool m_bBreakOnError = false;
    bool m_bNoExitOnTimeout = false;
    bool m_bAwaitDebuggerOnBreak = false;
    bool m_bAwaitDebuggerOnStart = false;
    OdInt32 m_nMaxWorkers = -1;
    OdInt32 m_nWorkerAffinityMode = -1;
    float m_fPerformanceRatio = 1.0f;

    // False when the stream is not Ok before or after.
    bool write(QDataStream& stream) const;
    // A failed read may leave the record partly overwritten.
    bool read(QDataStream& stream);
  };

  // The bits the test harness sets in WY_NORTANE_CRASH_REPORT_FLAGS for a
  // crash reporter that must not ask anybody.
  static constexpr OdUInt64 kCrashReportSilentMask = 0x8000100000400021ULL;

  // Read once, then cached for the life of the process.
  static bool IsATFMode();
  static bool IsGUIEnabled();
  static bool IsATFMPWorker();
  static bool IsJenkinsJob();
  // Read anew on every call.
  static bool IsCrashReportSilentMode();
  // Filled from the environment on the first call unless a loaded record
  // was read into it; call once on one thread before others use it.
  static ATFSwitches& GetATFSwitches();

  static void SetApplicationName(const QString& name);
  static QString GetApplicationName();
  static void SetApplicationFilePath(const QString& path);
  static QString GetApplicationFilePath();
  static void SetLastExportOutputImage(QImage& image);
  static QImage GetLastExportOutputImage();
  // Hands the image over and keeps a null image in its place.
  static QImage ReleaseLastExportOutputImage();
};

WY_DECLARE_ACCESSOR_NAMED(CWyTestUtils, g_WyTestUtils, GetWyTestUtils, SetWyTestUtils);

// The parameters of the harness's perceptive image comparison; their meaning
// belongs to the harness.
struct HALDEMOR_EXPORT CWyPerceptiveComparisonMethodInput
{
  CWyPerceptiveComparisonMethodInput(double p1, double p2, double p3, double p4, int p5, int p6,
                                     double p7, double p8);

  double m_dParams[6];
  OdInt32 m_nParams[2];
  OdUInt32 m_nReserved;
  bool m_bFlags[3] = {false, true, true};
};

struct HALDEMOR_EXPORT CWyPerceptiveComparisonInput
{
  CWyPerceptiveComparisonInput(const QImage* pSubject, const QImage* pReference,
                               const CWyPerceptiveComparisonMethodInput& method);

  CWyPerceptiveComparisonMethodInput m_method;
  const QImage* m_pImages[2];
};

struct HALDEMOR_EXPORT CWyPerceptiveComparisonOutput
{
  struct Rgba
  {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
  };

  CWyPerceptiveComparisonOutput(QImage* p1, QImage* p2, QImage* p3, QImage* p4, QImage* p5,
                                QImage* p6, QImage* p7, QImage* p8, QImage* p9);

  QString buildResultMessage() const;

  QImage* m_pImages[9];
  double m_dUnused1 = 0.0;
  double m_dSimilarity = 0.0;
  double m_dSimilarityInside = 0.0;
  double m_dSimilarityOutside = 0.0;
  double m_dDiffSlope = 0.0;
  double m_dVerdict = 0.0;
  double m_dMaxMaskDiff = 0.0;
  double m_dUnused2[2] = {0.0, 0.0};
  Rgba m_avgAbsRgbaDiff;
  OdUInt8 m_unused3[16] = {};
  bool m_bMaskComparison = false;
  OdInt32 m_nStatus = 0;
};

// "(r g b a)", each channel with two decimals.
HALDEMOR_EXPORT QString rgbaToString(const CWyPerceptiveComparisonOutput::Rgba& rgba);
