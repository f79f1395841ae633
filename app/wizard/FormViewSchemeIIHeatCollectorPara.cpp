#include "wizard/FormViewSchemeIIHeatCollectorPara.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "design/SolarWizardSizing.h"
#include "model/SolarApplication.h"
#include "model/SolarCalendar.h"
#include "model/SolarConstructCollect.h"
#include "model/SolarSystem.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"
#include "settings/CityClimate.h"
#include "settings/DialogRoofAreaDemand.h"
#include "settings/SettingsDialog.h"
#include "wizard/DialogCollectorParaCalSpace.h"
#include "wizard/DialogSchemeIICollectAreaDesign.h"
#include "wizard/WizardCalc.h"
#include "wizard/WizardPageForms.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The constant the tilt of the layout is turned into radians with.
constexpr double kTiltPi = 3.14159265;

CSolarSchemeControl* Control()
{
    return GetSolarApplication()->GetSchemeControl();
}

} // namespace

const FieldSpec& CFormViewSchemeIIHeatCollectorPara::GetField(Field field)
{
    static const FieldSpec fields[] = {
        {u"集热器设计面积"_s, FieldRange::Above(0)},
        {u"集热器块数"_s, FieldRange::Whole(1, int(WizardSizing::kMaxCollectorCount))},
        {u"并列间距"_s, FieldRange::AtLeast(0)},
        {u"前后排间距"_s, FieldRange::AtLeast(0)},
    };
    return fields[field];
}

CFormViewSchemeIIHeatCollectorPara::CFormViewSchemeIIHeatCollectorPara()
    : CFormViewSchemeIIBasic(kPage)
{
    setObjectName(u"FormViewSchemeIIHeatCollectorPara"_s);
    m_flatPicture.load(JoinPath(GetPathProgram(), u"//images//集热器_平板.bmp"_s));
    m_tubePicture.load(JoinPath(GetPathProgram(), u"//images//集热器_真空管.bmp"_s));
}

