// stub: replaced by its own implementation (the report progress window).

#include "analysis/AssistWinThreadReport.h"
#include "shell/MainFrame.h"

void CMainFrame::StartReportThread()
{
    if (!m_pReportThread)
        m_pReportThread = new CAssistWinThreadReport;
}

void CMainFrame::ShowReportProgress()
{
}

void CMainFrame::SetReportProgressText(QString /*caption*/, QString /*message*/)
{
}

void CMainFrame::HideReportProgress()
{
}
