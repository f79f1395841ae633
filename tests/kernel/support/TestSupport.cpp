#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>

using namespace Qt::StringLiterals;

MessageRecorder::MessageRecorder(MessageResult answer)
{
    m_previous = SetMessageHook([this, answer](const KernelMessage& message) {
        m_messages.push_back(message);
        return answer;
    });
}

MessageRecorder::~MessageRecorder()
{
    SetMessageHook(m_previous);
}

std::vector<QString> MessageRecorder::texts() const
{
    std::vector<QString> result;
    for (const KernelMessage& m : m_messages)
        result.push_back(m.text);
    return result;
}

QString ShippedProgramFolder()
{
    return QStringLiteral(TESMORA_PROGRAM_DIR "/");
}

namespace {

QTemporaryDir& ProcessTempDir()
{
    static QTemporaryDir dir(QDir::tempPath() + u"/kelvarn-test-XXXXXX"_s);
    return dir;
}

} // namespace

QString TestProgramFolder()
{
    return ProcessTempDir().path() + u"/program/"_s;
}

QString MakeScratchFolder()
{
    static std::atomic<int> counter{0};
    const QString folder = ProcessTempDir().path() + u"/scratch-"_s + QString::number(++counter);
    QDir().mkpath(folder);
    return folder;
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool InCi()
{
    return qEnvironmentVariable("CI") == u"true"_s;
}