void CFormViewSchemeIIHeatCollectorPara::OnInitialUpdate()
{
    if (!CreateCaptionBar())
        return;

    m_comboType = MakeListCombo(this, u"TypeCombo"_s);
    m_comboModel = MakeListCombo(this, u"ModelCombo"_s);
    // The flat-plate picture first; the type chosen may change it.
    m_picture = MakePagePicture(this, u"CollectorPicture"_s, QSize(400, 300), QString());
    QGroupBox* choice =
        MakeChoiceGroup(this, {{u"选择类型:"_s, m_comboType}, {u"选择型号:"_s, m_comboModel}}, m_picture);

    m_editArea = MakePageEdit(this, u"DesignAreaEdit"_s, false);
    m_editSize = MakePageEdit(this, u"SizeEdit"_s, true);
    m_editCount = MakePageEdit(this, u"CountEdit"_s, false);
    m_editActual = MakePageEdit(this, u"ActualAreaEdit"_s, true);
    m_editArray = MakePageEdit(this, u"ArrayEdit"_s, false);
    m_editSide = MakePageEdit(this, u"SideSpacingEdit"_s, false);
    m_editRow = MakePageEdit(this, u"RowSpacingEdit"_s, false);
    m_editRoof = MakePageEdit(this, u"RoofAreaEdit"_s, true);
    QGroupBox* design = MakeFormGroup(this, u"设计参数"_s,
                                      {{u"集热器设计面积:"_s, m_editArea, u"㎡"_s},
                                       {u"集热器尺寸:"_s, m_editSize, u"mm"_s},
                                       {u"集热器块数:"_s, m_editCount, QString()},
                                       {u"集热器实际面积:"_s, m_editActual, u"㎡"_s},
                                       {u"集热器阵列:"_s, m_editArray, u"行*列"_s},
                                       {u"并列间距:"_s, m_editSide, u"m"_s},
                                       {u"前后排间距:"_s, m_editRow, u"m"_s},
                                       {u"需要屋顶面积:"_s, m_editRoof, u"㎡"_s}});
    QBoxLayout* body = MakeTwoGroupBody(choice, design);

    QPushButton* position = MakePageButton(u"集热器位置信息"_s, u"PositionButton"_s);
    QPushButton* areaDesign = MakePageButton(u"集热面积设计方案"_s, u"AreaDesignButton"_s);
    QPushButton* prev = MakePrevButton();
    QPushButton* next = MakeNextButton();
    SetPageLayout(body, {position, areaDesign, prev, next});
    setTabOrder(m_comboType, m_comboModel);
    setTabOrder(m_comboModel, m_editArea);
    setTabOrder(m_editArea, m_editCount);
    setTabOrder(m_editCount, m_editArray);
    setTabOrder(m_editArray, m_editSide);
    setTabOrder(m_editSide, m_editRow);
    setTabOrder(m_editRow, position);

    connect(m_comboType, &QComboBox::activated, this, [this] { OnSelchangeType(); });
    connect(m_comboModel, &QComboBox::activated, this, [this] { OnSelchangeModel(); });
    connect(m_editArea, &QLineEdit::textEdited, this, [this] { _OnAreaChanged(); });
    connect(m_editCount, &QLineEdit::textEdited, this, [this] { _OnCountChanged(); });
    connect(m_editSide, &QLineEdit::textEdited, this, [this] { _OnSideSpacingChanged(); });
    connect(m_editRow, &QLineEdit::textEdited, this, [this] { _OnRowSpacingChanged(); });
    m_editArray->installEventFilter(this);
    connect(position, &QPushButton::clicked, this, [this] { OnPositionInfo(); });
    connect(areaDesign, &QPushButton::clicked, this, [this] { OnAreaDesign(); });
    connect(prev, &QPushButton::clicked, this, [this] { OnPrev(); });
    connect(next, &QPushButton::clicked, this, [this] { OnNext(); });

    if (!m_flatPicture.isNull())
        m_picture->setPixmap(QPixmap::fromImage(m_flatPicture));
    // The stored collector is chosen again; in update-every-step mode the
    // catalogue's first.
    if (!Control()->IsUpdateEveryStep())
        m_chosen = Control()->GetConstructTypeCollect();
    LoadCollectorCatalogue();
    m_comboType->setFocus();
}

QPalette CFormViewSchemeIIHeatCollectorPara::GetPageCtlColor(QWidget* control, const QPalette& palette) const
{
    if (control != m_editArea || !m_editArea)
        return CFormViewSchemeIIBasic::GetPageCtlColor(control, palette);
    QPalette area = palette;
    area.setColor(QPalette::Text, m_bAreaShort ? QColor(255, 0, 0) : QColor(0, 0, 0));
    return area;
}

void CFormViewSchemeIIHeatCollectorPara::_SetAreaShort(bool shortOf)
{
    m_bAreaShort = shortOf;
    m_editArea->setPalette(GetPageCtlColor(m_editArea, m_editArea->palette()));
    m_editArea->update();
}

void CFormViewSchemeIIHeatCollectorPara::LoadCollectorCatalogue()
{
    m_comboType->clear();
    m_groups.clear();
    std::list<ConstructTypeCollect> all;
    if (!GetSolarApplication()->GetAdoCity()->GetAllTypeCollector(all))
        ShowMessage(u"read data failed"_s, MessageButtons::Ok, MessageIcon::Warning);
    for (const ConstructTypeCollect& entry : all) {
        auto group = std::find_if(m_groups.begin(), m_groups.end(),
                                  [&](const auto& g) { return g.first == entry.Type; });
        if (group == m_groups.end()) {
            m_groups.emplace_back(entry.Type, std::list<ConstructTypeCollect>());
            group = std::prev(m_groups.end());
        }
        group->second.push_back(entry);
    }
    for (const auto& group : m_groups)
        m_comboType->addItem(group.first);
    m_comboType->setCurrentIndex(m_groups.empty() ? -1 : 0);
    if (!Control()->IsUpdateEveryStep())
        SelectComboItem(m_chosen.Type, m_comboType);
    OnSelchangeType();
}

