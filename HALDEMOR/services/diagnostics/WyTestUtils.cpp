#include "services/diagnostics/WyTestUtils.h"

#include <QtCore/QDataStream>

#include "core/WyUtilsBase.h"

WY_DEFINE_ACCESSOR_NAMED(CWyTestUtils, g_WyTestUtils, GetWyTestUtils, SetWyTestUtils)

namespace
{
// -1 not yet known, else 0 or 1. A race fills a cache twice with one value.
int g_isATFMode = -1;
int g_isATFMPWorker = -1;
int g_isGuiEnabled = -1;
int g_isJenkinsJob = -1;
CWyTestUtils::ATFSwitches g_atfCfg;
QString g_applicationName;
QString g_applicationFilePath;
QImage g_lastExportOutputImage;

QString env(const char* name)
{
  return CWyUtilsBase::getenv(CWyString(name));
}

// A variable counts as set when it is not empty, whatever it holds.
bool isSet(const char* name)
{
  return !env(name).isEmpty();
}

template <class Evaluate>
bool cached(int& cache, Evaluate evaluate)
{
  if (cache != 0 && cache != 1)
    cache = evaluate() ? 1 : 0;
  return cache == 1;
}

OdInt32 intSwitch(const char* name)
{
  const QString value = env(name);
  return value.isEmpty() ? -1 : value.toInt(nullptr, 10);
}

// "yes" is not a number, so it switches nothing on; "2" does.
bool flagSwitch(const char* name)
{
  const QString value = env(name);
  return !value.isEmpty() && value.toInt(nullptr, 10) != 0;
}

float ratioSwitch(const char* name)
{
  const QString value = env(name);
  return value.isEmpty() ? 1.0f : value.toFloat();
}

// Writes or reads the stream form; the field order is the stream's.
template <class Stream, class Switches>
bool streamSwitches(Stream& stream, Switches& s)
{
  if (stream.status() != QDataStream::Ok)
    return false;
  stream & s.m_bDebug & s.m_bBreakOnError & s.m_bLoaded & s.m_nMaxWorkers & s.m_bNoExitOnTimeout &
    s.m_nWorkerAffinityMode & s.m_bAwaitDebuggerOnBreak & s.m_bAwaitDebuggerOnStart &
    s.m_fPerformanceRatio;
  return stream.status() == QDataStream::Ok;
}

// Lets one field list serve both directions.
struct Writer
{
  QDataStream& stream;
  QDataStream::Status status() const { return stream.status(); }
  template <class T>
  Writer& operator&(const T& value)
  {
    stream << value;
    return *this;
  }
};

struct Reader
{
  QDataStream& stream;
  QDataStream::Status status() const { return stream.status(); }
  template <class T>
  Reader& operator&(T& value)
  {
    stream >> value;
    return *this;
  }
};

QString percent(double fraction)
{
  return QString::number(fraction * 100.0, 'f', 4);
}
} // namespace

bool CWyTestUtils::IsATFMode()
{
  return cached(g_isATFMode, [] { return isSet("WY_NORTANE_ATF_INSTANCE_ID"); });
}

bool CWyTestUtils::IsGUIEnabled()
{
  return cached(g_isGuiEnabled,
                [] { return !IsATFMode() || isSet("WY_NORTANE_ATF_GUI_TEST"); });
}

bool CWyTestUtils::IsATFMPWorker()
{
  return cached(g_isATFMPWorker,
                [] { return IsATFMode() && isSet("WY_NORTANE_ATF_MP_TOKEN"); });
}

bool CWyTestUtils::IsJenkinsJob()
{
  return cached(g_isJenkinsJob,
                [] { return isSet("JENKINS_SERVER_COOKIE") || isSet("HUDSON_COOKIE"); });
}

bool CWyTestUtils::IsCrashReportSilentMode()
{
  const QString value = env("WY_NORTANE_CRASH_REPORT_FLAGS");
  if (value.isEmpty())
    return false;
  bool ok = false;
  const OdUInt64 flags = value.toULongLong(&ok, 10);
  return ok && (flags & kCrashReportSilentMask) == kCrashReportSilentMask;
}

