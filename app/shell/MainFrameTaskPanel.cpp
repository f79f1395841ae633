// stub: replaced by its own implementation (the task panel).

#include "shell/MainFrame.h"

using namespace Qt::StringLiterals;

void CMainFrame::RebuildTaskPanel()
{
    setWindowTitle(u"Vantrel软件"_s);
}