void CFormViewSchemeIIHeatCollectorPara::_FillModels(const QString& type)
{
    m_entries.clear();
    for (const auto& group : m_groups) {
        if (group.first == type) {
            m_entries = group.second;
            break;
        }
    }
    m_comboModel->clear();
    for (const ConstructTypeCollect& entry : m_entries)
        m_comboModel->addItem(entry.Manufacturer);
    m_comboModel->setCurrentIndex(m_entries.empty() ? -1 : 0);
}

void CFormViewSchemeIIHeatCollectorPara::OnSelchangeType()
{
    _FillModels(m_comboType->currentText());
    if (!Control()->IsUpdateEveryStep())
        SelectComboItem(m_chosen.Manufacturer, m_comboModel);
    OnSelchangeModel();
}

void CFormViewSchemeIIHeatCollectorPara::OnSelchangeModel()
{
    const QString maker = m_comboModel->currentText();
    auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                              [&](const ConstructTypeCollect& e) { return e.Manufacturer == maker; });
    if (entry == m_entries.end()) {
        _ShowPicture(m_comboType->currentText());
        return;
    }
    SyncTiltFromCollector();

    CSolarApplication* app = GetSolarApplication();
    CSolarSchemeControl* control = Control();
    if (!control->IsUpdateEveryStep()) {
        if (!m_strSize.isEmpty() && entry->dWidth * entry->dHeight != m_dWidth * m_dLength) {
            if (ShowMessage(u"集热器尺寸改变，根据设计面积，集\n热器块数已做调整！"_s, MessageButtons::YesNo,
                            MessageIcon::Question)
                != MessageResult::Yes) {
                // The collector chosen before stays, and the lists show it.
                SelectComboItem(m_chosen.Type, m_comboType);
                _FillModels(m_comboType->currentText());
                SelectComboItem(m_chosen.Manufacturer, m_comboModel);
                return;
            }
        }
        control->SetConstructTypeCollect(*entry);
        // The months for the chosen collector on the first collector's
        // surface, for the area estimate.
        WizardSizing::CalcCollectAreaRecommendForSystem(*control, *app->GetSolarSystem());
        m_dDesignArea = control->GetCollectAreaRecommend();
    } else {
        control->SetConstructTypeCollect(*entry);
        WizardSizing::CalcCollectAreaRecommendForSystem(*control, *app->GetSolarSystem());
        const CSolarCollectAreaRecommendInfo& info = control->GetCollectAreaRecommendInfo();
        const double april = info.AreaRecommend[3];
        const double october = info.AreaRecommend[9];
        m_dDesignArea = GetDataPointTwo(april > october ? april : october);
    }

    m_strSize = Format("%g * %g", entry->dWidth, entry->dHeight);
    m_dWidth = entry->dWidth;
    m_dLength = entry->dHeight;
    m_chosen = *entry;
    m_editSize->setText(m_strSize);
    _Show(m_editRow, WizardCalc::GText(m_dRowSpace));
    _Show(m_editSide, WizardCalc::GText(m_dSideSpace));
    _Show(m_editArea, WizardCalc::GText(m_dDesignArea));
    _ShowPicture(m_comboType->currentText());
}

void CFormViewSchemeIIHeatCollectorPara::_ShowPicture(const QString& type)
{
    const QImage* picture = nullptr;
    if (type.contains(u"平板"_s))
        picture = &m_flatPicture;
    else if (type.contains(u"真空"_s))
        picture = &m_tubePicture;
    if (picture && !picture->isNull())
        m_picture->setPixmap(QPixmap::fromImage(*picture));
}

