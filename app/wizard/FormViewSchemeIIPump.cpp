#include "wizard/FormViewSchemeIIPump.h"

#include "wizard/DialogSchemeIIPumpPage.h"
#include "wizard/FormViewSchemeIIAnalyseResult.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CFormViewSchemeIIPump::CFormViewSchemeIIPump()
    : CFormViewSchemeIIBasic(kPage)
{
    setObjectName(u"FormViewSchemeIIPump"_s);
}

void CFormViewSchemeIIPump::OnInitialUpdate()
{
    if (!CreateCaptionBar())
        return;
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"PumpTabs"_s);
    m_pageJiRe = new CDialogSchemeIIPumpPageJiRe(m_tabs);
    m_pageGongRe = new CDialogSchemeIIPumpPageGongRe(m_tabs);
    m_tabs->addTab(m_pageJiRe, u"集热循环管路"_s);
    m_tabs->addTab(m_pageGongRe, u"供热循环管路"_s);

    auto* body = new QVBoxLayout;
    body->addWidget(m_tabs, 1);
    QPushButton* prev = MakePrevButton();
    QPushButton* next = MakeNextButton();
    SetPageLayout(body, {prev, next});
    setTabOrder(m_tabs, prev);
    connect(prev, &QPushButton::clicked, this, [this] { OnPrev(); });
    connect(next, &QPushButton::clicked, this, [this] { OnNext(); });
    m_tabs->setFocus();
}

void CFormViewSchemeIIPump::ReloadPage()
{
    m_pageJiRe->SelectPumpModel();
    m_pageGongRe->SelectPumpModel();
}

void CFormViewSchemeIIPump::OnPrev()
{
    ShowWizardPipePage();
}

void CFormViewSchemeIIPump::OnNext()
{
    // A figure that is no valid value keeps the page, on its tab.
    CDialogSchemeIIPumpPage* pages[] = {m_pageJiRe, m_pageGongRe};
    const int shown = m_tabs->currentIndex();
    for (int tab = 0; tab < 2; ++tab) {
        m_tabs->setCurrentIndex(tab);
        if (!pages[tab]->CheckFigures())
            return;
    }
    m_tabs->setCurrentIndex(shown);
    m_pageJiRe->SaveToScheme();
    m_pageGongRe->SaveToScheme();
    CFormViewSchemeIIBasic* result = ShowWizardPage(WizardPage::AnalyseResult, false);
    if (!result)
        return;
    result->repaint();
    StartWizardSimulation();
}