CWyTestUtils::ATFSwitches& CWyTestUtils::GetATFSwitches()
{
  ATFSwitches& s = g_atfCfg;
  if (s.m_bLoaded)
    return s;
  s.m_nMaxWorkers = intSwitch("WY_NORTANE_ATF_MP_MAX_WORKERS");
  s.m_nWorkerAffinityMode = intSwitch("WY_NORTANE_ATF_MP_WORKER_AFFINITY_MODE");
  s.m_bNoExitOnTimeout = flagSwitch("WY_NORTANE_ATF_MP_NO_EXIT_ON_TIMEOUT");
  s.m_bDebug = flagSwitch("WY_NORTANE_ATF_MP_DEBUG");
  s.m_bBreakOnError = flagSwitch("WY_NORTANE_ATF_MP_BREAK_ON_ERROR");
  s.m_bAwaitDebuggerOnBreak = flagSwitch("WY_NORTANE_ATF_MP_AWAIT_DEBUGGER_ON_BREAK");
  s.m_bAwaitDebuggerOnStart = flagSwitch("WY_NORTANE_ATF_MP_AWAIT_DEBUGGER_ON_START");
  s.m_fPerformanceRatio = ratioSwitch("WY_NORTANE_ATF_MP_PERFORMANCE_RATIO");
  s.m_bLoaded = true;
  return s;
}

bool CWyTestUtils::ATFSwitches::write(QDataStream& stream) const
{
  Writer writer{stream};
  return streamSwitches(writer, *this);
}

bool CWyTestUtils::ATFSwitches::read(QDataStream& stream)
{
  Reader reader{stream};
  return streamSwitches(reader, *this);
}

void CWyTestUtils::SetApplicationName(const QString& name)
{
  g_applicationName = name;
}

QString CWyTestUtils::GetApplicationName()
{
  return g_applicationName;
}

void CWyTestUtils::SetApplicationFilePath(const QString& path)
{
  g_applicationFilePath = path;
}

QString CWyTestUtils::GetApplicationFilePath()
{
  return g_applicationFilePath;
}

void CWyTestUtils::SetLastExportOutputImage(QImage& image)
{
  g_lastExportOutputImage = image;
}

QImage CWyTestUtils::GetLastExportOutputImage()
{
  return g_lastExportOutputImage;
}

QImage CWyTestUtils::ReleaseLastExportOutputImage()
{
  QImage image;
  image.swap(g_lastExportOutputImage);
  return image;
}

CWyPerceptiveComparisonMethodInput::CWyPerceptiveComparisonMethodInput(
  double p1, double p2, double p3, double p4, int p5, int p6, double p7, double p8)
  : m_dParams{p2, p4, p1, p3, p7, p8}, m_nParams{p5, p6}
{
}

CWyPerceptiveComparisonInput::CWyPerceptiveComparisonInput(
  const QImage* pSubject, const QImage* pReference, const CWyPerceptiveComparisonMethodInput& method)
  : m_method(method), m_pImages{pSubject, pReference}
{
}

CWyPerceptiveComparisonOutput::CWyPerceptiveComparisonOutput(QImage* p1, QImage* p2, QImage* p3,
                                                             QImage* p4, QImage* p5, QImage* p6,
                                                             QImage* p7, QImage* p8, QImage* p9)
  : m_pImages{p1, p2, p3, p4, p5, p6, p7, p8, p9}
{
}

QString CWyPerceptiveComparisonOutput::buildResultMessage() const
{
  if (m_nStatus == 1)
    return QString("verdict: %1%, max mask diff.: %2 (full comparison skipped - subject is "
                   "missing parts)")
      .arg(percent(m_dVerdict), percent(m_dMaxMaskDiff));
  if (!m_bMaskComparison)
    return QString("verdict: %1%, similarity: %2%, diff. slope: %5%, avg. abs. RGBA diff.: %6.")
      .arg(percent(m_dVerdict), percent(m_dSimilarity), percent(m_dDiffSlope),
           rgbaToString(m_avgAbsRgbaDiff));
  return QString("verdict: %1%, max mask diff.: %2, similarity: %3%, sim. inside: %4%, sim. "
                 "outside: %5%, diff. slope: %6%, avg. abs. RGBA diff.: %7.")
    .arg(percent(m_dVerdict), QString::number(m_dMaxMaskDiff, 'g', 6), percent(m_dSimilarity),
         percent(m_dSimilarityInside), percent(m_dSimilarityOutside), percent(m_dDiffSlope),
         rgbaToString(m_avgAbsRgbaDiff));
}

QString rgbaToString(const CWyPerceptiveComparisonOutput::Rgba& rgba)
{
  const auto channel = [](float value) { return QString::number(value, 'f', 2); };
  return QString("(%1 %2 %3 %4)").arg(channel(rgba.r), channel(rgba.g), channel(rgba.b), channel(rgba.a));
}
