// Rendova: the report preview program. It hands the file named by its one
// argument to the desktop's opener (xdg-open, or gio where that is missing)
// and ends when the opener has taken it. Exit code 0 then; otherwise 1 with
// the reason on standard error (2 for a wrong call).

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

int Fail(const QString& reason, int code = 1)
{
    std::fputs(reason.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
    return code;
}

// What an opener said on standard error, without its own name and the
// file's path or address, which the caller shows already.
QString OpenerReason(const QByteArray& output, const QString& program, const QString& path)
{
    QString reason = QString::fromLocal8Bit(output).trimmed();
    for (const QString& name : {QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded()), path, program})
        reason.replace(name + u": "_s, QString());
    return reason.trimmed();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2)
        return Fail(u"用法：Rendova <报告书文件>"_s, 2);
    const QFileInfo file(arguments[1]);
    if (!file.isFile())
        return Fail(u"找不到文件：%1"_s.arg(arguments[1]));
    const QString path = file.absoluteFilePath();

    struct Opener
    {
        QString program;
        QStringList arguments;
    };
    const Opener openers[] = {
        {u"xdg-open"_s, {path}},
        {u"gio"_s, {u"open"_s, path}},
    };
    for (const Opener& opener : openers) {
        const QString executable = QStandardPaths::findExecutable(opener.program);
        if (executable.isEmpty())
            continue;
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        process.start(executable, opener.arguments);
        if (!process.waitForStarted(-1))
            return Fail(u"%1：%2"_s.arg(opener.program, process.errorString()));
        process.waitForFinished(-1);
        if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return 0;
        const QString reason = OpenerReason(process.readAllStandardError(), opener.program, path);
        return Fail(u"%1 未能打开文件（%2）%3"_s.arg(opener.program)
                        .arg(process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1)
                        .arg(reason.isEmpty() ? QString() : u"：%1"_s.arg(reason)));
    }
    return Fail(u"没有找到桌面的文件打开程序（xdg-open 或 gio）"_s);
}
