/*
 * Runs the registered Qt test classes in one process and lets them drive the program with its
 * questions answered from a queue. Test classes enter a registry before main starts; main
 * redirects settings and program data into one temporary folder, then builds and runs the classes
 * one after another. A frame test resets the shared kernel, installs the prompts, starts the
 * program and takes these down in reverse. Messages reach the queue through the bridge's
 * presenter, choosers and dialogs through the installed shell prompts, and both end in the same
 * matching step. Mismatches are collected as text and reported when the prompts object is
 * destroyed.
 */
#include "support/AppTestHarness.h"
#include "support/DefaultProject.h"

#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "platform/PathUtil.h"
#include "shell/KernelMessageBridge.h"
#include "shell/MainFrame.h"
#include "shell/TesmoraApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

using namespace Qt::StringLiterals;

namespace AppTest {

namespace {

// Built on first use, because registrations run while static objects of other source files are
// initialised, in an order the language leaves open. The map is sorted, so classes run by name
// whatever the link order.
std::map<std::string, Factory>& Registry()
{
    static std::map<std::string, Factory> registry;
    return registry;
}

// Lives until static destruction, when QTemporaryDir removes the folder and everything made below
// it.
QTemporaryDir& ProcessTempDir()
{
    static QTemporaryDir dir(QDir::tempPath() + u"/tesmora-app-test-XXXXXX"_s);
    return dir;
}

} // namespace

// The result is there so that a static bool can be initialised with the call. Registering a name
// twice keeps the later factory.
bool Register(const char* name, Factory factory)
{
    Registry()[name] = std::move(factory);
    return true;
}

QString ShippedProgramFolder()
{
    return QStringLiteral(TESMORA_PROGRAM_DIR "/");
}

QString OutputFolder()
{
    // A second run (the real window under Xvfb) writes its pictures apart.
    const QString chosen = qEnvironmentVariable("TESMORA_TEST_OUTPUT_DIR");
    // Only a folder chosen through the environment is created here; the default path is returned
    // as it is.
    if (chosen.isEmpty())
        return QStringLiteral(TESMORA_TEST_OUTPUT_DIR "/");
    QDir().mkpath(chosen);
    return chosen + u'/';
}

QString UseProgramFolder(bool withDatabase, bool withTemplates)
{
    // Numbers the folders program-1, program-2 and so on, so a call never meets the links of an
    // earlier one.
    static std::atomic<int> counter{0};
    const QString folder = ProcessTempDir().path() + u"/program-%1/"_s.arg(++counter);
    QDir().mkpath(folder);
    const QString shipped = ShippedProgramFolder();
    for (const QString& entry : {u"DataBase"_s, u"System"_s, u"images"_s, u"BuildModel"_s, u"RES"_s}) {
        if (entry == u"DataBase"_s && !withDatabase)
            continue;
        if (entry == u"System"_s && !withTemplates)
            continue;
        // Entries are links, not copies, so a test writing through one writes into the shipped
        // data. An entry the build lacks is skipped instead of leaving a dangling link.
        if (QFileInfo::exists(shipped + entry))
            QFile::link(shipped + entry, folder + entry);
    }
    SetProgramFolderOverride(folder);
    return folder;
}

void ClearProfile()
{
    std::unique_ptr<QSettings> profile = OpenProfile();
    profile->clear();
    profile->sync();
}

QString PrepareStart(bool withDatabase, bool withTemplates)
{
    ClearProfile();
    const QString folder = UseProgramFolder(withDatabase, withTemplates);
    CSolarApplication* kernel = GetSolarApplication();
    // The scheme control and the solar system are each given a context by a call of their own, so
    // both have to be reset.
    kernel->GetSchemeControl()->SetSchemeContext(CSolarSchemeContext());
    kernel->GetSolarSystem()->SetSchemeContext(CSolarSchemeContext());
    ClearModel();
    return folder;
}

void FlushDeferredDeletes()
{
    // processEvents() alone does not deliver DeferredDelete events, so they are sent explicitly
    // first; the second call then handles whatever else is queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Null is accepted and does nothing. The pointer must not be used after the call.
void CloseFrame(CMainFrame* frame)
{
    if (!frame)
        return;
    frame->MarkProjectUnmodified();
    frame->close();
    FlushDeferredDeletes();
}

// A failed start does not throw; a test has to check started() before it relies on the frame.
StartedProgram::StartedProgram(const QStringList& arguments)
    : m_app(std::make_unique<CTesmoraApp>(arguments))
{
    m_started = m_app->InitInstance();
}

// The frame is closed while the application object is still fully up. ExitInstance() is called
// even when InitInstance() returned false.
StartedProgram::~StartedProgram()
{
    CloseFrame(m_app->GetMainWnd());
    m_app->ExitInstance();
}

CMainFrame* StartedProgram::frame() const
{
    return m_app->GetMainWnd();
}

MessageCapture::MessageCapture(MessageResult answer)
    : m_bridge(std::make_unique<CKernelMessageBridge>())
    , m_answer(answer)
{
    m_bridge->Install();
    // The presenter holds this, so the object must stay at its address until the destructor puts
    // the former presenter back. Answer() is virtual, which lets ScriptedPrompts answer from its
    // queue through the same presenter.
    m_previousPresenter = CKernelMessageBridge::SetPresenter([this](const KernelMessage& message) {
        m_entries.push_back(Entry{message, QThread::currentThread()});
        return Answer(message);
    });
}

MessageResult MessageCapture::Answer(const KernelMessage&)
{
    return m_answer;
}

// Each capture restores the presenter it found, so nested captures must be destroyed in the
// reverse order of their creation.
MessageCapture::~MessageCapture()
{
    CKernelMessageBridge::SetPresenter(std::move(m_previousPresenter));
    m_bridge->Uninstall();
}

QStringList MessageCapture::texts() const
{
    QStringList result;
    for (const Entry& entry : m_entries)
        result << entry.message.text;
    return result;
}

namespace {

const char* KindName(ScriptedPrompts::Kind kind)
{
    switch (kind) {
    case ScriptedPrompts::Kind::Message:
        return "message";
    case ScriptedPrompts::Kind::OpenFile:
        return "open-file chooser";
    case ScriptedPrompts::Kind::SaveFile:
        return "save-file chooser";
    case ScriptedPrompts::Kind::Folder:
        return "folder chooser";
    case ScriptedPrompts::Kind::Url:
        return "web address";
    case ScriptedPrompts::Kind::Dialog:
        return "dialog";
    }
    return "?";
}

} // namespace

ScriptedPrompts::ScriptedPrompts()
{
    m_previousPrompts = SetShellPrompts(this);
}

// Failures noted along the way reach QTest only here, joined into one message, so a test runs on
// after an unexpected question. The object must therefore go while the test function is still
// running. One unused message answer, for example, reports "answer for a message left unused".
ScriptedPrompts::~ScriptedPrompts()
{
    SetShellPrompts(m_previousPrompts);
    QStringList problems = m_failures;
    for (const Scripted& answer : m_answers)
        problems << u"answer for a %1 left unused"_s.arg(QString::fromLatin1(KindName(answer.kind)));
    if (!problems.isEmpty())
        QTest::qFail(problems.join(u"; "_s).toUtf8().constData(), __FILE__, __LINE__);
}

ScriptedPrompts& ScriptedPrompts::AnswerMessage(MessageResult result)
{
    m_answers.push_back(Scripted{Kind::Message, result, {}, true, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::AnswerOpenFile(const QString& path)
{
    m_answers.push_back(Scripted{Kind::OpenFile, MessageResult::Ok, path, true, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::AnswerSaveFile(const QString& path)
{
    m_answers.push_back(Scripted{Kind::SaveFile, MessageResult::Ok, path, true, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::AnswerFolder(const QString& path)
{
    m_answers.push_back(Scripted{Kind::Folder, MessageResult::Ok, path, true, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::AnswerUrl(bool opened)
{
    m_answers.push_back(Scripted{Kind::Url, MessageResult::Ok, {}, opened, {}});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::AnswerDialog(DialogAction action)
{
    m_answers.push_back(Scripted{Kind::Dialog, MessageResult::Ok, {}, true, std::move(action)});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::AcceptDialog()
{
    return AnswerDialog([](QDialog& dialog) { dialog.accept(); });
}

ScriptedPrompts& ScriptedPrompts::RejectDialog()
{
    return AnswerDialog([](QDialog& dialog) { dialog.reject(); });
}

// The recorded questions are kept, as is the setting for unscripted dialogs.
void ScriptedPrompts::discardPending()
{
    m_answers.clear();
    m_failures.clear();
}

// The question is recorded before matching, so questions() also holds the unexpected ones. On a
// mismatch the queued answer stays in front: with a save-file answer queued, a message fails, and
// a save-file chooser asked next still gets its path.
bool ScriptedPrompts::_Take(Kind kind, const Question& question, Scripted& answer)
{
    m_questions.push_back(question);
    if (m_answers.empty()) {
        m_failures << u"unexpected %1 \"%2\" with no answer left"_s.arg(
            QString::fromLatin1(KindName(kind)), question.text);
        return false;
    }
    if (m_answers.front().kind != kind) {
        m_failures << u"unexpected %1 \"%2\" where a %3 was expected"_s.arg(
            QString::fromLatin1(KindName(kind)), question.text,
            QString::fromLatin1(KindName(m_answers.front().kind)));
        return false;
    }
    // Moved out before pop_front(), which destroys the element.
    answer = std::move(m_answers.front());
    m_answers.pop_front();
    return true;
}

MessageResult ScriptedPrompts::Answer(const KernelMessage& message)
{
    Question question;
    question.kind = Kind::Message;
    question.text = message.text;
    question.message = message;
    Scripted answer;
    if (_Take(Kind::Message, question, answer))
        return answer.result;
    // Unexpected: the answer that does least.
    switch (message.buttons) {
    case MessageButtons::Ok:
        return MessageResult::Ok;
    case MessageButtons::YesNo:
        return MessageResult::No;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        return MessageResult::Cancel;
    }
    return MessageResult::Ok;
}

// A message arriving this way is added to questions() but not to entries(), which the presenter
// fills.
MessageResult ScriptedPrompts::ShowMessageBox(const KernelMessage& message)
{
    // Reached only when the bridge's presenter is replaced elsewhere.
    return Answer(message);
}

// An unexpected chooser returns the same empty path as a scripted cancel, so the program carries
// on as if the user had cancelled.
QString ScriptedPrompts::GetOpenFileName(QWidget*, const FileDialogRequest& request)
{
    Question question;
    question.kind = Kind::OpenFile;
    question.text = request.caption;
    question.request = request;
    Scripted answer;
    return _Take(Kind::OpenFile, question, answer) ? answer.path : QString();
}

QString ScriptedPrompts::GetSaveFileName(QWidget*, const FileDialogRequest& request)
{
    Question question;
    question.kind = Kind::SaveFile;
    question.text = request.caption;
    question.request = request;
    Scripted answer;
    return _Take(Kind::SaveFile, question, answer) ? answer.path : QString();
}

QString ScriptedPrompts::GetExistingDirectory(QWidget*, const QString& caption, const QString& directory)
{
    Question question;
    question.kind = Kind::Folder;
    question.text = caption;
    question.request.caption = caption;
    question.request.directory = directory;
    Scripted answer;
    return _Take(Kind::Folder, question, answer) ? answer.path : QString();
}

bool ScriptedPrompts::OpenUrl(const QUrl& url)
{
    Question question;
    question.kind = Kind::Url;
    question.text = url.toString();
    question.url = url;
    Scripted answer;
    return _Take(Kind::Url, question, answer) && answer.opened;
}

ScriptedPrompts& ScriptedPrompts::RejectUnscriptedDialogs()
{
    m_rejectUnscriptedDialogs = true;
    return *this;
}

int ScriptedPrompts::RunModal(QDialog& dialog)
{
    Question question;
    question.kind = Kind::Dialog;
    question.text = dialog.windowTitle();
    question.dialogClass = QString::fromLatin1(dialog.metaObject()->className());
    // Applies only to an empty queue. If, say, a message answer is still waiting, the dialog goes
    // on to _Take() and counts as a failure.
    if (m_rejectUnscriptedDialogs && m_answers.empty()) {
        m_questions.push_back(question);
        return QDialog::Rejected;
    }
    // The answer leaves the queue before the dialog runs, so an action that opens a second modal
    // dialog re-enters this method and takes the next one.
    Scripted answer;
    if (!_Take(Kind::Dialog, question, answer))
        return QDialog::Rejected;
    // The action runs once the dialog's own modal loop is under way, as a
    // user would act on it.
    bool ran = false;
    QTimer timer; // dies with this call, so the action never outlives the loop
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &dialog, [this, &dialog, &answer, &ran] {
        ran = true;
        if (answer.action)
            answer.action(dialog);
        // accept(), reject() and done() hide the dialog, so a visible one was not ended by its
        // action. Rejecting it lets exec() return; otherwise the test would hang.
        if (dialog.isVisible()) {
            m_failures << u"dialog \"%1\" left open by its answer"_s.arg(dialog.windowTitle());
            dialog.reject();
        }
    });
    timer.start(0);
    const int result = dialog.exec();
    // Happens when the dialog closes itself before the zero timer fires; its own result is still
    // returned.
    if (!ran)
        m_failures << u"dialog \"%1\" ended before its answer ran"_s.arg(dialog.windowTitle());
    return result;
}

ScriptedProgram::ScriptedProgram(bool rejectUnscriptedDialogs)
{
    // The prompts must be in place before the program starts, so that questions asked during
    // start-up reach them. No answer can be queued by then, so such a question finds the queue
    // empty.
    PrepareStart();
    m_prompts = std::make_unique<ScriptedPrompts>();
    if (rejectUnscriptedDialogs)
        m_prompts->RejectUnscriptedDialogs();
    m_program = std::make_unique<StartedProgram>();
}

ScriptedProgram::~ScriptedProgram()
{
    // Questions asked while closing can still use queued answers; what remains after that is
    // reported as unused.
    m_program.reset();
    m_prompts.reset();
}

} // namespace AppTest

int main(int argc, char* argv[])
{
    // Must precede the QApplication, whose constructor chooses the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Settings of this process stay in its own folder.
    QTemporaryDir& temp = AppTest::ProcessTempDir();
    const QString config = temp.path() + u"/config"_s;
    QDir().mkpath(config);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    // Affects only QSettings objects created afterwards, so it has to come before anything opens
    // the profile.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);

    // A numeric locale with a decimal comma must not leak into anything.
    qputenv("LC_NUMERIC", "de_DE.UTF-8");

    QApplication application(argc, argv);
    // On Unix the QApplication constructor adopts the environment's locale, so the defaults can
    // restore the numeric one only after it.
    SetupApplicationDefaults();
    AppTest::UseProgramFolder();

    QStringList arguments = QCoreApplication::arguments();
    std::string only;
    // A class name is removed from the arguments because QTest would take it for a test function.
    // Anything else, such as -v2, is passed on to each class that runs.
    if (arguments.size() > 1 && AppTest::Registry().count(arguments[1].toStdString())) {
        only = arguments[1].toStdString();
        arguments.removeAt(1);
    }

    int failures = 0;
    for (const auto& [name, factory] : AppTest::Registry()) {
        if (!only.empty() && name != only)
            continue;
        std::unique_ptr<QObject> test = factory();
        failures += QTest::qExec(test.get(), arguments);
    }
    // The count is not returned itself: Unix keeps only the low eight bits of an exit status, so
    // 256 failures would read as 0.
    return failures == 0 ? 0 : 1;
}