bool CFormViewSchemeIIHeatCollectorPara::SyncTiltFromCollector()
{
    const CSolarConstructCollect* collect = WizardCalc::FirstCollector();
    if (!collect)
        return false;
    const double tilt = collect->GetParam_S_UserDefined() * kTiltPi / 180.0;
    if (std::fabs(m_dTilt - tilt) < 1e-10)
        return false;
    m_dTilt = tilt;
    return true;
}

void CFormViewSchemeIIHeatCollectorPara::_Show(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    if (edit == m_editArea)
        _OnAreaChanged();
    else if (edit == m_editCount)
        _OnCountChanged();
    else if (edit == m_editSide)
        _OnSideSpacingChanged();
    else if (edit == m_editRow)
        _OnRowSpacingChanged();
}

void CFormViewSchemeIIHeatCollectorPara::_OnAreaChanged()
{
    const std::optional<double> area = GetField(DesignArea).Check(m_editArea->text());
    if (!area)
        return;
    m_dDesignArea = *area;
    const double count = WizardSizing::CalcCollectorCount(*area, m_dWidth, m_dLength);
    m_strArray = WizardSizing::MakeArrayText(count, m_listArray);
    _Show(m_editCount, WizardCalc::GText(count));
    m_editArray->setText(m_strArray);
    _UpdateRoofArea();
}

void CFormViewSchemeIIHeatCollectorPara::_OnCountChanged()
{
    const std::optional<double> count = GetField(Count).Check(m_editCount->text());
    if (!count)
        return;
    m_dCount = *count;
    m_dDesignArea = m_dCount * m_dLength * m_dWidth / 1000000.0;
    m_strArray = WizardSizing::MakeArrayText(m_dCount, m_listArray);
    // The count the area typed needs.
    if (const std::optional<double> typed = GetField(DesignArea).Check(m_editArea->text()))
        _SetAreaShort(m_dCount < WizardSizing::CalcCollectorCount(*typed, m_dWidth, m_dLength));
    m_editActual->setText(WizardCalc::GText(m_dCount * m_dWidth * m_dLength / 1000000.0));
    m_editArray->setText(m_strArray);
    _UpdateRoofArea();
}

void CFormViewSchemeIIHeatCollectorPara::_OnSideSpacingChanged()
{
    const std::optional<double> side = GetField(SideSpacing).Check(m_editSide->text());
    if (!side)
        return;
    m_dSideSpace = *side;
    StructCollectorUseInfo use = Control()->GetCollectorUseInfo();
    use.CollectGap = *side;
    use.CollectGap2 = *side;
    Control()->SetCollectorUseInfo(use);
    _UpdateRoofArea();
}

void CFormViewSchemeIIHeatCollectorPara::_OnRowSpacingChanged()
{
    const std::optional<double> rowSpace = GetField(RowSpacing).Check(m_editRow->text());
    if (!rowSpace)
        return;
    m_dRowSpace = *rowSpace;
    StructCollectorUseInfo use = Control()->GetCollectorUseInfo();
    use.RowSpace = *rowSpace;
    Control()->SetCollectorUseInfo(use);
    _UpdateRoofArea();
}

bool CFormViewSchemeIIHeatCollectorPara::_OnArrayLeft()
{
    std::list<int> sizes;
    const QString text = m_editArray->text();
    const double total = WizardSizing::ParseArrayText(text, sizes);
    if (std::fabs(total - m_dCount) > 1e-10) {
        m_editArray->setText(m_strArray);
        ShowMessage(u"行和列相乘得到的数和集热器块数不符合！\n重新输入格式为(m * n 或者 m * n, m * n,…)"_s,
                    MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    m_strArray = text;
    m_listArray = sizes;
    _UpdateRoofArea();
    return true;
}

bool CFormViewSchemeIIHeatCollectorPara::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editArray && event->type() == QEvent::FocusOut && m_editArray->text() != m_strArray)
        _OnArrayLeft();
    return CFormViewSchemeIIBasic::eventFilter(watched, event);
}

