/*
 * Checks the keys of OLE images, the accessor of the shared cache pointer and the registration of
 * CWyRasterImage as a runtime class. The drawables are bare numbers cast to pointers, which is
 * enough because a key is made from the address and an index. The cache pointer and the assertion
 * hook are shared by the process, so the tests set them back.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "root/OdAssert.h"
#include "root/OdError.h"
#include "views/ui/WyRasterImage.h"

namespace
{
// There is no object behind the result, so it must not be dereferenced.
const OdGiSelfGdiDrawable* drawableAt(std::uintptr_t address)
{
  return reinterpret_cast<const OdGiSelfGdiDrawable*>(address);
}

// The two numbers are joined without a separator or padding: 0x10 and 0x1f give "101f". The plural
// call makes the keys for the indexes 0 and 1.
TEST(WyRasterImageCache, OleKeysAreTheAddressAndTheIndexInHex)
{
  const struct
  {
    std::uintptr_t address;
    unsigned int index;
    const char* key;
  } cases[] = {
    {0xab12, 1, "ab121"},
    {0xab12, 0, "ab120"},
    {0x7f00dead0010, 1, "7f00dead00101"},
    {0x10, 0x1f, "101f"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CWyRasterImageCache::GenerateOleImageKey(drawableAt(c.address), c.index).utf8_str(), c.key);
  const std::vector<CWyString> keys = CWyRasterImageCache::GenerateOleImageKeys(drawableAt(0x55aa0));
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].utf8_str(), "55aa00");
  EXPECT_EQ(keys[1].utf8_str(), "55aa01");
}

// Drawables 4 GiB apart are two live objects and keep two pictures.
TEST(WyRasterImageCache, DrawablesApartAboveTheLow32BitsGetTheirOwnKeys)
{
  // Both addresses have the low half 0x1000ab10, so a key cut to 32 bits would be the same for the
  // two.
  EXPECT_NE(CWyRasterImageCache::GenerateOleImageKey(drawableAt(0x1000ab10), 0).utf8_str(),
            CWyRasterImageCache::GenerateOleImageKey(drawableAt(0x11000ab10), 0).utf8_str());
}

TEST(WyRasterImageCache, TheAccessorKeepsTheApplicationsCache)
{
  EXPECT_EQ(GetWyRasterImageCache(), nullptr);
  CWyRasterImageCache* const pFake = reinterpret_cast<CWyRasterImageCache*>(std::uintptr_t(0x1000));
  SetWyRasterImageCache(pFake);
  EXPECT_EQ(GetWyRasterImageCache(), pFake);
  // Takes the made-up pointer out again, so nothing later can find and follow it.
  SetWyRasterImageCache(nullptr);
}

// The hook is a plain function that can capture nothing, so it shares its messages with the test
// through this list.
std::vector<std::string>& assertions()
{
  static std::vector<std::string> s_messages;
  return s_messages;
}

void recordAssertion(const char* expression, const char*, int)
{
  assertions().push_back(expression);
}

bool endsWith(const std::string& text, const std::string& end)
{
  // The size is tested first; otherwise the unsigned subtraction would wrap around for a shorter
  // text.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Each call out of order both asserts and throws: a second rxInit gives code 313, and rxUninit
// without rxInit gives 255. Hence two recorded messages, in that order.
TEST(WyRasterImage, RegistersUnderItsNameAsAnAbstractClass)
{
  const OdAssertFunc previous = odSetAssertFunc(&recordAssertion);
  EXPECT_EQ(CWyRasterImage::desc(), nullptr);
  CWyRasterImage::rxInit();
  ASSERT_NE(CWyRasterImage::desc(), nullptr);
  EXPECT_EQ(CWyString(CWyRasterImage::desc()->name().c_str()).utf8_str(), "CWyRasterImage");
  EXPECT_EQ(CWyRasterImage::desc()->myParent(), OdGiRasterImageParam::desc());
  EXPECT_TRUE(CWyRasterImage::pseudoConstructor().isNull());
  try
  {
    CWyRasterImage::rxInit();
    ADD_FAILURE() << "a second rxInit must throw";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(int(e.code()), 313);
  }
  CWyRasterImage::rxUninit();
  EXPECT_EQ(CWyRasterImage::desc(), nullptr);
  try
  {
    CWyRasterImage::rxUninit();
    ADD_FAILURE() << "rxUninit without rxInit must throw";
  }
  catch (const OdError& e)
  {
    EXPECT_EQ(int(e.code()), 255);
  }
  // Put back before the ASSERT below, which could leave the test early.
  odSetAssertFunc(previous);
  ASSERT_EQ(assertions().size(), 2u);
  EXPECT_TRUE(endsWith(assertions()[0], "is already initialized.")) << assertions()[0];
  EXPECT_NE(assertions()[0].find("CWyRasterImage"), std::string::npos);
  EXPECT_TRUE(endsWith(assertions()[1], "is not initialized yet.")) << assertions()[1];
}
} // namespace
