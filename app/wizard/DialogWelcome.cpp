#include "wizard/DialogWelcome.h"

#include "model/SolarApplication.h"
#include "simulation/SolarSimulationCal.h"
#include "platform/PathUtil.h"
#include "shell/MainFrame.h"
#include "views/TesmoraView.h"
#include "wizard/WizardNavigation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

QPushButton* WelcomeButton(QWidget* parent, const QString& text, const QString& icon, const QString& name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setIcon(QIcon(JoinPath(GetPathProgram(), icon)));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(128, 72);
    button->setAutoDefault(true);
    QFont font = button->font();
    font.setPointSizeF(font.pointSizeF() * 1.15);
    button->setFont(font);
    return button;
}

} // namespace

CDialogWelcome::CDialogWelcome(QWidget* parent)
    : QWidget(parent)
    , m_background(u":/pictures/welcome.png"_s)
{
    setObjectName(u"DialogWelcome"_s);
    m_buttonGuide = WelcomeButton(this, u"向导设计"_s, u"images\\icon\\Designguide.ico"_s, u"DesignGuideButton"_s);
    m_buttonDirect = WelcomeButton(this, u"直接设计"_s, u"images\\icon\\Designdirect.ico"_s, u"DirectDesignButton"_s);
    m_buttonRead = WelcomeButton(this, u"读取工程"_s, u"images\\icon\\Readproject.ico"_s, u"ReadProjectButton"_s);

    // The row of buttons keeps its size and stays in the centre.
    auto* row = new QHBoxLayout;
    row->setSpacing(98);
    row->addWidget(m_buttonGuide);
    row->addWidget(m_buttonDirect);
    row->addWidget(m_buttonRead);
    auto* layout = new QGridLayout(this);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    layout->addLayout(row, 1, 1);

    connect(m_buttonGuide, &QPushButton::clicked, this, [this] { OnDesignGuide(); });
    connect(m_buttonDirect, &QPushButton::clicked, this, [this] { OnDirectDesign(); });
    connect(m_buttonRead, &QPushButton::clicked, this, [this] { OnReadProject(); });
}

void CDialogWelcome::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_background);
}

void CDialogWelcome::showEvent(QShowEvent* event)
{
    // Enter starts the wizard; Tab moves to the other buttons.
    m_buttonGuide->setFocus();
    QWidget::showEvent(event);
}

void CDialogWelcome::OnDesignGuide()
{
    ShowWizardParamPage();
}

void CDialogWelcome::OnDirectDesign()
{
    ShowMainViewFromWizard();
}

void CDialogWelcome::OnReadProject()
{
    // Out of date even when no file was chosen.
    if (CMainFrame* frame = GetMainFrame())
        frame->OpenProject();
    GetSolarApplication()->GetSimulationCal()->Dirty();
}
