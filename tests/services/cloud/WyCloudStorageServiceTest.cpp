// Upload results reach every registered reactor, in order and per entry.
#include <gtest/gtest.h>

#include <string>

#include "services/cloud/WyCloudStorageService.h"

namespace
{
// Logs each notification as one letter, lower case for an upload and upper case for a failure, so
// that a whole call sequence can be compared as one string. The tests share a single service, so
// reactors added by one test must be gone before the next.
class RecordingReactor : public CWyCloudStorageReactor
{
public:
  RecordingReactor(std::string& log, char name) : m_log(log), m_name(name) {}
  void OnFileUploaded() override { m_log += m_name; }
  void OnFileUploadFailed() override { m_log += char(m_name - 'a' + 'A'); }

private:
  std::string& m_log;
  char m_name;
};

class WyCloudStorageServiceTest : public ::testing::Test
{
protected:
  void TearDown() override
  {
    // Runs while the reactors still exist, and also for tests that never added them, so removing
    // an unknown reactor must do no harm.
    service().RemoveReactor(&m_a);
    service().RemoveReactor(&m_b);
  }
  static CWyCloudStorageService& service() { return GetWyCloudStorageService(); }

  std::string m_log;
  RecordingReactor m_a{m_log, 'a'};
  RecordingReactor m_b{m_log, 'b'};
};

TEST_F(WyCloudStorageServiceTest, BothAccessorsAnswerTheSameService)
{
  EXPECT_EQ(&CWyCloudStorageService::instance(), &GetWyCloudStorageService());
}

TEST_F(WyCloudStorageServiceTest, NoReactorsNoCalls)
{
  service().FileUploaded();
  service().FileUploadFailed();
  EXPECT_EQ(m_log, "");
}

TEST_F(WyCloudStorageServiceTest, ReactorsAreToldInOrderOncePerEntry)
{
  service().AddReactor(&m_a);
  service().AddReactor(nullptr);
  service().AddReactor(&m_b);
  // The second entry for the same reactor is kept, which gives "aba" and then "ABA"; the null
  // entry adds nothing.
  service().AddReactor(&m_a);
  service().FileUploaded();
  service().FileUploadFailed();
  EXPECT_EQ(m_log, "abaABA");
}

// Leaves the service when told, as a one-shot upload waiter does.
class LeavingReactor : public RecordingReactor
{
public:
  using RecordingReactor::RecordingReactor;
  void OnFileUploaded() override
  {
    RecordingReactor::OnFileUploaded();
    // Changes the reactor list while FileUploaded is still walking it.
    GetWyCloudStorageService().RemoveReactor(this);
  }
};

TEST_F(WyCloudStorageServiceTest, AReactorThatLeavesWhileToldSkipsNoOther)
{
  LeavingReactor leaving(m_log, 'l');
  service().AddReactor(&leaving);
  service().AddReactor(&leaving);
  service().AddReactor(&m_a);
  service().AddReactor(&m_b);
  service().FileUploaded();
  // Two entries give one 'l': the first call removes both, so the second is not told even though
  // its turn was still to come.
  EXPECT_EQ(m_log, "lab");
  m_log.clear();
  service().FileUploaded();
  EXPECT_EQ(m_log, "ab");
}

TEST_F(WyCloudStorageServiceTest, OneRemoveTakesEveryEntry)
{
  service().AddReactor(&m_a);
  service().AddReactor(&m_b);
  service().AddReactor(&m_a);
  service().RemoveReactor(&m_a);
  service().FileUploaded();
  EXPECT_EQ(m_log, "b");
}
} // namespace
