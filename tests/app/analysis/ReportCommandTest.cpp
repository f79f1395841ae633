#include "support/AppTestHarness.h"
#include "support/DefaultProject.h"

#include "analysis/AssistWinThreadReport.h"
#include "analysis/ReportCommand.h"
#include "analysis/SimulateRunner.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarSystem.h"
#include "shell/CommandIds.h"
#include "shell/MainFrame.h"
#include "simulation/SolarSimulationCal.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <iconv.h>
#include <map>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

SolarSimulationCal* Simulation()
{
    return GetSolarApplication()->GetSimulationCal();
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// text as the report writes Chinese: code page 936 bytes as \'xx escapes.
QByteArray GbkEscaped(const QString& text)
{
    iconv_t cd = iconv_open("CP936", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QByteArray();
    QByteArray in = text.toUtf8();
    QByteArray out(in.size() * 2 + 4, '\0');
    char* inPtr = in.data();
    std::size_t inLeft = static_cast<std::size_t>(in.size());
    char* outPtr = out.data();
    std::size_t outLeft = static_cast<std::size_t>(out.size());
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1))
        return QByteArray();
    out.truncate(outPtr - out.data());
    QByteArray escaped;
    for (char c : out) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            escaped += c;
        else
            escaped += "\\'" + QByteArray::number(byte, 16).rightJustified(2, '0');
    }
    return escaped;
}

// The pictures of one report: file name -> pixel size.
using PictureSizes = std::map<QString, QSize>;

// The report's picture folders under folder, with their pictures.
std::vector<PictureSizes> PictureFolders(const QString& folder)
{
    std::vector<PictureSizes> found;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        PictureSizes pictures;
        for (const QFileInfo& file : QDir(entry.filePath()).entryInfoList(QDir::Files))
            pictures[file.fileName()] = QImageReader(file.filePath()).size();
        found.push_back(pictures);
    }
    return found;
}

// Answers from a script, and notes what the temporary folder holds when
// the question about opening the report comes, and on which thread the
// report is opened.
class ReportPrompts : public AppTest::ScriptedPrompts
{
public:
    explicit ReportPrompts(const QString& temporaryFolder) : m_temporaryFolder(temporaryFolder) {}

    std::vector<PictureSizes> picturesAtQuestion;
    std::vector<QThread*> openThreads;
    bool windowShownAtQuestion = true;

    bool OpenUrl(const QUrl& url) override
    {
        openThreads.push_back(QThread::currentThread());
        return ScriptedPrompts::OpenUrl(url);
    }

protected:
    MessageResult Answer(const KernelMessage& message) override
    {
        if (message.text == u"是否立刻用word打开报告？"_s) {
            picturesAtQuestion = PictureFolders(m_temporaryFolder);
            windowShownAtQuestion = GetMainFrame()->GetReportThread()->GetProgressWindow()->isVisible();
        }
        return ScriptedPrompts::Answer(message);
    }

private:
    QString m_temporaryFolder;
};

// What a timer saw of the progress window while the command ran.
struct Observed
{
    int ticks = 0;
    bool shown = false;
    bool countedDays = false; // the bar ran from 0 to 365
    bool marquee = false;
    int highestDay = 0;
    QString caption;
    QString message;
    bool cancelShown = false;
    bool modalToMain = false;
};

const QStringList kPictures = {
    u"VernalEquinoxTemperature.bmp"_s, u"SummerSolsticeTemperature.bmp"_s, u"AutumnEquinoxTemperature.bmp"_s,
    u"WinterSolsticeTemperature.bmp"_s, u"SolarAssurance.bmp"_s, u"CostComparison.bmp"_s,
    u"CarbonEmissionComparison.bmp"_s, u"TemperatureCollect.bmp"_s, u"TemperatureWaterPipe.bmp"_s,
    u"TemperatureWaterTank.bmp"_s, u"GetHeatInfo.bmp"_s, u"LostHeatInfo.bmp"_s, u"CollectStopTime.bmp"_s,
    u"SolarIrradianceInfo.bmp"_s, u"SolarSystemDiagram.bmp"_s,
};

} // namespace

