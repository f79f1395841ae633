#include "shell/XTPExplorerPane.h"

#include "shell/MainFrame.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CXTPExplorerPane::CXTPExplorerPane() = default;

bool CXTPExplorerPane::Create(CMainFrame* frame)
{
    setParent(frame);
    setObjectName(u"ExplorerPane"_s);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(u"任务面板"_s, this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    hide();
    return true;
}
