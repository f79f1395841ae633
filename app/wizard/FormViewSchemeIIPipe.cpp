#include "wizard/FormViewSchemeIIPipe.h"

#include "model/SolarApplication.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "wizard/DialogPipeQgDesignGongRe.h"
#include "wizard/DialogPipgDesignJiRe.h"
#include "wizard/DialogSchemeIIPipePage.h"
#include "wizard/FormViewSchemeIIPump.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

CSolarSchemeControl* Control()
{
    return GetSolarApplication()->GetSchemeControl();
}

const QString kCollectorZero = u"集热页面 ——【其他参数】中【设计长度】为0，请输入所需长度"_s;
const QString kSupplyZero = u"供热页面 ——【其他参数】中【设计长度】为0，请输入所需长度"_s;

} // namespace

void ListennerPipeGongRe::OnUsingWaterChanged()
{
    if (m_pPage)
        m_pPage->UpdateFromScheme();
}

void ListennerPipeJiRe::OnCollectChanged()
{
    if (m_pPage)
        m_pPage->UpdateFromScheme();
}

CFormViewSchemeIIPipe::CFormViewSchemeIIPipe()
    : CFormViewSchemeIIBasic(kPage)
{
    setObjectName(u"FormViewSchemeIIPipe"_s);
}

CFormViewSchemeIIPipe::~CFormViewSchemeIIPipe()
{
    // The scheme control keeps no pointer to a page that is gone.
    Control()->DelUsingWaterListenner(&m_listenerGongRe);
    Control()->DelCollectListenner(&m_listenerJiRe);
}

void CFormViewSchemeIIPipe::OnInitialUpdate()
{
    if (!CreateCaptionBar())
        return;
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"PipeTabs"_s);
    m_tabs->setDocumentMode(false);
    m_pageJiRe = new CDialogSchemeIIPipePageJiRe(m_tabs);
    m_pageGongRe = new CDialogSchemeIIPipePageGongRe(m_tabs);
    m_tabs->addTab(m_pageJiRe, u"集热循环管路"_s);
    m_tabs->addTab(m_pageGongRe, u"供热循环管路"_s);

    auto* lengthLabel = new QLabel(u"管路总长度："_s, this);
    m_length = new QLabel(this);
    m_length->setObjectName(u"TotalLengthLabel"_s);
    m_length->setMinimumWidth(100);
    m_layout = new QComboBox(this);
    m_layout->setObjectName(u"LayoutCombo"_s);
    m_layout->insertItem(0, u"同程"_s);
    m_layout->insertItem(1, u"异程"_s);
    m_layout->setCurrentIndex(0);

    auto* body = new QVBoxLayout;
    body->addWidget(m_tabs, 1);
    QPushButton* reference = MakePageButton(u"计算参考"_s, u"ReferenceButton"_s);
    QPushButton* prev = MakePrevButton();
    QPushButton* next = MakeNextButton();
    SetPageLayout(body, {lengthLabel, m_length, m_layout}, {reference, prev, next});
    setTabOrder(m_tabs, reference);

    connect(reference, &QPushButton::clicked, this, [this] { OnReference(); });
    connect(prev, &QPushButton::clicked, this, [this] { OnPrev(); });
    connect(next, &QPushButton::clicked, this, [this] { OnNext(); });
    for (CDialogSchemeIIPipePage* page : {static_cast<CDialogSchemeIIPipePage*>(m_pageJiRe),
                                          static_cast<CDialogSchemeIIPipePage*>(m_pageGongRe)})
        connect(page, &CDialogSchemeIIPipePage::DesignLengthChanged, this, [this] { UpdateTotalLength(); });

    m_listenerGongRe = ListennerPipeGongRe(m_pageGongRe);
    m_listenerJiRe = ListennerPipeJiRe(m_pageJiRe);
    Control()->AddUsingWaterListenner(&m_listenerGongRe);
    Control()->AddCollectListenner(&m_listenerJiRe);
    UpdateTotalLength();
    m_tabs->setFocus();
}

void CFormViewSchemeIIPipe::ReloadPage()
{
    m_pageJiRe->LoadFromScheme();
    m_pageGongRe->LoadFromScheme();
    UpdateTotalLength();
}

void CFormViewSchemeIIPipe::UpdateTotalLength()
{
    if (!m_length || !m_pageJiRe || !m_pageGongRe)
        return;
    m_length->setText(Format("%.2f 米", m_pageJiRe->GetDesignLength() + m_pageGongRe->GetDesignLength()));
}

void CFormViewSchemeIIPipe::OnReference()
{
    switch (m_tabs->currentIndex()) {
    case 0: {
        CDialogPipgDesignJiRe dialog(this);
        dialog.DoModal();
        break;
    }
    case 1: {
        CDialogPipeQgDesignGongRe dialog(this);
        if (dialog.DoModal() == QDialog::Accepted)
            m_pageGongRe->RefreshReferenceFlow();
        break;
    }
    default:
        break;
    }
}

void CFormViewSchemeIIPipe::OnPrev()
{
    ShowWizardPage(WizardPage::WaterTankJiRe, false);
}

bool CFormViewSchemeIIPipe::_CheckLoops()
{
    CDialogSchemeIIPipePage* pages[] = {m_pageJiRe, m_pageGongRe};
    const auto focus = [this](int tab, QLineEdit* edit) {
        m_tabs->setCurrentIndex(tab);
        edit->setFocus();
        edit->selectAll();
    };
    // A length that is no number at all.
    for (int tab = 0; tab < 2; ++tab) {
        if (!ReadFieldNumber(pages[tab]->GetLengthEdit()->text())) {
            ShowMessage(CDialogSchemeIIPipePage::LengthField().Message(), MessageButtons::Ok, MessageIcon::Warning);
            focus(tab, pages[tab]->GetLengthEdit());
            return false;
        }
    }
    // A length of 0 or below.
    const bool collectorZero = !(*ReadFieldNumber(m_pageJiRe->GetLengthEdit()->text()) > 0.0);
    const bool supplyZero = !(*ReadFieldNumber(m_pageGongRe->GetLengthEdit()->text()) > 0.0);
    if (collectorZero || supplyZero) {
        if (collectorZero && supplyZero)
            ShowMessage(kSupplyZero + u" \n"_s + kCollectorZero, MessageButtons::Ok, MessageIcon::Warning);
        else
            ShowMessage(collectorZero ? kCollectorZero : kSupplyZero, MessageButtons::Ok, MessageIcon::Warning);
        const int tab = collectorZero ? 0 : 1;
        focus(tab, pages[tab]->GetLengthEdit());
        return false;
    }
    // A reference flow that is no flow.
    for (int tab = 0; tab < 2; ++tab) {
        if (!CDialogSchemeIIPipePage::FlowField().Check(pages[tab]->GetFlowEdit()->text())) {
            ShowMessage(CDialogSchemeIIPipePage::FlowField().Message(), MessageButtons::Ok, MessageIcon::Warning);
            focus(tab, pages[tab]->GetFlowEdit());
            return false;
        }
    }
    return true;
}

void CFormViewSchemeIIPipe::OnNext()
{
    if (!_CheckLoops())
        return;
    m_pageGongRe->SaveToScheme();
    m_pageJiRe->SaveToScheme();
    ShowWizardPage(WizardPage::Pump, Control()->IsUpdateEveryStep());
}