// "报告书" as a user runs it from the menu: the simulation when needed, the
// pictures in a private folder, the report in the work folder, the window
// responsive and modal throughout.
class ReportCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        AppTest::PrepareStart();
        m_scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(m_scratch->isValid());
        m_temporary = m_scratch->filePath(u"tmp"_s);
        m_work = m_scratch->filePath(u"work"_s);
        QVERIFY(QDir().mkpath(m_temporary));
        QVERIFY(QDir().mkpath(m_work));
        m_previousTemporary = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_temporary.toLocal8Bit());
        m_prompts = std::make_unique<ReportPrompts>(m_temporary);
        m_program = std::make_unique<AppTest::StartedProgram>();
        QVERIFY(m_program->started());
        m_frame = m_program->frame();
        m_frame->resize(1000, 700);
        m_frame->show();
        SetWorkDirectory(m_work);
        m_runs = 0;
        connect(&GetSimulationRunner(), &CSimulationRunner::RunEnded, this, [this] { ++m_runs; });
    }

    void cleanup()
    {
        disconnect(&GetSimulationRunner(), nullptr, this, nullptr);
        m_program.reset();
        m_prompts.reset();
        qputenv("TMPDIR", m_previousTemporary);
        m_scratch.reset();
    }

    // Results out of date: the year runs with the bar counting its days,
    // then the pictures are drawn and the report written; nothing of them
    // is left afterwards.
    void aReportAfterAFreshYear()
    {
        Simulation()->Dirty();
        m_prompts->AnswerMessage(MessageResult::No);
        const Observed seen = RunReport();

        QCOMPARE(m_runs, 1);
        QVERIFY(Simulation()->IsResultValid());
        CheckReport();
        QVERIFY(seen.shown);
        QVERIFY(seen.countedDays);
        QVERIFY(seen.highestDay > 300);
        QVERIFY(seen.marquee);
        QCOMPARE(seen.caption, u"报告书生成"_s);
        QCOMPARE(seen.message, u"正在生成报告书……"_s);
        QVERIFY(seen.cancelShown);
        QVERIFY(seen.modalToMain);
        // The window answered while the year ran and the report was made.
        QVERIFY2(seen.ticks > 10, qPrintable(QString::number(seen.ticks)));

        // Asked once, with the kernel's question.
        QCOMPARE(m_prompts->questions().size(), size_t(1));
        QCOMPARE(m_prompts->questions().front().message.caption, u"询问"_s);
        QCOMPARE(m_prompts->questions().front().message.buttons, MessageButtons::YesNo);
        // The progress window went before the question.
        QVERIFY(!m_prompts->windowShownAtQuestion);

        // While it was asked, the fifteen pictures stood in one private
        // folder, not in the work folder.
        QCOMPARE(m_prompts->picturesAtQuestion.size(), size_t(1));
        const PictureSizes& pictures = m_prompts->picturesAtQuestion.front();
        for (const QString& name : kPictures) {
            QVERIFY2(pictures.count(name), qPrintable(name));
            const QSize expected = name == u"SolarSystemDiagram.bmp"_s ? QSize(700, 450) : QSize(700, 350);
            QCOMPARE(pictures.at(name), expected);
        }
        QCOMPARE(pictures.size(), size_t(15));
        CheckNothingLeft();
        CheckWindowIdle();
    }

    // Current results are not simulated again.
    void currentResultsAreUsedAsTheyAre()
    {
        AppTest::RunSimulation();
        QVERIFY(Simulation()->IsResultValid());
        m_prompts->AnswerMessage(MessageResult::No);
        const Observed seen = RunReport();
        QCOMPARE(m_runs, 0);
        QVERIFY(!seen.countedDays);
        QVERIFY(seen.marquee);
        CheckReport();
        CheckNothingLeft();
    }

    // "是否立刻用word打开报告？": Yes opens the report on the GUI thread
    // through the prompts; a failure names the report's path.
    void yesOpensTheReport_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::newRow("opened") << true;
        QTest::newRow("the opener fails") << false;
    }

    void yesOpensTheReport()
    {
        QFETCH(bool, opens);
        AppTest::RunSimulation();
        m_prompts->AnswerMessage(MessageResult::Yes).AnswerUrl(opens);
        if (!opens)
            m_prompts->AnswerMessage(MessageResult::Ok);
        RunReport();
        CheckReport();
        const QString report = ReportPath();
        QCOMPARE(m_prompts->questions()[1].url, QUrl::fromLocalFile(report));
        QCOMPARE(m_prompts->openThreads, std::vector<QThread*>{QThread::currentThread()});
        if (!opens) {
            QCOMPARE(m_prompts->questions().size(), size_t(3));
            const KernelMessage& failure = m_prompts->questions()[2].message;
            QCOMPARE(failure.caption, u"警告"_s);
            QVERIFY2(failure.text.contains(report), qPrintable(failure.text));
        }
        CheckNothingLeft();
    }

    // "取消" (or Escape) leaves an older report as it was and asks nothing:
    // a year under way is finished first, a report being drawn or written
    // is dropped.
    void cancelKeepsTheOlderReport_data()
    {
        QTest::addColumn<bool>("duringTheYear");
        QTest::addColumn<bool>("escape");
        QTest::newRow("取消 during the year") << true << false;
        QTest::newRow("Escape during the year") << true << true;
        QTest::newRow("取消 while the report is made") << false << false;
    }

    void cancelKeepsTheOlderReport()
    {
        QFETCH(bool, duringTheYear);
        QFETCH(bool, escape);
        const QByteArray older = "{\\rtf1 an older report}";
        QVERIFY(WriteAll(ReportPath(), older));
        if (duringTheYear)
            Simulation()->Dirty();
        else
            AppTest::RunSimulation();

        bool cancelled = false;
        RunReport([&](CDialogReportProgressBar* window) {
            if (cancelled || !window->isVisible())
                return;
            // During the year: once some days are done.
            if (duringTheYear && window->GetProgressBar()->value() < 5)
                return;
            cancelled = true;
            if (escape)
                QTest::keyClick(window, Qt::Key_Escape);
            else
                QTest::mouseClick(window->GetCancelButton(), Qt::LeftButton);
            // Pressed once; the window stays until the work has stopped.
            QVERIFY(!window->GetCancelButton()->isEnabled());
        });
        QVERIFY(cancelled);
        QCOMPARE(ReadAll(ReportPath()), older);
        QVERIFY(m_prompts->questions().empty());
        if (duringTheYear) {
            // The year itself was finished.
            QCOMPARE(m_runs, 1);
            QVERIFY(Simulation()->IsResultValid());
        }
        CheckNothingLeft();
        CheckWindowIdle();
    }

    // A project the kernel refuses to simulate gets no report.
    void aRefusedProjectGetsNoReport()
    {
        GetSolarApplication()->GetSolarSystem()->FindContructCollect().front()->SetParam_Area_UserDefined(0.0);
        Simulation()->Dirty();
        m_prompts->AnswerMessage(MessageResult::Ok);
        RunReport();
        QCOMPARE(m_prompts->texts(), QStringList{u"集热器面积为零，无法计算!"_s});
        QVERIFY(!QFileInfo::exists(ReportPath()));
        CheckNothingLeft();
        CheckWindowIdle();
    }

    // A work folder that is a plain file, or one that cannot be made: its
    // message, and no report.
    void aWorkFolderThatCannotHoldTheReport_data()
    {
        QTest::addColumn<bool>("plainFile");
        QTest::newRow("a plain file") << true;
        QTest::newRow("cannot be made") << false;
    }

    void aWorkFolderThatCannotHoldTheReport()
    {
        QFETCH(bool, plainFile);
        AppTest::RunSimulation();
        QString folder;
        if (plainFile) {
            folder = m_scratch->filePath(u"plain"_s);
            QVERIFY(WriteAll(folder, QByteArray()));
            SetWorkDirectory(folder);
        } else {
            // A stored folder that is gone falls back to the default one,
            // where a link to nowhere stands.
            const QString fallback = QFileInfo(GetSettingsFilePath()).path() + u"/work"_s;
            QDir(fallback).removeRecursively();
            QVERIFY(QFile::link(m_scratch->filePath(u"nowhere/work"_s), fallback));
            SetWorkDirectory(m_scratch->filePath(u"gone"_s));
        }
        m_prompts->AnswerMessage(MessageResult::Ok);
        RunReport();

        QCOMPARE(m_prompts->questions().size(), size_t(1));
        const KernelMessage& message = m_prompts->questions().front().message;
        if (plainFile) {
            QCOMPARE(message.caption, u"警告"_s);
            QVERIFY2(message.text.contains(folder + u'/' + ReportFileName()), qPrintable(message.text));
            QCOMPARE(ReadAll(folder), QByteArray());
        } else {
            QCOMPARE(message.text, u"未找到工作目录!"_s);
        }
        CheckNothingLeft();
        CheckWindowIdle();
    }

