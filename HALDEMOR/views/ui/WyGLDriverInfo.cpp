/*
 * Probes OpenGL with a hidden window and a context for each profile, then answers capability
 * questions from the filled records. A question goes through probed, which runs CheckOpenGL; that
 * picks ES or desktop, and CheckGL reads version, limits, extensions and shading language before
 * the features are derived. The records are shared globals without a lock, and a probe creates a
 * QWindow, so the first question belongs on the GUI thread once the QGuiApplication exists. Asked
 * earlier, the answers are the record defaults, and the probe stays open for a later call.
 */
#include "views/ui/WyGLDriverInfo.h"

#include <cstring>

#include <QtCore/QRegularExpression>
#include <QtGui/QGuiApplication>
#include <QtGui/QOpenGLContext>
#include <QtGui/QOpenGLFunctions>
#include <QtGui/QOpenGLExtraFunctions>
#include <QtGui/QSurfaceFormat>
#include <QtGui/QWindow>
#include <QtGui/private/qopenglextensions_p.h>

#ifndef GL_MAX_ELEMENTS_VERTICES
#define GL_MAX_ELEMENTS_VERTICES 0x80E8
#endif
#ifndef GL_MAX_ELEMENTS_INDICES
#define GL_MAX_ELEMENTS_INDICES 0x80E9
#endif
#ifndef GL_ALIASED_LINE_WIDTH_RANGE
#define GL_ALIASED_LINE_WIDTH_RANGE 0x846E
#endif
#ifndef GL_POINT_SIZE_RANGE
#define GL_POINT_SIZE_RANGE 0x0B12
#endif
#ifndef GL_NUM_EXTENSIONS
#define GL_NUM_EXTENSIONS 0x821D
#endif
#ifndef GL_SHADING_LANGUAGE_VERSION
#define GL_SHADING_LANGUAGE_VERSION 0x8B8C
#endif

namespace
{
// Indexed by OPENGL_PROFILE; inRange must hold before a caller's number is used as an index.
GLInfoBase g_profiles[3];
// Returned by reference for a profile out of range, so it has to live as long as the process. It
// is const like the records seen through probed, so the conditional operator yields a reference
// and not a temporary.
const CWyString g_emptyString;
bool g_nativeGLES = false;

bool inRange(int profile)
{
  return profile >= kGLCompatibilityProfile && profile <= kGLESProfile;
}

// The record after the probe, or null out of range.
const GLInfoBase* probed(int profile)
{
  // The outcome is not consulted: an unsupported profile still gets its record, holding what the
  // probe left or the defaults, and not null.
  CWyGLDriverInfo::CheckOpenGL();
  return inRange(profile) ? &g_profiles[profile] : nullptr;
}

// Reads and drops the GL errors of the last call; a lost context keeps
// answering, so a handful is enough.
void fnCheckGlError(QOpenGLFunctions* f)
{
  for (int i = 0; i < 16 && f->glGetError() != GL_NO_ERROR; ++i)
  {
  }
}

QSurfaceFormat formatOf(int profile)
{
  QSurfaceFormat format;
  switch (profile)
  {
  case kGLCompatibilityProfile:
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    break;
  case kGLCoreProfile:
    format.setVersion(4, 6);
    format.setProfile(QSurfaceFormat::CoreProfile);
    break;
  default:
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setColorSpace(QSurfaceFormat::sRGBColorSpace);
    break;
  }
  return format;
}

// The GL calls of one probe, each followed by the error check.
class GLReader
{
public:
  explicit GLReader(QOpenGLContext& context) : m_f(context.functions()) {}

