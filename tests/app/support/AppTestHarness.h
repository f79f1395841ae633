#pragma once

#include "platform/MessageHook.h"
#include "shell/ShellPrompts.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class CKernelMessageBridge;
class CMainFrame;
class CTesmoraApp;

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

// What a test of the started program begins with: an empty profile, a
// fresh program folder (returned, as UseProgramFolder), the default scheme
// in the design state and the system, so start-up loads the default
// template, and an empty model, so start-up's default building is the only
// one.
QString PrepareStart(bool withDatabase = true, bool withTemplates = true);

// Deletes the objects whose deletion is pending (closed frames).
void FlushDeferredDeletes();

// Closes frame as a user would, without the question about unsaved work
// (the project is marked unmodified first), and deletes it.
void CloseFrame(CMainFrame* frame);

// The program started as main() starts it, on the current program folder,
// for tests that drive its frame. Going, it closes the frame with CloseFrame
// and shuts the program down.
class StartedProgram
{
public:
    explicit StartedProgram(const QStringList& arguments = QStringList());
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool started() const { return m_started; }
    CTesmoraApp& app() { return *m_app; }
    CMainFrame* frame() const;

private:
    std::unique_ptr<CTesmoraApp> m_app;
    bool m_started = false;
};

// Records every message shown through the program's message bridge while
// alive and answers with a fixed result. Installs a bridge of its own, so it
// also records messages of kernel calls made without the application.
class MessageCapture
{
public:
    explicit MessageCapture(MessageResult answer = MessageResult::Ok);
    virtual ~MessageCapture();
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

protected:
    // The answer to a message that has just been recorded.
    virtual MessageResult Answer(const KernelMessage& message);

private:
    std::vector<Entry> m_entries;
    std::unique_ptr<CKernelMessageBridge> m_bridge;
    std::function<MessageResult(const KernelMessage&)> m_previousPresenter;
    MessageResult m_answer;
};

// The program's prompts answered from a script: every question the program
// asks (message box, file or folder chooser, web address, modal dialog)
// takes the next queued answer, in order, and is recorded. A question of
// another kind than the next answer, or with no answer left, fails the
// running test, and so do answers left unused when the object goes. While
// alive it is the installed CShellPrompts and records messages like
// MessageCapture.
//
//     AppTest::ScriptedPrompts prompts;
//     prompts.AnswerSaveFile(path).AnswerMessage(MessageResult::Yes);
//     prompts.AnswerDialog([](QDialog& dialog) { ...; dialog.accept(); });
class ScriptedPrompts : public MessageCapture, public CShellPrompts
{
public:
    ScriptedPrompts();
    ~ScriptedPrompts() override;

    enum class Kind { Message, OpenFile, SaveFile, Folder, Url, Dialog };

    struct Question
    {
        Kind kind = Kind::Message;
        // Message text, chooser or dialog title, or the address.
        QString text;
        KernelMessage message;     // a message
        FileDialogRequest request; // a file chooser; a folder chooser's folder is request.directory
        QUrl url;                  // an address
        QString dialogClass;       // a dialog's class name
    };

    // A dialog's answer: it fills the live dialog (shown and running modally)
    // and ends it with accept(), reject() or done(). A dialog left open is a
    // failure and is rejected.
    using DialogAction = std::function<void(QDialog&)>;

    ScriptedPrompts& AnswerMessage(MessageResult result);
    // A path, or empty for a cancelled chooser.
    ScriptedPrompts& AnswerOpenFile(const QString& path);
    ScriptedPrompts& AnswerSaveFile(const QString& path);
    ScriptedPrompts& AnswerFolder(const QString& path);
    // Whether opening the address succeeds.
    ScriptedPrompts& AnswerUrl(bool opened = true);
    ScriptedPrompts& AnswerDialog(DialogAction action);
    ScriptedPrompts& AcceptDialog();
    ScriptedPrompts& RejectDialog();

    const std::vector<Question>& questions() const { return m_questions; }
    // The failures so far (unexpected questions), in order.
    const QStringList& failures() const { return m_failures; }
    // How many queued answers are still unused.
    int pending() const { return static_cast<int>(m_answers.size()); }
    // Forgets the unused answers and the failures (a test that means to
    // leave answers unused says so).
    void discardPending();
    // From now on a dialog that finds no answer queued is rejected at once
    // and recorded, not a failure: for tests of how screens are reached
    // rather than what they do.
    ScriptedPrompts& RejectUnscriptedDialogs();

    MessageResult ShowMessageBox(const KernelMessage& message) override;
    QString GetOpenFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString GetSaveFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString GetExistingDirectory(QWidget* parent, const QString& caption,
                                 const QString& directory) override;
    bool OpenUrl(const QUrl& url) override;
    int RunModal(QDialog& dialog) override;

protected:
    MessageResult Answer(const KernelMessage& message) override;

private:
    struct Scripted
    {
        Kind kind = Kind::Message;
        MessageResult result = MessageResult::Ok;
        QString path;
        bool opened = true;
        DialogAction action;
    };

    // The next answer when it is of kind; otherwise records a failure about
    // question and returns false.
    bool _Take(Kind kind, const Question& question, Scripted& answer);

    std::deque<Scripted> m_answers;
    bool m_rejectUnscriptedDialogs = false;
    std::vector<Question> m_questions;
    QStringList m_failures;
    CShellPrompts* m_previousPrompts = nullptr;
};

// The started program of a frame test, its questions scripted: PrepareStart,
// then a ScriptedPrompts (that rejects the dialogs it finds no answer for
// when rejectUnscriptedDialogs), then the program. Going, it closes the
// program before it uninstalls the prompts.
class ScriptedProgram
{
public:
    explicit ScriptedProgram(bool rejectUnscriptedDialogs = false);
    ~ScriptedProgram();
    ScriptedProgram(const ScriptedProgram&) = delete;
    ScriptedProgram& operator=(const ScriptedProgram&) = delete;

    bool started() const { return m_program && m_program->started(); }
    CMainFrame* frame() const { return m_program ? m_program->frame() : nullptr; }
    ScriptedPrompts& prompts() { return *m_prompts; }
    // Closes the program now; the prompts stay until this goes.
    void CloseProgram() { m_program.reset(); }

private:
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<StartedProgram> m_program;
};

} // namespace AppTest

#define TESMORA_APP_TEST(Class)                                                                 \
    static const bool Class##Registered = AppTest::Register(#Class, [] {                       \
        return std::unique_ptr<QObject>(new Class);                                            \
    })
