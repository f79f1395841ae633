#include "support/AppTestHarness.h"

#include "analysis/ReportCommand.h"
#include "model/SolarApplication.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool WriteScript(const QString& path, const QString& body)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write("#!/bin/sh\n");
    file.write(body.toUtf8());
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

} // namespace

// "Rendova": the report handed to the program folder's preview program,
// waited for with the window responsive; and that program itself.
class ReportPreviewTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_programFolder = AppTest::PrepareStart();
        m_scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(m_scratch->isValid());
        m_work = m_scratch->filePath(u"work"_s);
        QVERIFY(QDir().mkpath(m_work));
        m_record = m_scratch->filePath(u"started"_s);
        m_prompts = std::make_unique<AppTest::ScriptedPrompts>();
        m_program = std::make_unique<AppTest::StartedProgram>();
        QVERIFY(m_program->started());
        m_frame = m_program->frame();
        SetWorkDirectory(m_work);
    }

    void cleanup()
    {
        m_program.reset();
        m_prompts.reset();
        m_scratch.reset();
    }

    // No report yet: "报告书还未生成!" and nothing is started.
    void withoutAReportNothingStarts()
    {
        QVERIFY(WriteScript(m_programFolder + u"Rendova"_s, u"echo \"$1\" > '%1'\n"_s.arg(m_record)));
        m_prompts->AnswerMessage(MessageResult::Ok);
        QVERIFY(m_frame->GetCommand(CommandId::ReportPreview)->isEnabled());
        m_frame->GetCommand(CommandId::ReportPreview)->trigger();
        QCOMPARE(m_prompts->texts(), QStringList{u"报告书还未生成!"_s});
        QCOMPARE(m_prompts->questions().front().message.buttons, MessageButtons::Ok);
        QVERIFY(!QFileInfo::exists(m_record));
    }

    // The program gets the report's path as its one argument and is waited
    // for while the window goes on; how it ends decides what is shown.
    void theProgramIsWaitedFor_data()
    {
        QTest::addColumn<QString>("script"); // empty: no program in the folder
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");
        QTest::newRow("opened") << u"sleep 0.5\n"_s << QString() << QString();
        QTest::newRow("fails") << u"sleep 0.5\necho 'no opener' >&2\nexit 1\n"_s << u"无法打开报告书：\n"_s
                               << u"no opener"_s;
        QTest::newRow("missing") << QString() << u"无法启动报告书预览程序：\n"_s << u"Rendova"_s;
    }

    void theProgramIsWaitedFor()
    {
        QFETCH(QString, script);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        const QString report = m_work + u'/' + ReportFileName();
        QFile file(report);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1 }");
        file.close();
        if (!script.isEmpty())
            QVERIFY(WriteScript(m_programFolder + u"Rendova"_s,
                                u"echo \"$#:$1\" > '%1'\n"_s.arg(m_record) + script));
        if (!message.isEmpty())
            m_prompts->AnswerMessage(MessageResult::Ok);

        int ticks = 0;
        QTimer timer;
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
        timer.start();
        m_frame->GetCommand(CommandId::ReportPreview)->trigger();
        timer.stop();

        if (!script.isEmpty()) {
            // Ended before the command returned, with the path as its argument.
            QCOMPARE(ReadText(m_record), u"1:"_s + report);
            QVERIFY2(ticks > 10, qPrintable(QString::number(ticks)));
        }
        if (message.isEmpty()) {
            QVERIFY(m_prompts->questions().empty());
            return;
        }
        QCOMPARE(m_prompts->questions().size(), size_t(1));
        const KernelMessage& shown = m_prompts->questions().front().message;
        QCOMPARE(shown.caption, u"警告"_s);
        QVERIFY2(shown.text.startsWith(message), qPrintable(shown.text));
        QVERIFY2(shown.text.contains(detail), qPrintable(shown.text));
        if (script.isEmpty())
            QVERIFY2(shown.text.contains(m_programFolder + u"Rendova"_s), qPrintable(shown.text));
        else
            QVERIFY2(shown.text.contains(report), qPrintable(shown.text));
    }

    // Rendova hands the file to the desktop's opener (xdg-open, else gio
    // open) and ends with its result.
    void rendovaHandsTheFileToTheOpener_data()
    {
        QTest::addColumn<QString>("xdgOpen"); // script body; empty: none
        QTest::addColumn<QString>("gio");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("opened"); // what the opener recorded
        QTest::addColumn<QString>("error");
        const QString record = u"echo \"$*\" > \"$RECORD\"\n"_s;
        QTest::newRow("xdg-open") << record << QString() << true << 0 << u"%1"_s << QString();
        QTest::newRow("xdg-open fails") << record + u"echo 'no handler' >&2\nexit 3\n"_s << QString() << true << 1
                                        << u"%1"_s << u"xdg-open 未能打开文件（3）：no handler"_s;
        // The opener's name and the file's address are not said again.
        QTest::newRow("gio fails") << QString()
                                   << record + u"echo \"gio: $FILEURL: no application\" >&2\nexit 2\n"_s
                                   << true << 1 << u"open %1"_s << u"gio 未能打开文件（2）：no application\n"_s;
        QTest::newRow("gio without xdg-open") << QString() << record << true << 0 << u"open %1"_s << QString();
        QTest::newRow("no opener") << QString() << QString() << true << 1 << QString() << u"xdg-open"_s;
        QTest::newRow("no file") << record << QString() << false << 1 << QString() << u"找不到文件"_s;
    }

    void rendovaHandsTheFileToTheOpener()
    {
        QFETCH(QString, xdgOpen);
        QFETCH(QString, gio);
        QFETCH(bool, fileExists);
        QFETCH(int, exitCode);
        QFETCH(QString, opened);
        QFETCH(QString, error);
        const QString bin = m_scratch->filePath(u"bin"_s);
        QVERIFY(QDir().mkpath(bin));
        if (!xdgOpen.isEmpty())
            QVERIFY(WriteScript(bin + u"/xdg-open"_s, xdgOpen));
        if (!gio.isEmpty())
            QVERIFY(WriteScript(bin + u"/gio"_s, gio));
        const QString document = m_work + u"/报告 书.doc"_s;
        if (fileExists) {
            QFile file(document);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
        }

        QProcess rendova;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"PATH"_s, bin);
        environment.insert(u"RECORD"_s, m_record);
        environment.insert(u"FILEURL"_s, QString::fromUtf8(QUrl::fromLocalFile(document).toEncoded()));
        rendova.setProcessEnvironment(environment);
        rendova.start(AppTest::ShippedProgramFolder() + u"Rendova"_s, {document});
        QVERIFY(rendova.waitForFinished(30000));
        QCOMPARE(rendova.exitStatus(), QProcess::NormalExit);
        QCOMPARE(rendova.exitCode(), exitCode);
        QCOMPARE(ReadText(m_record), opened.isEmpty() ? QString() : opened.arg(document));
        const QString stderrText = QString::fromUtf8(rendova.readAllStandardError());
        if (error.isEmpty())
            QCOMPARE(stderrText, QString());
        else
            QVERIFY2(stderrText.contains(error), qPrintable(stderrText));
    }

private:
    QString m_programFolder;
    std::unique_ptr<QTemporaryDir> m_scratch;
    QString m_work;
    QString m_record;
    std::unique_ptr<AppTest::ScriptedPrompts> m_prompts;
    std::unique_ptr<AppTest::StartedProgram> m_program;
    CMainFrame* m_frame = nullptr;
};

TESMORA_APP_TEST(ReportPreviewTest);

#include "ReportPreviewTest.moc"
