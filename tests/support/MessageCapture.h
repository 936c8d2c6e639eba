// Collects what reaches Qt's message handler while it lives; an inner
// capture hands back to the outer one when it ends.
#pragma once
#include <string>
#include <vector>

#include <QtCore/QString>
#include <QtCore/QtGlobal>

// Owns copies of the context's strings, since it is read after the handler call that supplied
// them.
struct CapturedMessage
{
  QtMsgType type;
  std::string file;
  int line;
  std::string function;
  std::string category;
  QString text;
};

class MessageCapture
{
public:
  // Captures must end in the reverse order of their making. For an inner one the previous handler
  // is this same function, so m_pOuter is what decides who collects next.
  MessageCapture()
      : m_previous(qInstallMessageHandler(&MessageCapture::handle)), m_pOuter(current())
  {
    current() = this;
  }
  ~MessageCapture()
  {
    qInstallMessageHandler(m_previous);
    current() = m_pOuter;
  }
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;

  const std::vector<CapturedMessage>& messages() const { return m_messages; }

private:
  static MessageCapture*& current()
  {
    static MessageCapture* pCapture = nullptr;
    return pCapture;
  }
  // Qt may pass null for the file or function, from which a std::string must not be built.
  static std::string text(const char* p) { return p ? std::string(p) : std::string("<null>"); }
  // Static because Qt takes a plain function pointer; current() leads it to the innermost capture.
  // Messages are not passed on to the previous handler.
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
  {
    if (MessageCapture* pCapture = current())
      pCapture->m_messages.push_back({type, text(context.file), context.line,
                                      text(context.function), text(context.category), message});
  }

  QtMessageHandler m_previous;
  MessageCapture* m_pOuter;
  std::vector<CapturedMessage> m_messages;
};
