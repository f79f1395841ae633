#pragma once

#include "analysis/SimulateRunner.h"
#include "shell/KernelMessageBridge.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class CDialogReportProgressBar;
class CMainFrame;
class CSolarReportCreate;
class QEventLoop;
class QTemporaryDir;
class QThread;

// The name of the design report in the work folder.
QString ReportFileName();

// "报告书": the design report of the project as it is now. The frame's
// report progress window ("报告书生成", "正在生成报告书……", "取消") stays
// shown, modal to the main window, for the whole command:
// 1. when the results are not current, the year is simulated by the
//    program's runner, the bar counting the days (a project the kernel
//    refuses ends the command without a report);
// 2. the bar turns to a marquee; the charts and the schematic are drawn on
//    the GUI thread, one at a time, into a private temporary folder;
// 3. the kernel's generator writes the report into the work folder on a
//    worker (its question and messages come through the message bridge,
//    the window hidden before them) and the pictures are deleted.
// "取消" lets a year under way finish and then writes nothing; while the
// report is drawn or written it stops it and leaves the work folder as it
// was. The window stays responsive throughout.
class CReportCommand : public QObject, public CExcuteSimulateListenner
{
    Q_OBJECT

public:
    explicit CReportCommand(CMainFrame& frame);
    ~CReportCommand() override;

    // Runs the command; returns when it is over. Nothing happens while a
    // report or a simulation is already under way.
    void Run();

    void OnSimulateStep() override;
    void OnSimulateEnd(bool resultValid) override;

private:
    void _Cancel();
    void _StartWriting();
    void _DrawNextPicture();
    void _StartReportWorker();
    void _Finish();

    CMainFrame& m_frame;
    QPointer<CDialogReportProgressBar> m_window;
    std::unique_ptr<CSolarReportCreate> m_report;
    std::unique_ptr<QTemporaryDir> m_pictures;
    QThread* m_worker = nullptr;
    QEventLoop* m_loop = nullptr;
    CKernelMessageBridge::Presenter m_previousPresenter;
    bool m_presenterReplaced = false;
    std::size_t m_nextPicture = 0;
    bool m_cancelled = false;
    bool m_finished = false;
};

// "Rendova": hands the report in the work folder to the preview program
// "Rendova" of the program folder and waits, with the window responsive,
// until it has ended. Without a report: "报告书还未生成!". A program that
// cannot be started, or ends with a failure, is reported with the paths.
void RunReportPreview();
