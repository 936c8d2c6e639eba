/*
 * Checks how GL version texts are parsed, what the per-profile records of CWyGLDriverInfo answer,
 * and how the buffer, platform context and tiled texture bases behave. Tables of inputs and
 * expected answers drive many of the tests and need no display; the one test that runs the real
 * probe skips itself when no context can be had. The profile records and the native GLES flag
 * belong to the whole process, so a test that overwrites them sets them back before it ends.
 */
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTextStream>

#include "core/WyString.h"
#include "host/FakeHost.h"
#include "views/ui/WyGLBuffers.h"
#include "views/ui/WyGLDriverInfo.h"

namespace
{
// Holds both numbers together so that one EXPECT_EQ compares the pair and prints it whole when it
// fails.
struct Version
{
  int major;
  int minor;
  bool operator==(const Version& o) const { return major == o.major && minor == o.minor; }
};

// gtest finds this by the namespace of Version, so it has to stay beside the struct; without it a
// failure would print raw bytes.
std::ostream& operator<<(std::ostream& os, const Version& v)
{
  return os << v.major << "." << v.minor;
}

Version versionOf(const QString& text)
{
  // No case expects -1, so a parser that left its outputs untouched would fail even the cases that
  // expect 0.0.
  Version v{-1, -1};
  CWyGLDriverInfo::GetVersionFromQString(text, v.major, v.minor);
  return v;
}

// The value of a "name: value" line of the glxinfo output checked in beside
// the fixtures; empty when the line is missing.
QString glxinfoValue(const QString& name)
{
  QFile file(HALDEMOR_TEST_DATA_DIR "/gl/glxinfo.txt");
  // An unreadable file gives the same empty answer as a missing line; the caller's comparison of
  // the text then fails.
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return QString();
  QTextStream in(&file);
  // Matched from the start of the line, colon included, so "OpenGL version string" does not pick
  // up the "OpenGL core profile version string" line.
  const QString prefix = name + ": ";
  // The end of the file is a null string, whereas a blank line is only empty; a test for emptiness
  // would stop at the first blank line.
  for (QString line = in.readLine(); !line.isNull(); line = in.readLine())
    if (line.startsWith(prefix))
      return line.mid(prefix.size());
  return QString();
}

TEST(WyGLVersionText, MesaVersionStrings)
{
  // What Mesa's llvmpipe reports under Xvfb (data/gl/glxinfo.txt).
  const struct
  {
    const char* line;
    const char* text;
    // The minor part is read as a whole number: "4.50" gives 50 and "3.20" gives 20, but "3.2"
    // gives 2.
    Version version;
  } cases[] = {
    {"OpenGL core profile version string", "4.5 (Core Profile) Mesa 22.3.6", {4, 5}},
    {"OpenGL core profile shading language version string", "4.50", {4, 50}},
    {"OpenGL version string", "4.5 (Compatibility Profile) Mesa 22.3.6", {4, 5}},
    {"OpenGL shading language version string", "4.50", {4, 50}},
    {"OpenGL ES profile version string", "OpenGL ES 3.2 Mesa 22.3.6", {3, 2}},
    {"OpenGL ES profile shading language version string", "OpenGL ES GLSL ES 3.20", {3, 20}},
  };
  for (const auto& c : cases)
  {
    const QString text = glxinfoValue(c.line);
    // The text is compared before it is parsed, so a changed data file can be told from a parsing
    // error.
    EXPECT_EQ(text, c.text) << c.line;
    EXPECT_EQ(versionOf(text), c.version) << c.line;
  }
}

// The first number with a dot wins, so "OpenGL ES 3.0 (ANGLE 2.1.0)" gives 3.0. Digits without a
// dot, as in "version 12", count as no version, and the outputs are then set to 0.0.
TEST(WyGLVersionText, FirstDottedNumberAnywhere)
{
  const struct
  {
    const char* text;
    Version version;
  } cases[] = {
    {"4.1 Build 17.3", {4, 1}},
    {"OpenGL ES 3.0 (ANGLE 2.1.0)", {3, 0}},
    {"no dotted number", {0, 0}},
    {"", {0, 0}},
    {"version 12", {0, 0}},
    {"  10.25", {10, 25}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(versionOf(c.text), c.version) << c.text;
}

// Pins each floor from both sides: compatibility starts at 1.4 and not 1.3, core at 3.3 and not
// 3.2, ES at 2.0 and not 1.9. The unknown profile 7 is refused even with 4.6.
TEST(WyGLVersionText, LowestVersionOfEachProfile)
{
  const struct
  {
    int profile;
    Version version;
    bool supported;
  } cases[] = {
    {kGLCompatibilityProfile, {2, 1}, true}, {kGLCompatibilityProfile, {1, 3}, false},
    {kGLCompatibilityProfile, {1, 4}, true}, {kGLCoreProfile, {4, 1}, true},
    {kGLCoreProfile, {3, 2}, false},         {kGLCoreProfile, {3, 3}, true},
    {kGLESProfile, {2, 0}, true},            {kGLESProfile, {1, 9}, false},
    {7, {4, 6}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CWyGLDriverInfo::IsVersionSupported(c.profile, c.version.major, c.version.minor), c.supported)
      << c.profile << " " << c.version;
}

// The search takes any part of the string, not whole names: "GL_EXT_blend" is found inside
// "GL_EXT_blend_minmax", and the empty name is found too. A true answer therefore does not prove
// that an extension of exactly that name is there.
TEST(WyGLExtensions, SubstringsOfTheExtensionString)
{
  GLInfoBase record;
  record.m_extensions = CWyString(L"GL_ARB_multitexture GL_ARB_geometry_shader4 GL_EXT_blend_minmax ");
  EXPECT_TRUE(CWyGLDriverInfo::HasExtension(record, "ARB_geometry_shader4"));
  EXPECT_TRUE(CWyGLDriverInfo::HasExtension(record, "GL_EXT_blend"));
  EXPECT_TRUE(CWyGLDriverInfo::HasExtension(record, ""));
  EXPECT_FALSE(CWyGLDriverInfo::HasExtension(record, "EXT_geometry_shader4"));
}

TEST(WyGLRecords, DefaultsOfAnUnprobedRecord)
{
  const GLInfoBase record;
  EXPECT_FALSE(record.m_bProbed);
  EXPECT_EQ(record.m_maxElementIndices, 65520);
  EXPECT_EQ(record.m_maxElementVertices, 65535);
  EXPECT_EQ(record.m_maxLineWidth, 1.0f);
  EXPECT_EQ(record.m_maxPointSize, 1.0f);
  // Profiles outside the known range have no record, so a caller with an unchecked number must
  // test the pointer before using it.
  EXPECT_EQ(CWyGLDriverInfo::GetProfileInfo(3), nullptr);
  EXPECT_EQ(CWyGLDriverInfo::GetProfileInfo(-1), nullptr);
  EXPECT_NE(CWyGLDriverInfo::GetProfileInfo(kGLESProfile), nullptr);
}

TEST(WyGLRecords, OutOfRangeProfilesAnswerTheirDefaults)
{
  // These answers are not the defaults of an unprobed record: that one holds 65520 indices and a
  // line width of 1, while an unknown profile answers 65535 to both.
  EXPECT_EQ(CWyGLDriverInfo::glMaxElemIndices(7), 65535);
  EXPECT_EQ(CWyGLDriverInfo::glMaxElemVertices(7), 65535);
  EXPECT_EQ(CWyGLDriverInfo::glMaxLineWidth(7), 65535.0f);
  EXPECT_EQ(CWyGLDriverInfo::glMaxPointSize(-1), 65535.0f);
  EXPECT_EQ(CWyGLDriverInfo::glMaxTextureSize(7), 0);
  EXPECT_TRUE(CWyGLDriverInfo::glRenderer(7).isEmpty());
  // A record says yes to the empty name, so the no given here comes from the profile number and
  // not from the search.
  EXPECT_FALSE(CWyGLDriverInfo::hasExtension(7, ""));
  // Started at 5 so that the calls have to write the outputs for the sum to become 0.
  int w = 5, h = 5, major = 5, minor = 5;
  CWyGLDriverInfo::glMaxViewSize(7, w, h);
  CWyGLDriverInfo::glSLVersion(7, major, minor);
  EXPECT_EQ(w + h + major + minor, 0);
}

// Stands in for a probe that found a core profile of the given versions, and
// puts the record back afterwards.
class CoreRecord
{
public:
  // The whole record is copied before the body runs, so the copy still holds the values from
  // before the overwriting.
  CoreRecord(Version gl, Version glsl) : m_saved(*CWyGLDriverInfo::GetProfileInfo(kGLCoreProfile))
  {
    GLInfoBase& core = *CWyGLDriverInfo::GetProfileInfo(kGLCoreProfile);
    core.m_bProbed = core.m_bSupported = true;
    core.m_majorVersion = gl.major;
    core.m_minorVersion = gl.minor;
    core.m_glslMajorVersion = glsl.major;
    core.m_glslMinorVersion = glsl.minor;
  }
  ~CoreRecord() { *CWyGLDriverInfo::GetProfileInfo(kGLCoreProfile) = m_saved; }

private:
  GLInfoBase m_saved;
};

TEST(WyGLRecords, CoreProfileNeedsGL33AndGLSL330)
{
  const struct
  {
    Version gl, glsl;
    bool usable;
  } cases[] = {
    {{4, 1}, {4, 10}, true}, {{4, 1}, {3, 20}, false}, {{3, 3}, {3, 30}, true},
    {{3, 2}, {4, 10}, false}, {{4, 5}, {4, 50}, true},
  };
  for (const auto& c : cases)
  {
    // Needs a name: an unnamed temporary would put the old record back before the next line reads
    // it.
    CoreRecord record(c.gl, c.glsl);
    EXPECT_EQ(CWyGLDriverInfo::canUseCoreProfile(), c.usable) << c.gl << " " << c.glsl;
  }
}

TEST(WyGLRecords, NativeGLESIsPlatformFour)
{
  CWyGLDriverInfo::setNativeGLES(true);
  EXPECT_TRUE(CWyGLDriverInfo::isNativeGLES());
  EXPECT_EQ(CWyGLDriverInfo::getAnglePlatform(), 4);
  // The flag outlives this test. Left on, it could turn the platform 1 that the probe test expects
  // into 4.
  CWyGLDriverInfo::setNativeGLES(false);
  EXPECT_FALSE(CWyGLDriverInfo::isNativeGLES());
}

// The probe proper, once per process; it needs a display (the suite runs it
// again under Xvfb with Mesa).
TEST(WyGLProbe, ProbesTheDesktopProfilesOfMesa)
{
  // Has to come first, because the records read below are filled by the probe.
  if (!CWyGLDriverInfo::CheckOpenGL())
    GTEST_SKIP() << "no OpenGL context can be made current here (no display or no GL driver)";
  const GLInfoBase& core = *CWyGLDriverInfo::GetProfileInfo(kGLCoreProfile);
  const GLInfoBase& compatibility = *CWyGLDriverInfo::GetProfileInfo(kGLCompatibilityProfile);
  EXPECT_TRUE(core.m_bProbed);
  EXPECT_TRUE(compatibility.m_bProbed);
  ASSERT_TRUE(compatibility.m_bSupported);
  for (const GLInfoBase* pRecord : {&core, &compatibility})
  {
    if (!pRecord->m_bSupported)
      continue;
    const QString version = pRecord->m_version;
    // The stored numbers must agree with the stored text when it is parsed again. The extra
    // parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(versionOf(version), (Version{pRecord->m_majorVersion, pRecord->m_minorVersion})) << version.toStdString();
    EXPECT_FALSE(pRecord->m_renderer.isEmpty());
    EXPECT_FALSE(pRecord->m_vendor.isEmpty());
    EXPECT_GT(pRecord->m_maxTextureSize, 0);
    EXPECT_GT(pRecord->m_maxViewportWidth, 0);
    EXPECT_GE(pRecord->m_maxLineWidth, 1.0f);
    EXPECT_TRUE(CWyGLDriverInfo::HasExtension(*pRecord, "GL_ARB_"));
    EXPECT_GT(pRecord->m_glslMajorVersion, 0);
    EXPECT_TRUE(pRecord->m_bFramebuffers);
  }
  // Mesa gives 4.5 for the 4.6 asked, or no core profile at all.
  if (core.m_bSupported)
  {
    EXPECT_TRUE(core.m_bShaderFiltering);
    EXPECT_EQ(CWyGLDriverInfo::canUseCoreProfile(),
              core.m_glslMajorVersion > 3 || (core.m_glslMajorVersion == 3 && core.m_glslMinorVersion >= 30));
    EXPECT_EQ(CWyGLDriverInfo::isGeometryShaderSupported(kGLCoreProfile),
              core.m_majorVersion > 3 || (core.m_majorVersion == 3 && core.m_minorVersion >= 2));
  }
  EXPECT_EQ(QString(CWyGLDriverInfo::glVersion(kGLCompatibilityProfile)), QString(compatibility.m_version));
  // The desktop probe leaves the ES record alone, so its values are still the defaults.
  EXPECT_FALSE(CWyGLDriverInfo::GetProfileInfo(kGLESProfile)->m_bProbed);
  EXPECT_EQ(CWyGLDriverInfo::getAnglePlatform(), 1);
}

// The smallest concrete buffer: the overrides do nothing, and the constructor sets the inherited
// fields directly, so the getters can be checked without a GL context.
class TestBuffer : public CWyGLBuffer
{
public:
  TestBuffer(int type, int width, int height)
  {
    m_bufferType = type;
    m_width = width;
    m_height = height;
  }
  bool Create() override { return true; }
  void Destroy() override {}
  bool MakeCurrent() override { return true; }
  void DoneCurrent() override {}
  bool Resize(int, int) override { return true; }
  bool IsValid() const override { return true; }
  unsigned int GetHandle() const override { return 0; }
  void SwapBuffers() override {}
};

TEST(WyGLBuffer, TypeNamesAndSizes)
{
  // Type 4 lies past the named types and falls back to the same text as type 0.
  const char* const names[] = {"NONE", "PBUFFER", "FBO", "SCREEN", "NONE"};
  for (int type = 0; type < 5; ++type)
    EXPECT_EQ(QString(TestBuffer(type, 0, 0).GetStringType()), names[type]) << type;
  const TestBuffer buffer(2, 640, 480);
  EXPECT_EQ(buffer.GetBufferType(), 2);
  EXPECT_EQ(buffer.GetWidth(), 640);
  EXPECT_EQ(buffer.GetHeight(), 480);
}

// A power of two answers itself and 0 stays 0. The last pair rounds up to 0x80000000, the highest
// power that fits in 32 bits.
TEST(WyGLBuffer, NextPowerOfTwo)
{
  const unsigned int cases[][2] = {{1, 1}, {33, 64}, {64, 64}, {0, 0}, {2, 2}, {3, 4}, {1000, 1024},
                                   {0x40000001u, 0x80000000u}};
  for (const auto& c : cases)
    EXPECT_EQ(CWyGLBuffer::GetNextPowerOfTwo(c[0]), c[1]) << c[0];
}

TEST(WyGLPlatformContext, BufferFormatFromTheHostSetting)
{
  // Asked before the fake host exists, to get the answer for no host at all; the order of these
  // two lines matters.
  EXPECT_EQ(CWyGLPlatformContext::GetGLBufferFormat(), 1);
  CWyFakeHost host;
  // The answer follows the bit of value 8 alone: 8 and 0x18 (16 + 8) have it, 7 and 0x10 do not.
  // Changing the flags between calls changes the answer, so it must not be cached.
  const struct
  {
    OdUInt32 setting;
    int format;
  } cases[] = {{0, 1}, {7, 1}, {8, 0x10000}, {0x18, 0x10000}, {0x10, 1}};
  for (const auto& c : cases)
  {
    host.hostAppServices.m_graphicsFlags = c.setting;
    EXPECT_EQ(CWyGLPlatformContext::GetGLBufferFormat(), c.format) << c.setting;
  }
  host.services.m_pHostAppServices = nullptr;
  EXPECT_EQ(CWyGLPlatformContext::GetGLBufferFormat(), 1);
}

// The fields are set by hand and must agree with each other: 1000 / 256 rounds up to 4 columns,
// 600 / 256 to 3 rows, and 4 * 3 makes the 12 tiles.
class TestTexture : public CWyGLTiledTexture
{
public:
  TestTexture()
  {
    m_width = 1000;
    m_height = 600;
    m_tileWidth = 256;
    m_tileHeight = 256;
    m_numTilesX = 4;
    m_numTilesY = 3;
    m_tiles.assign(12, 0u);
  }
  bool Create(int, int) override { return true; }
  void Destroy() override {}
  void Bind(int) override {}
  void Release() override {}
  bool Upload(int, const void*) override { return true; }
  bool IsValid() const override { return true; }
};

TEST(WyGLTiledTexture, TilesRowByRow)
{
  const TestTexture texture;
  EXPECT_EQ(texture.index(0, 0), 0);
  EXPECT_EQ(texture.index(3, 0), 3);
  // The row times the number of columns plus the column: 2 * 4 + 1 = 9.
  EXPECT_EQ(texture.index(1, 2), 9);
  EXPECT_EQ(texture.getNumTilesX() * texture.getNumTilesY(), int(texture.getTiles().size()));
  EXPECT_EQ(texture.getWidth(), 1000);
  EXPECT_EQ(texture.getTileHeight(), 256);
  EXPECT_EQ(GPUDeviceInfo::get(), GPUDeviceInfo::get());
}
} // namespace