  CWyString string(GLenum name)
  {
    const GLubyte* pText = m_f->glGetString(name);
    fnCheckGlError(m_f);
    return CWyString(pText ? QString::fromLatin1(reinterpret_cast<const char*>(pText)) : QString());
  }
  void integers(GLenum name, GLint* pValues)
  {
    m_f->glGetIntegerv(name, pValues);
    fnCheckGlError(m_f);
  }
  // The upper bound of a range.
  void upperBound(GLenum name, float& value)
  {
    // Both ends start at the record's value, so a call that fails and writes nothing leaves the
    // default standing.
    GLfloat range[2] = {value, value};
    m_f->glGetFloatv(name, range);
    fnCheckGlError(m_f);
    value = range[1];
  }
  QOpenGLFunctions* functions() const { return m_f; }

private:
  QOpenGLFunctions* m_f;
};

void readLimits(int profile, GLReader& gl, GLInfoBase& r)
{
  gl.integers(GL_MAX_TEXTURE_SIZE, &r.m_maxTextureSize);
  GLint viewport[2] = {0, 0};
  gl.integers(GL_MAX_VIEWPORT_DIMS, viewport);
  r.m_maxViewportWidth = viewport[0];
  r.m_maxViewportHeight = viewport[1];
  // On ES neither the element limits nor the point size are asked for, so the record keeps 65520,
  // 65535 and 1.0.
  if (profile != kGLESProfile)
  {
    gl.integers(GL_MAX_ELEMENTS_INDICES, &r.m_maxElementIndices);
    gl.integers(GL_MAX_ELEMENTS_VERTICES, &r.m_maxElementVertices);
  }
  gl.upperBound(GL_ALIASED_LINE_WIDTH_RANGE, r.m_maxLineWidth);
  if (profile != kGLESProfile)
    gl.upperBound(GL_POINT_SIZE_RANGE, r.m_maxPointSize);
}

void readExtensions(int profile, QOpenGLContext& context, GLReader& gl, GLInfoBase& r)
{
  // A core context rejects the single-string query, so only the compatibility profile asks it
  // here. If the record still has no extensions, version 3 and later go on to the indexed query.
  if (profile == kGLCompatibilityProfile)
    r.m_extensions = gl.string(GL_EXTENSIONS);
  if (!r.m_extensions.isEmpty() || r.m_majorVersion < 3)
    return;
  GLint count = 0;
  gl.integers(GL_NUM_EXTENSIONS, &count);
  // Qt's version-3.0 functions are a legacy set that a core context does
  // not offer; the extra functions reach glGetStringi on desktop GL 3 and
  // OpenGL ES 3 alike.
  QOpenGLExtraFunctions* pExtra = count > 0 ? context.extraFunctions() : nullptr;
  if (!pExtra)
    return;
  QString names;
  for (GLint i = 0; i < count; ++i)
  {
    const GLubyte* pName = pExtra->glGetStringi(GL_EXTENSIONS, GLuint(i));
    fnCheckGlError(gl.functions());
    if (pName)
      names += QString::fromLatin1(reinterpret_cast<const char*>(pName)) + QLatin1Char(' ');
  }
  r.m_extensions = CWyString(names);
}

void readShadingLanguage(GLReader& gl, GLInfoBase& r)
{
  // For GL 1.x the extension alone decides, recorded as GLSL 1.0 or 0.0, so readExtensions must
  // have run before. Later versions parse the text: 4.60 gives major 4 and minor 60.
  if (r.m_majorVersion == 1)
  {
    const bool has100 = CWyGLDriverInfo::HasExtension(r, "GL_ARB_shading_language_100");
    r.m_glslMajorVersion = has100 ? 1 : 0;
    r.m_glslMinorVersion = 0;
    return;
  }
  CWyGLDriverInfo::GetVersionFromQString(gl.string(GL_SHADING_LANGUAGE_VERSION), r.m_glslMajorVersion,
                                         r.m_glslMinorVersion);
}

bool atLeast(int major, int minor, int wantMajor, int wantMinor)
{
  // The minor counts only when the majors are equal: 4.0 satisfies 3.3, 3.2 does not.
  return major > wantMajor || (major == wantMajor && minor >= wantMinor);
}

// Reads the extensions, the GLSL version and m_bFramebuffers, so it has to be the last step of a
// probe.
void deriveFeatures(int profile, GLInfoBase& r)
{
  r.m_bGeometryShaders = atLeast(r.m_majorVersion, r.m_minorVersion, 3, 2) ||
                         CWyGLDriverInfo::HasExtension(r, "ARB_geometry_shader4") ||
                         CWyGLDriverInfo::HasExtension(r, "EXT_geometry_shader4");
  // Core and ES pass without a further test; the compatibility profile needs GLSL 1.20 (the minor
  // is 20, not 2), GL 2 and framebuffers together.
  r.m_bShaderFiltering = profile != kGLCompatibilityProfile ||
                         (atLeast(r.m_glslMajorVersion, r.m_glslMinorVersion, 1, 20) && r.m_majorVersion >= 2 &&
                          r.m_bFramebuffers);
}

bool probeAll()
{
  GLInfoBase& core = g_profiles[kGLCoreProfile];
  GLInfoBase& compatibility = g_profiles[kGLCompatibilityProfile];
  if (core.m_bSupported || compatibility.m_bSupported)
    return true;
  // Two separate statements, so that success with core does not skip the compatibility probe; a
  // single || expression would. m_bProbed keeps a failed profile from being tried again.
  const bool coreFound = !core.m_bProbed && CWyGLDriverInfo::CheckGL(kGLCoreProfile, core);
  const bool compatibilityFound =
    !compatibility.m_bProbed && CWyGLDriverInfo::CheckGL(kGLCompatibilityProfile, compatibility);
  return coreFound || compatibilityFound;
}

bool runsOnGLES()
{
  const bool desktop = QCoreApplication::testAttribute(Qt::AA_UseDesktopOpenGL);
  const bool es = QCoreApplication::testAttribute(Qt::AA_UseOpenGLES);
  // An explicit application attribute decides first, and the native flag can then turn a desktop
  // request into ES. With neither attribute set, a context that is never created answers from its
  // requested format.
  if (desktop || es)
    return es || g_nativeGLES;
  return QOpenGLContext().isOpenGLES();
}
} // namespace