private:
    QString ReportPath() const { return m_work + u'/' + ReportFileName(); }

    // Runs the command from its menu entry; act sees the window at every
    // tick of a timer while it runs.
    Observed RunReport(const std::function<void(CDialogReportProgressBar*)>& act = {})
    {
        Observed seen;
        CDialogReportProgressBar* window = m_frame->GetReportThread()->GetProgressWindow();
        QTimer timer;
        timer.setInterval(5);
        connect(&timer, &QTimer::timeout, this, [&] {
            ++seen.ticks;
            if (!window->isVisible())
                return;
            seen.shown = true;
            seen.caption = window->windowTitle();
            seen.message = window->GetMessageLabel()->text();
            seen.cancelShown = seen.cancelShown || window->GetCancelButton()->isVisible();
            seen.modalToMain = window->isModal() && window->windowModality() == Qt::WindowModal
                               && window->parentWidget() == m_frame && QApplication::activeModalWidget() == window;
            const QProgressBar* bar = window->GetProgressBar();
            if (bar->maximum() == 0)
                seen.marquee = true;
            if (bar->minimum() == 0 && bar->maximum() == 365) {
                seen.countedDays = true;
                seen.highestDay = std::max(seen.highestDay, bar->value());
            }
            if (act)
                act(window);
        });
        // Each day's step, seen as the bar takes it: a busy machine may let
        // the last days pass between two ticks.
        const QProgressBar* days = window->GetProgressBar();
        const QMetaObject::Connection stepped = connect(days, &QProgressBar::valueChanged, this, [&](int value) {
            if (days->minimum() == 0 && days->maximum() == 365 && value > 0) {
                seen.countedDays = true;
                seen.highestDay = std::max(seen.highestDay, value);
            }
        });
        timer.start();
        QAction* command = m_frame->GetCommand(CommandId::Report);
        if (!command->isEnabled()) {
            QTest::qFail("报告书 is greyed", __FILE__, __LINE__);
            return seen;
        }
        command->trigger();
        timer.stop();
        disconnect(stepped);
        return seen;
    }

    void CheckReport()
    {
        const QByteArray report = ReadAll(ReportPath());
        QVERIFY(report.startsWith("{\\rtf1"));
        const QString city = GetSolarApplication()->GetParam()->Weather.City;
        QVERIFY(!city.isEmpty());
        QVERIFY2(report.contains(GbkEscaped(city)), qPrintable(city));
        // Every picture reached the report.
        QVERIFY(!report.contains("Wrong image format"));
        QCOMPARE(report.count("\\pngblip"), qsizetype(16));
    }

    // No picture in the work folder nor in the temporary folder.
    void CheckNothingLeft()
    {
        QStringList work = QDir(m_work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        work.removeAll(ReportFileName());
        QCOMPARE(work, QStringList());
        QCOMPARE(QDir(m_temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // The window hidden and ready for the next caller, which shows no "取消".
    void CheckWindowIdle()
    {
        CDialogReportProgressBar* window = m_frame->GetReportThread()->GetProgressWindow();
        QVERIFY(!window->isVisible());
        QVERIFY(!window->IsCancelVisible());
        QCOMPARE(window->GetProgressBar()->maximum(), 0);
    }

    std::unique_ptr<QTemporaryDir> m_scratch;
    QString m_temporary;
    QString m_work;
    QByteArray m_previousTemporary;
    std::unique_ptr<ReportPrompts> m_prompts;
    std::unique_ptr<AppTest::StartedProgram> m_program;
    CMainFrame* m_frame = nullptr;
    int m_runs = 0;
};

TESMORA_APP_TEST(ReportCommandTest);

#include "ReportCommandTest.moc"