void CFormViewSchemeIIHeatCollectorPara::_UpdateRoofArea()
{
    m_dRoofArea = WizardSizing::CalcRoofAreaNeeded(m_dCount, m_dWidth, m_dLength, m_dTilt, m_dRowSpace,
                                                   m_dSideSpace);
    m_editRoof->setText(WizardCalc::GText(m_dRoofArea));
}

void CFormViewSchemeIIHeatCollectorPara::OnAreaDesign()
{
    CDialogSchemeIICollectAreaDesign dialog(this);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    const bool tiltChanged = SyncTiltFromCollector();
    const double area = dialog.GetRecommendedArea();
    // A recommendation of 0 (no month ticked or sized) is not taken over.
    if (area > 0.0 && (tiltChanged || std::fabs(area - m_dDesignArea) >= 1e-10)) {
        m_dDesignArea = area;
        _Show(m_editArea, WizardCalc::GText(m_dDesignArea));
    } else if (tiltChanged) {
        _UpdateRoofArea();
    }
}

void CFormViewSchemeIIHeatCollectorPara::OnPositionInfo()
{
    CDialogCollectorParaCalSpace dialog(std::sin(m_dTilt) * m_dLength, m_dLength, this);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    const StructCollectorUseInfo& use = Control()->GetCollectorUseInfo();
    m_dRowSpace = use.RowSpace;
    m_dSideSpace = use.CollectGap2;
    _Show(m_editRow, WizardCalc::GText(m_dRowSpace));
    _Show(m_editSide, WizardCalc::GText(m_dSideSpace));
    if (SyncTiltFromCollector())
        _Show(m_editArea, WizardCalc::GText(m_dDesignArea));
}

void CFormViewSchemeIIHeatCollectorPara::OnPrev()
{
    ShowWizardPage(WizardPage::WaterUsingState, true);
}

void CFormViewSchemeIIHeatCollectorPara::OnNext()
{
    // An array typed but not yet left is checked first.
    if (m_editArray->text() != m_strArray && !_OnArrayLeft()) {
        m_editArray->setFocus();
        return;
    }
    double area = 0.0;
    double count = 0.0;
    double side = 0.0;
    double rowSpace = 0.0;
    if (!ReadCheckedField(m_editArea, GetField(DesignArea), area) || !ReadCheckedField(m_editCount, GetField(Count), count)
        || !ReadCheckedField(m_editSide, GetField(SideSpacing), side)
        || !ReadCheckedField(m_editRow, GetField(RowSpacing), rowSpace))
        return;

    CSolarSchemeControl* control = Control();
    StructCollectorUseInfo use = control->GetCollectorUseInfo();
    static_cast<ConstructTypeCollect&>(use) = m_chosen;
    use.CollectArea = m_dDesignArea;
    use.TiltRad = m_dTilt;
    use.RowSpace = m_dRowSpace;
    use.CollectGap2 = m_dSideSpace;
    use.RoofAreaNeed = m_dRoofArea;
    use.CollectNum = std::ceil(m_dCount);
    use.CollectorArray = m_strArray;
    control->SetCollectorUseInfo(use);
    control->SetConstructTypeCollect(m_chosen);
    control->SetCollectAreaRecommend(m_dDesignArea);
    control->SetCollectorArray(m_listArray);
    // The collectors take the layout from now on.
    for (CSolarConstructCollect* collect : GetSolarApplication()->GetSolarSystem()->FindContructCollect())
        collect->SetIsParamUserDefined(false);
    MarkSimulationDirty();

    if (control->IsUpdateEveryStep() && control->GetRoofInfo().Length * control->GetRoofInfo().Width < m_dRoofArea) {
        CDialogRoofAreaDemand roof(m_dRoofArea, this);
        roof.DoModal();
    }
    ShowWizardPage(WizardPage::WaterTankJiRe, true);
}
