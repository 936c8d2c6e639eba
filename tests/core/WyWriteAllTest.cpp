#include <gtest/gtest.h>

#include <string>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

#include "core/WyWriteAll.h"

namespace
{
std::string ReadToEnd(int descriptor)
{
  std::string text;
  char chunk[4096];
  for (ssize_t n; (n = ::read(descriptor, chunk, sizeof chunk)) > 0;)
    text.append(chunk, size_t(n));
  return text;
}

// More than a pipe holds, so that write has to be repeated.
TEST(WyWriteAll, EveryByteReachesAReaderThatTakesThemInPieces)
{
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  std::string bytes(1 << 20, '\0');
  for (size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = char(i * 131 % 251);
  std::string received;
  std::thread reader([&] { received = ReadToEnd(ends[0]); });
  EXPECT_TRUE(WyDescriptor::WriteAll(ends[1], bytes.data(), bytes.size()));
  ::close(ends[1]);
  reader.join();
  ::close(ends[0]);
  EXPECT_EQ(received, bytes);
}

TEST(WyWriteAll, AGonePeerOrAClosedDescriptorFailsWithoutASignal)
{
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  ::close(pair[1]);
  const char text[] = "hello";
  EXPECT_FALSE(WyDescriptor::WriteAll(pair[0], text, sizeof text, WyDescriptor::Kind::kSocket));
  EXPECT_EQ(errno, EPIPE);
  ::close(pair[0]);
  EXPECT_FALSE(WyDescriptor::WriteAll(pair[0], text, sizeof text));
  EXPECT_TRUE(WyDescriptor::WriteAll(pair[0], text, 0)); // nothing to write
}
} // namespace
