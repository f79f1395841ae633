#include "shell/XTPExplorerPane.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CExplorerBar::CExplorerBar(QWidget* parent)
    : CTaskPanel(parent)
{
    setObjectName(u"ExplorerBar"_s);
}

CXTPExplorerPane::CXTPExplorerPane() = default;

bool CXTPExplorerPane::Create(QWidget* frame)
{
    setParent(frame);
    setObjectName(u"ExplorerPane"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTaskPanel = new CExplorerBar(this);
    layout->addWidget(m_pTaskPanel);
    hide();
    return true;
}

QSize CXTPExplorerPane::sizeHint() const
{
    return QSize(LayoutWidth, QWidget::sizeHint().height());
}
