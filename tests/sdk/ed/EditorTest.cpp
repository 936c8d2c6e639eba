// The editor's reactor list.
#include <gtest/gtest.h>

#include <string>

#include "ed/Editor.h"

namespace
{
// Writes its one-letter name and then the file name for each save it hears, so the log that the
// reactors share shows both who was told and in what order.
class SaveReactor : public OdStaticRxObject<OdEditorReactor>
{
public:
  SaveReactor(std::string& log, char name, bool leaves = false)
      : m_log(log), m_name(name), m_bLeaves(leaves)
  {
  }
  void saveComplete(OdDbDatabase*, const OdString& fileName) override
  {
    m_log += m_name;
    m_log += std::string(fileName.c_str(), fileName.c_str() + fileName.getLength());
    if (m_bLeaves)
      odedEditor()->removeReactor(this);
  }

private:
  std::string& m_log;
  char m_name;
  bool m_bLeaves;
};

TEST(OdEditorTest, IsOneEditorForTheProcess)
{
  ASSERT_NE(odedEditor(), nullptr);
  EXPECT_EQ(odedEditor(), odedEditor());
}

TEST(OdEditorTest, ReactorsHearSavesInOrderOnceEach)
{
  std::string log;
  SaveReactor first(log, 'a', true);
  SaveReactor second(log, 'b');
  OdEditor* pEditor = odedEditor();
  // The editor is shared by the process and may already hold reactors, so sizes are compared with
  // this count.
  const std::size_t before = pEditor->reactors().size();
  pEditor->addReactor(&first);
  pEditor->addReactor(&second);
  pEditor->addReactor(&first);
  // Three calls, two entries: the repeated add counts for nothing.
  EXPECT_EQ(pEditor->reactors().size(), before + 2);

  // The first one leaves while it is told; the second still hears this save.
  pEditor->fireSaveComplete(nullptr, L"1");
  pEditor->fireSaveComplete(nullptr, L"2");
  EXPECT_EQ(log, "a1b1b2");

  pEditor->removeReactor(&second);
  // Removing an absent reactor changes nothing; the first one already left during save 1.
  pEditor->removeReactor(&second);
  EXPECT_EQ(pEditor->reactors().size(), before);
}
} // namespace
