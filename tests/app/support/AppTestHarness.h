#pragma once

#include "platform/MessageHook.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

class CKernelMessageBridge;

// The one harness of the program tests. Its main() sets the offscreen
// platform (unless another is asked for), a temporary settings folder and a
// temporary program folder holding the shipped data, creates the
// QApplication with the program's defaults (C numeric locale, Chinese font)
// and runs the registered test classes: all of them, or the one named by the
// first argument.
namespace AppTest {

using Factory = std::function<std::unique_ptr<QObject>()>;
bool Register(const char* name, Factory factory);

// A fresh program folder linking the shipped data of the build (program
// folder build/bin), without the design database when withDatabase is
// false and without the system templates when withTemplates is false. It
// becomes the kernel's program folder. Returns it, ending in '/'.
QString UseProgramFolder(bool withDatabase = true, bool withTemplates = true);

// The build's program folder with the shipped data.
QString ShippedProgramFolder();
// Where tests leave pictures for people to look at (the test build folder).
QString OutputFolder();

// Empties the profile (the program's QSettings).
void ClearProfile();

// Deletes the objects whose deletion is pending (closed frames).
void FlushDeferredDeletes();

// Records every message shown through the program's message bridge while
// alive and answers with a fixed result. Installs a bridge of its own, so it
// also records messages of kernel calls made without the application.
class MessageCapture
{
public:
    explicit MessageCapture(MessageResult answer = MessageResult::Ok);
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    struct Entry
    {
        KernelMessage message;
        QThread* thread = nullptr; // the thread that presented it
    };

    const std::vector<Entry>& entries() const { return m_entries; }
    QStringList texts() const;
    void clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
    std::unique_ptr<CKernelMessageBridge> m_bridge;
    std::function<MessageResult(const KernelMessage&)> m_previousPresenter;
};

} // namespace AppTest

#define TESMORA_APP_TEST(Class)                                                                 \
    static const bool Class##Registered = AppTest::Register(#Class, [] {                       \
        return std::unique_ptr<QObject>(new Class);                                            \
    })
