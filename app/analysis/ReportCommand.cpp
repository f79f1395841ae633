#include "analysis/ReportCommand.h"

#include "analysis/AssistWinThreadReport.h"
#include "analysis/ReportCharts.h"
#include "model/SolarApplication.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"
#include "report/SolarReportCreate.h"
#include "shell/KernelMessageBridge.h"
#include "shell/MainFrame.h"
#include "shell/ShellPrompts.h"
#include "simulation/SolarSimulationCal.h"
#include "views/SolarViewSystem.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDaysOfYear = 365;

// One report at a time.
bool g_reportUnderWay = false;
bool g_previewUnderWay = false;

} // namespace

QString ReportFileName()
{
    return u"太阳能热水器分析报告书.doc"_s;
}

CReportCommand::CReportCommand(CMainFrame& frame)
    : m_frame(frame)
{
    if (CAssistWinThreadReport* thread = frame.GetReportThread())
        m_window = thread->GetProgressWindow();
}

CReportCommand::~CReportCommand()
{
    // Run returns only after the worker ended; this is for safety.
    if (m_worker) {
        m_report->Cancel();
        m_worker->wait();
        delete m_worker;
    }
}

void CReportCommand::Run()
{
    if (g_reportUnderWay || GetSimulationRunner().IsRunning())
        return;
    g_reportUnderWay = true;

    m_frame.SetReportProgressText(u"报告书生成"_s, u"正在生成报告书……"_s);
    if (m_window) {
        m_window->SetCancelVisible(true);
        connect(m_window, &CDialogReportProgressBar::CancelRequested, this, &CReportCommand::_Cancel);
    }

    SolarSimulationCal* simulation = GetSolarApplication()->GetSimulationCal();
    const bool simulate = !simulation->IsResultValid();
    if (m_window) {
        if (simulate)
            m_window->ShowSteps(kDaysOfYear);
        else
            m_window->ShowMarquee();
    }
    m_frame.ShowReportProgress();

    if (!simulate)
        QTimer::singleShot(0, this, &CReportCommand::_StartWriting);
    else if (!GetSimulationRunner().Start(std::vector<CExcuteSimulateListenner*>(), this))
        _Finish();

    if (!m_finished) {
        QEventLoop loop;
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
    }
    g_reportUnderWay = false;
}

void CReportCommand::OnSimulateStep()
{
    if (m_window)
        m_window->SetStep(GetSimulationRunner().GetDaysDone());
}

void CReportCommand::OnSimulateEnd(bool resultValid)
{
    // After the runner has told everyone.
    if (resultValid && !m_cancelled)
        QTimer::singleShot(0, this, &CReportCommand::_StartWriting);
    else
        QTimer::singleShot(0, this, &CReportCommand::_Finish);
}

void CReportCommand::_Cancel()
{
    m_cancelled = true;
    if (m_report)
        m_report->Cancel();
}

void CReportCommand::_StartWriting()
{
    if (m_cancelled) {
        _Finish();
        return;
    }
    if (m_window)
        m_window->ShowMarquee();
    // The pictures go to a folder of their own: nothing of the user's is
    // overwritten or deleted.
    m_pictures = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/Tesmora-report-XXXXXX"_s);
    m_report = std::make_unique<CSolarReportCreate>();
    m_report->mapPath = ReportZoneMapPath(GetSolarApplication()->GetParam()->Weather.ResourceArea);
    m_nextPicture = 0;
    QTimer::singleShot(0, this, &CReportCommand::_DrawNextPicture);
}

// One picture per turn of the event loop, so the window stays responsive.
void CReportCommand::_DrawNextPicture()
{
    if (m_cancelled) {
        _Finish();
        return;
    }
    const std::vector<ReportPicture>& pictures = ReportPictures();
    if (m_nextPicture >= pictures.size()) {
        _StartReportWorker();
        return;
    }
    const ReportPicture& picture = pictures[m_nextPicture++];
    // A picture that cannot be written stays empty: the report then shows
    // its error line in its place.
    if (m_pictures->isValid()) {
        const QString path = m_pictures->filePath(picture.fileName);
        bool written = false;
        if (picture.draw) {
            written = RenderResultChart(picture.draw(), kReportChartSize).save(path, "BMP");
        } else if (CSolarViewSystem* view = m_frame.GetSystemView()) {
            written = view->ExportSchematicBitmap(path) == 1;
        }
        if (written)
            (*m_report).*picture.member = path;
    }
    QTimer::singleShot(0, this, &CReportCommand::_DrawNextPicture);
}

void CReportCommand::_StartReportWorker()
{
    // The kernel speaks only once the report is over (its question, or why
    // none was written): the progress window goes before its message.
    CKernelMessageBridge::Presenter previous = CKernelMessageBridge::SetPresenter({});
    m_previousPresenter = previous;
    m_presenterReplaced = true;
    CMainFrame* frame = &m_frame;
    CKernelMessageBridge::SetPresenter([previous, frame](const KernelMessage& message) {
        frame->HideReportProgress();
        return previous ? previous(message) : ShellPrompts().ShowMessageBox(message);
    });

    CSolarReportCreate* report = m_report.get();
    m_worker = QThread::create([report] { report->ReportOutput(); });
    connect(m_worker, &QThread::finished, this, &CReportCommand::_Finish, Qt::QueuedConnection);
    m_worker->start();
}

void CReportCommand::_Finish()
{
    if (m_finished)
        return;
    m_finished = true;
    if (m_worker) {
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
    if (m_presenterReplaced) {
        CKernelMessageBridge::SetPresenter(m_previousPresenter);
        m_presenterReplaced = false;
    }
    m_report.reset();
    // Deletes the pictures with their folder.
    m_pictures.reset();
    if (m_window) {
        disconnect(m_window, nullptr, this, nullptr);
        m_frame.HideReportProgress();
        m_window->SetCancelVisible(false);
        m_window->ShowMarquee();
    }
    if (m_loop)
        m_loop->quit();
}

// ---------------------------------------------------------------------------

void RunReportPreview()
{
    if (g_previewUnderWay)
        return;
    const QString document = JoinPath(GetWorkDirectory(), ReportFileName());
    if (!QFileInfo(document).isFile()) {
        ShowMessage(u"报告书还未生成!"_s);
        return;
    }
    g_previewUnderWay = true;
    const QString program = JoinPath(GetPathProgram(), u"Rendova"_s);
    QProcess process;
    process.setProgram(program);
    process.setArguments({document});
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop, &process](QProcess::ProcessError) {
        if (process.state() == QProcess::NotRunning)
            loop.quit();
    });
    process.start();
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    g_previewUnderWay = false;

    if (process.error() == QProcess::FailedToStart) {
        ShowMessage(u"无法启动报告书预览程序：\n"_s + program + u'\n' + process.errorString(), MessageButtons::Ok,
                    MessageIcon::Warning, u"警告"_s);
        return;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        QString reason = QString::fromUtf8(process.readAllStandardError()).trimmed();
        if (reason.isEmpty())
            reason = process.errorString();
        ShowMessage(u"无法打开报告书：\n"_s + document + u'\n' + reason, MessageButtons::Ok, MessageIcon::Warning,
                    u"警告"_s);
    }
}
