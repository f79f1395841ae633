#include "views/TesmoraView.h"

#include "shell/MainFrame.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CTesmoraView::CTesmoraView()
{
    setObjectName(u"TesmoraView"_s);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(u"太阳能系统原理图 / 建筑示意图"_s, this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}

bool CTesmoraView::OnCreate()
{
    if (CMainFrame* frame = GetMainFrame())
        frame->SetMainView(this);
    return true;
}