bool CWyGLDriverInfo::CheckOpenGL()
{
  // The probe makes windows; without a GUI application there is nothing to
  // ask.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    return false;
  if (!runsOnGLES())
    return probeAll();
  GLInfoBase& es = g_profiles[kGLESProfile];
  if (es.m_bSupported)
    return true;
  return !es.m_bProbed && CheckGL(kGLESProfile, es);
}

bool CWyGLDriverInfo::CheckGL(int profile, GLInfoBase& r)
{
  // Marked before anything can fail, so that a context that cannot be made is not tried again on
  // the next question.
  r.m_bProbed = true;
  const QSurfaceFormat format = formatOf(profile);
  // Never shown; create gives it the native surface the context needs. Declared before the
  // context, it is destroyed after it.
  QWindow window;
  window.setSurfaceType(QSurface::OpenGLSurface);
  window.setFormat(format);
  window.create();
  QOpenGLContext context;
  context.setFormat(format);
  if (!context.create() || !context.makeCurrent(&window) || !QOpenGLContext::currentContext())
    return false;
  GLReader gl(context);
  r.m_renderer = gl.string(GL_RENDERER);
  r.m_vendor = gl.string(GL_VENDOR);
  r.m_version = gl.string(GL_VERSION);
  GetVersionFromQString(r.m_version, r.m_majorVersion, r.m_minorVersion);
  r.m_bSupported = IsVersionSupported(profile, r.m_majorVersion, r.m_minorVersion);
  if (r.m_bSupported)
  {
    // Each step feeds a later one: readExtensions looks at the major version, readShadingLanguage
    // at the extensions, and deriveFeatures at these, the GLSL version and the framebuffer flag.
    // An unsupported version skips all this, so its record holds only the names and version
    // besides the defaults.
    readLimits(profile, gl, r);
    readExtensions(profile, context, gl, r);
    r.m_bFramebuffers = gl.functions()->hasOpenGLFeature(QOpenGLFunctions::Framebuffers);
    r.m_bPackedDepthStencil =
      static_cast<QOpenGLExtensions*>(gl.functions())->hasOpenGLExtension(QOpenGLExtensions::PackedDepthStencil);
    readShadingLanguage(gl, r);
    deriveFeatures(profile, r);
  }
  context.doneCurrent();
  return r.m_bSupported;
}

GLInfoBase* CWyGLDriverInfo::GetProfileInfo(int profile)
{
  // Hands out the live record, not a copy, so changes made through it show in later answers.
  // Setting m_bSupported on a desktop record also keeps probeAll from probing.
  return inRange(profile) ? &g_profiles[profile] : nullptr;
}

const CWyString& CWyGLDriverInfo::glRenderer(int profile)
{
  const GLInfoBase* r = probed(profile);
  return r ? r->m_renderer : g_emptyString;
}

const CWyString& CWyGLDriverInfo::glVendor(int profile)
{
  const GLInfoBase* r = probed(profile);
  return r ? r->m_vendor : g_emptyString;
}

const CWyString& CWyGLDriverInfo::glVersion(int profile)
{
  const GLInfoBase* r = probed(profile);
  return r ? r->m_version : g_emptyString;
}

const CWyString& CWyGLDriverInfo::glExtensions(int profile)
{
  const GLInfoBase* r = probed(profile);
  return r ? r->m_extensions : g_emptyString;
}

int CWyGLDriverInfo::glMajorVersion(int profile)
{
  const GLInfoBase* r = probed(profile);
  return r ? r->m_majorVersion : 0;
}

int CWyGLDriverInfo::glMinorVersion(int profile)
{
  const GLInfoBase* r = probed(profile);
  return r ? r->m_minorVersion : 0;
}

int CWyGLDriverInfo::glMaxElemIndices(int profile)
{
  const GLInfoBase* r = probed(profile);
  // 65535 is for a profile out of range; a record that was never probed answers 65520.
  return r ? r->m_maxElementIndices : 65535;
}

