#include "support/AppTestHarness.h"

#include "platform/PathUtil.h"
#include "shell/KernelMessageBridge.h"
#include "shell/TesmoraApp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

using namespace Qt::StringLiterals;

namespace AppTest {

namespace {

std::map<std::string, Factory>& Registry()
{
    static std::map<std::string, Factory> registry;
    return registry;
}

QTemporaryDir& ProcessTempDir()
{
    static QTemporaryDir dir(QDir::tempPath() + u"/tesmora-app-test-XXXXXX"_s);
    return dir;
}

} // namespace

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
    if (chosen.isEmpty())
        return QStringLiteral(TESMORA_TEST_OUTPUT_DIR "/");
    QDir().mkpath(chosen);
    return chosen + u'/';
}

QString UseProgramFolder(bool withDatabase, bool withTemplates)
{
    static std::atomic<int> counter{0};
    const QString folder = ProcessTempDir().path() + u"/program-%1/"_s.arg(++counter);
    QDir().mkpath(folder);
    const QString shipped = ShippedProgramFolder();
    for (const QString& entry : {u"DataBase"_s, u"System"_s, u"images"_s, u"BuildModel"_s}) {
        if (entry == u"DataBase"_s && !withDatabase)
            continue;
        if (entry == u"System"_s && !withTemplates)
            continue;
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

void FlushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

MessageCapture::MessageCapture(MessageResult answer)
    : m_bridge(std::make_unique<CKernelMessageBridge>())
{
    m_bridge->Install();
    m_previousPresenter = CKernelMessageBridge::SetPresenter([this, answer](const KernelMessage& message) {
        m_entries.push_back(Entry{message, QThread::currentThread()});
        return answer;
    });
}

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

} // namespace AppTest

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // Settings of this process stay in its own folder.
    QTemporaryDir& temp = AppTest::ProcessTempDir();
    const QString config = temp.path() + u"/config"_s;
    QDir().mkpath(config);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config);

    // A numeric locale with a decimal comma must not leak into anything.
    qputenv("LC_NUMERIC", "de_DE.UTF-8");

    QApplication application(argc, argv);
    SetupApplicationDefaults();
    AppTest::UseProgramFolder();

    QStringList arguments = QCoreApplication::arguments();
    std::string only;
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
    return failures == 0 ? 0 : 1;
}
