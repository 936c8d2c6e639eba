// What OpenGL the machine offers, probed once per process through Qt before
// any display device is made: a compatibility-profile desktop context, a
// core-profile desktop context, or an OpenGL ES context, each kept in a
// GLInfoBase record that the devices' questions are answered from.
#pragma once
#include "HaldemorExport.h"
#include "core/WyString.h"

class QString;

// 0 compatibility profile, 1 core profile, 2 OpenGL ES (the ANGLE profile).
enum OPENGL_PROFILE
{
  kGLCompatibilityProfile = 0,
  kGLCoreProfile = 1,
  kGLESProfile = 2
};

struct GLInfoBase
{
  bool m_bProbed = false;
  bool m_bSupported = false;
  bool m_bPackedDepthStencil = false;
  CWyString m_renderer;
  CWyString m_vendor;
  CWyString m_version;
  int m_majorVersion = 0;
  int m_minorVersion = 0;
  int m_maxTextureSize = 0;
  int m_maxViewportWidth = 0;
  int m_maxViewportHeight = 0;
  int m_maxElementIndices = 0xFFF0;
  int m_maxElementVertices = 65535;
  CWyString m_extensions;
  float m_maxLineWidth = 1.0f;
  float m_maxPointSize = 1.0f;
  bool m_bShaderFiltering = false;
  bool m_bFramebuffers = false;
  bool m_bGeometryShaders = false;
  int m_glslMajorVersion = 0;
  int m_glslMinorVersion = 0;
};

class HALDEMOR_EXPORT CWyGLDriverInfo
{
public:
  // Probes the profiles of the current mode on the first call; true when
  // one of them is supported. A failed probe is not repeated.
  static bool CheckOpenGL();
  // Probes one profile into the record; false when its context cannot be
  // made current or its version is too old.
  static bool CheckGL(int profile, GLInfoBase& record);
  // The record of the profile, without probing; null out of range.
  static GLInfoBase* GetProfileInfo(int profile);

  static const CWyString& glRenderer(int profile);
  static const CWyString& glVendor(int profile);
  static const CWyString& glVersion(int profile);
  static const CWyString& glExtensions(int profile);
  static int glMajorVersion(int profile);
  static int glMinorVersion(int profile);
  static int glMaxElemIndices(int profile);
  static int glMaxElemVertices(int profile);
  static int glMaxTextureSize(int profile);
  static void glMaxViewSize(int profile, int& width, int& height);
  static float glMaxLineWidth(int profile);
  static float glMaxPointSize(int profile);
  static bool supportsShaderFiltering(int profile);
  static bool isGeometryShaderSupported(int profile);
  static bool isGLSLSupported(int profile);
  static void glSLVersion(int profile, int& major, int& minor);
  static bool hasExtension(int profile, const char* name);
  // GL 3.3 and GLSL 3.30 or later in a supported core profile.
  static bool canUseCoreProfile();
  static bool isNativeGLES();
  // Takes effect only on a probe that has not happened yet.
  static void setNativeGLES(bool nativeGLES);
  // 4 native GLES, 2 Direct3D 9, 3 the basic render driver, else 1.
  static int getAnglePlatform();

  // The first "major.minor" anywhere in the text; 0 and 0 without one.
  static void GetVersionFromQString(const QString& text, int& major, int& minor);
  // The name anywhere in the record's extension string.
  static bool HasExtension(const GLInfoBase& record, const char* name);
  // The lowest version each profile accepts: compatibility 1.4, core 3.3,
  // ES 2.0.
  static bool IsVersionSupported(int profile, int major, int minor);
};

// Device information that other platforms fill; nothing does here.
struct HALDEMOR_EXPORT GPUDeviceInfo
{
  static GPUDeviceInfo* get();
  static void init();
};
