/*
 * Pins the numeric values of the file access, sharing and disposition constants, then checks the
 * modes that a stream reports when its class does not define them.
 */
#include "root/OdFileModes.h"

#include <gtest/gtest.h>

#include "root/OdStreamBuf.h"

namespace
{
// Fills in the stream operations with empty bodies and leaves getShareMode and getAccessMode to
// the base class, which is what the test reads.
class NoFileStream : public OdStreamBuf
{
public:
  OdString fileName() override { return OdString(); }
  bool isEof() override { return true; }
  OdUInt64 tell() override { return 0; }
  OdUInt64 length() override { return 0; }
  void truncate() override {}
  OdUInt64 seek(OdInt64, OdDb::FilerSeekType) override { return 0; }
  void getBytes(void*, OdUInt32) override {}
  void putBytes(const void*, OdUInt32) override {}
};
} // namespace

// Hosts pass the numbers of the Windows file interface; a stream without a
// file reports itself in the same terms.
TEST(OdFileModesTest, TheNumbersAreThoseTheHostsPass)
{
  // Compared as unsigned because 0x80000000 does not fit a signed 32-bit integer.
  EXPECT_EQ(unsigned(Oda::kFileRead), 0x80000000u);
  EXPECT_EQ(unsigned(Oda::kFileWrite), 0x40000000u);
  EXPECT_EQ(int(Oda::kShareDenyReadWrite), 0x10);
  EXPECT_EQ(int(Oda::kShareDenyWrite), 0x20);
  EXPECT_EQ(int(Oda::kShareDenyRead), 0x30);
  EXPECT_EQ(int(Oda::kShareDenyNo), 0x40);
  const int dispositions[] = {Oda::kCreateNew, Oda::kCreateAlways, Oda::kOpenExisting,
                              Oda::kOpenAlways, Oda::kTruncateExisting};
  // The five dispositions run from 1 to 5 in the order listed.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(dispositions[i], i + 1);

  OdStaticRxObject<NoFileStream> stream;
  EXPECT_EQ(stream.getShareMode(), OdUInt32(Oda::kShareDenyNo));
  EXPECT_EQ(stream.getAccessMode(), OdUInt32(Oda::kFileRead | Oda::kFileWrite));
}
