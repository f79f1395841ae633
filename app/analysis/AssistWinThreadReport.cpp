#include "analysis/AssistWinThreadReport.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

CDialogReportProgressBar::CDialogReportProgressBar(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , m_caption(u"报告书生成"_s)
    , m_message(u"正在生成报告书……"_s)
{
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose, false);

    m_text = new QLabel(this);
    m_progress = new QProgressBar(this);
    m_progress->setMinimumHeight(20);
    m_cancel = new QPushButton(u"取消"_s, this);
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &CDialogReportProgressBar::_OnCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
    setMinimumWidth(360);

    ShowMarquee();
    SetCancelVisible(false);
    ApplyTexts();
}

void CDialogReportProgressBar::ApplyTexts()
{
    setWindowTitle(m_caption);
    m_text->setText(m_message);
}

void CDialogReportProgressBar::ShowMarquee()
{
    m_progress->setTextVisible(false);
    m_progress->setRange(0, 0);
}

void CDialogReportProgressBar::ShowSteps(int total)
{
    m_progress->setRange(0, total);
    m_progress->setValue(0);
    m_progress->setTextVisible(true);
}

void CDialogReportProgressBar::SetStep(int step)
{
    m_progress->setValue(std::min(step, m_progress->maximum()));
}

void CDialogReportProgressBar::SetCancelVisible(bool visible)
{
    m_cancel->setVisible(visible);
    m_cancel->setEnabled(visible);
    adjustSize();
}

bool CDialogReportProgressBar::IsCancelVisible() const
{
    return !m_cancel->isHidden();
}

void CDialogReportProgressBar::_OnCancel()
{
    if (!m_cancel->isEnabled())
        return;
    m_cancel->setEnabled(false);
    emit CancelRequested();
}

void CDialogReportProgressBar::reject()
{
    // Escape: "取消" while there is one; the window stays until the work
    // has stopped.
    if (IsCancelVisible())
        _OnCancel();
}

void CDialogReportProgressBar::closeEvent(QCloseEvent* event)
{
    reject();
    event->ignore();
}

// ---------------------------------------------------------------------------

CAssistWinThreadReport::CAssistWinThreadReport(QWidget* owner)
    : QObject(owner)
    , m_window(new CDialogReportProgressBar(owner))
{
    m_window->hide();
}

CAssistWinThreadReport::~CAssistWinThreadReport()
{
    delete m_window.data();
}
