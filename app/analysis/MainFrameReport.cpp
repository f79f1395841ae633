// The main frame's report progress window.

#include "analysis/AssistWinThreadReport.h"
#include "shell/MainFrame.h"

// Made hidden with the frame; it stays until the frame goes.
void CMainFrame::StartReportThread()
{
    if (!m_pReportThread)
        m_pReportThread = new CAssistWinThreadReport(this);
}

// Centred over the main window, shown and brought to the front once (not
// kept on top).
void CMainFrame::ShowReportProgress()
{
    CDialogReportProgressBar* window = m_pReportThread ? m_pReportThread->GetProgressWindow() : nullptr;
    if (!window)
        return;
    window->adjustSize();
    QWidget* main = GetMainFrame();
    if (!main)
        main = this;
    window->move(main->frameGeometry().center() - window->rect().center());
    window->show();
    window->raise();
    window->activateWindow();
}

void CMainFrame::SetReportProgressText(QString caption, QString message)
{
    CDialogReportProgressBar* window = m_pReportThread ? m_pReportThread->GetProgressWindow() : nullptr;
    if (!window)
        return;
    window->SetCaption(caption);
    window->SetMessage(message);
    window->ApplyTexts();
}

void CMainFrame::HideReportProgress()
{
    if (CDialogReportProgressBar* window = m_pReportThread ? m_pReportThread->GetProgressWindow() : nullptr)
        window->hide();
}