int CWyGLDriverInfo::glMaxElemVertices(int profile)
{
  const GLInfoBase* r = probed(profile);
  return r ? r->m_maxElementVertices : 65535;
}

int CWyGLDriverInfo::glMaxTextureSize(int profile)
{
  const GLInfoBase* r = probed(profile);
  return r ? r->m_maxTextureSize : 0;
}

void CWyGLDriverInfo::glMaxViewSize(int profile, int& width, int& height)
{
  width = height = 0;
  if (const GLInfoBase* r = probed(profile))
  {
    width = r->m_maxViewportWidth;
    height = r->m_maxViewportHeight;
  }
}

float CWyGLDriverInfo::glMaxLineWidth(int profile)
{
  const GLInfoBase* r = probed(profile);
  return r ? r->m_maxLineWidth : 65535.0f;
}

float CWyGLDriverInfo::glMaxPointSize(int profile)
{
  const GLInfoBase* r = probed(profile);
  return r ? r->m_maxPointSize : 65535.0f;
}

bool CWyGLDriverInfo::supportsShaderFiltering(int profile)
{
  const GLInfoBase* r = probed(profile);
  return r && r->m_bShaderFiltering;
}

bool CWyGLDriverInfo::isGeometryShaderSupported(int profile)
{
  const GLInfoBase* r = probed(profile);
  return r && r->m_bGeometryShaders;
}

bool CWyGLDriverInfo::isGLSLSupported(int profile)
{
  const GLInfoBase* r = probed(profile);
  return r && r->m_glslMajorVersion > 0;
}

void CWyGLDriverInfo::glSLVersion(int profile, int& major, int& minor)
{
  major = minor = 0;
  if (const GLInfoBase* r = probed(profile))
  {
    major = r->m_glslMajorVersion;
    minor = r->m_glslMinorVersion;
  }
}

bool CWyGLDriverInfo::hasExtension(int profile, const char* name)
{
  const GLInfoBase* r = probed(profile);
  return r && HasExtension(*r, name);
}

bool CWyGLDriverInfo::canUseCoreProfile()
{
  CheckOpenGL();
  // In ES mode the core record is not probed, so m_bSupported stays false and the answer is no.
  // GLSL 3.30 is compared as minor 30.
  const GLInfoBase& core = g_profiles[kGLCoreProfile];
  return core.m_bSupported && atLeast(core.m_majorVersion, core.m_minorVersion, 3, 3) &&
         atLeast(core.m_glslMajorVersion, core.m_glslMinorVersion, 3, 30);
}

bool CWyGLDriverInfo::isNativeGLES()
{
  return g_nativeGLES;
}

void CWyGLDriverInfo::setNativeGLES(bool nativeGLES)
{
  g_nativeGLES = nativeGLES;
}

int CWyGLDriverInfo::getAnglePlatform()
{
  // Answers without any probe. Otherwise the renderer name in the ES record decides; on desktop GL
  // that record is not probed, its name is empty and the result is 1.
  if (g_nativeGLES)
    return 4;
  CheckOpenGL();
  const QString renderer = g_profiles[kGLESProfile].m_renderer;
  if (renderer.contains(QLatin1String("Direct3D9")))
    return 2;
  if (renderer.contains(QLatin1String("Microsoft Basic Render Driver")))
    return 3;
  return 1;
}

void CWyGLDriverInfo::GetVersionFromQString(const QString& text, int& major, int& minor)
{
  major = minor = 0;
  // Not anchored and greedy, so "OpenGL ES 3.2" gives 3 and 2, and "4.6.0" gives 4 and 6. Static,
  // so the pattern is built once.
  static const QRegularExpression s_version(QStringLiteral("\\s*(\\d+)\\.(\\d+)"));
  const QRegularExpressionMatch match = s_version.match(text);
  if (!match.hasMatch())
    return;
  major = match.captured(1).toInt();
  minor = match.captured(2).toInt();
}

bool CWyGLDriverInfo::HasExtension(const GLInfoBase& record, const char* name)
{
  return std::strstr(record.m_extensions.ansi_str(), name) != nullptr;
}

bool CWyGLDriverInfo::IsVersionSupported(int profile, int major, int minor)
{
  switch (profile)
  {
  case kGLCompatibilityProfile:
    return atLeast(major, minor, 1, 4);
  case kGLCoreProfile:
    return atLeast(major, minor, 3, 3);
  case kGLESProfile:
    return major > 1;
  default:
    return false;
  }
}

GPUDeviceInfo* GPUDeviceInfo::get()
{
  // Built on the first call and shared by the callers, who must not delete it.
  static GPUDeviceInfo s_info;
  return &s_info;
}

void GPUDeviceInfo::init() {}
