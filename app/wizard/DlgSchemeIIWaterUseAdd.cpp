#include "wizard/DlgSchemeIIWaterUseAdd.h"

#include "model/SolarApplication.h"
#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "platform/MessageHook.h"
#include "settings/WaterQuotaChoice.h"
#include "widgets/DoubleText.h"
#include "widgets/FieldCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The numbers of the dialog with their limits.
const FieldSpec kQuotaLowField{u"用水定额下限"_s, FieldRange::AtLeast(0)};
const FieldSpec kQuotaHighField{u"用水定额上限"_s, FieldRange::AtLeast(0)};
const FieldSpec kTemperatureField{u"用水温度"_s, FieldRange::Any()};

std::optional<CWaterQuotaChoice> RunQuotaDialog(QWidget* parent)
{
    CDlgSchemeIIWaterUseAdd dialog(parent);
    if (dialog.DoModal() != QDialog::Accepted)
        return std::nullopt;
    return CWaterQuotaChoice{dialog.GetFacilityName(), dialog.GetQuotaLow(), dialog.GetTemperature()};
}

[[maybe_unused]] const bool kInstalled = (InstallWaterQuotaDialog(), true);

} // namespace

void InstallWaterQuotaDialog()
{
    SetWaterQuotaDialogRunner(RunQuotaDialog);
}

CDlgSchemeIIWaterUseAdd::CDlgSchemeIIWaterUseAdd(QWidget* parent)
    : CSettingsDialog(u"用水定额"_s, parent)
{
    setObjectName(u"DlgSchemeIIWaterUseAdd"_s);

    m_editBuildUse = new QLineEdit(this);
    m_editBuildUse->setObjectName(u"BuildUseEdit"_s);
    m_editBuildUse->setReadOnly(true);
    m_comboName = new QComboBox(this);
    m_comboName->setObjectName(u"NameCombo"_s);
    m_comboName->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_comboName->setMinimumContentsLength(28);
    m_editQuotaLow = new QLineEdit(this);
    m_editQuotaLow->setObjectName(u"QuotaLowEdit"_s);
    m_editQuotaHigh = new QLineEdit(this);
    m_editQuotaHigh->setObjectName(u"QuotaHighEdit"_s);
    m_editTemperature = new QLineEdit(this);
    m_editTemperature->setObjectName(u"TemperatureEdit"_s);
    m_labelUnitLow = new QLabel(u"(L/人/次)"_s, this);
    m_labelUnitHigh = new QLabel(u"(L/人/次)"_s, this);
    m_checkShowAll = new QCheckBox(u"显示所有相关设施"_s, this);
    m_checkShowAll->setObjectName(u"ShowAllCheck"_s);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(10);
    const auto addRow = [&](int row, const QString& label, QWidget* field, QWidget* unit) {
        auto* text = new QLabel(label, this);
        text->setBuddy(field);
        grid->addWidget(text, row, 0);
        grid->addWidget(field, row, 1);
        if (unit)
            grid->addWidget(unit, row, 2);
    };
    addRow(0, u"建筑用途："_s, m_editBuildUse, nullptr);
    addRow(1, u"名称："_s, m_comboName, nullptr);
    addRow(2, u"用水定额下限："_s, m_editQuotaLow, m_labelUnitLow);
    addRow(3, u"用水定额上限："_s, m_editQuotaHigh, m_labelUnitHigh);
    addRow(4, u"用水温度："_s, m_editTemperature, new QLabel(u"℃"_s, this));
    grid->addWidget(m_checkShowAll, 5, 1);

    auto* source = new QLabel(u"参考： 《民用建筑太阳能热水系统技术手册草案》热                 水用水定额表"_s, this);
    // Two lines, broken where the spaces stand.
    source->setWordWrap(true);
    source->setFixedWidth(source->fontMetrics().horizontalAdvance(u"参考： 《民用建筑太阳能热水系统技术手册草案》热"_s) + 8);

    connect(m_comboName, &QComboBox::activated, this, [this] { OnSelchangeName(); });
    connect(m_checkShowAll, &QCheckBox::clicked, this, [this] { OnShowAll(); });

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(grid);
    layout->addWidget(source);
    LayOutWithButtons(content);
}

int CDlgSchemeIIWaterUseAdd::DoModal()
{
    OnInitDialog();
    return CSettingsDialog::DoModal();
}

void CDlgSchemeIIWaterUseAdd::OnInitDialog()
{
    CSolarApplication* kernel = GetSolarApplication();
    const QString buildUse = kernel->GetSchemeControl()->GetSchemeContext()->BuildUse;
    if (!kernel->GetAdoCity()->GetUsingWaterEquitmentInfoList(buildUse, m_listBuildUse)) {
        ShowMessage(u"read data failed"_s, MessageButtons::Ok, MessageIcon::Warning);
        _UpdateData();
        return;
    }
    m_strBuildUse = buildUse;
    m_listAll.clear();
    kernel->GetAdoCity()->GetUsingWaterEquitmentInfoList(m_listAll);
    m_comboName->clear();
    for (const CSolarUsingWaterEquitmentInfo& group : m_listBuildUse)
        m_comboName->addItem(group.Name);
    if (!m_listBuildUse.empty()) {
        m_comboName->setCurrentIndex(0);
        _TakeGroup(m_listBuildUse.front());
    }
    _UpdateData();
}

const std::list<CSolarUsingWaterEquitmentInfo>& CDlgSchemeIIWaterUseAdd::_ShownGroups() const
{
    return m_checkShowAll->isChecked() ? m_listAll : m_listBuildUse;
}

void CDlgSchemeIIWaterUseAdd::_TakeGroup(const CSolarUsingWaterEquitmentInfo& group)
{
    m_dQuotaLow = group.QuotaLow;
    m_dQuotaHigh = group.QuotaHigh;
    m_dTemperature = group.TempUse;
    const QString unit = u"L/%1"_s.arg(group.Unit);
    m_labelUnitLow->setText(unit);
    m_labelUnitHigh->setText(unit);
}

void CDlgSchemeIIWaterUseAdd::_UpdateData()
{
    m_editBuildUse->setText(m_strBuildUse);
    m_editQuotaLow->setText(DoubleText(m_dQuotaLow));
    m_editQuotaHigh->setText(DoubleText(m_dQuotaHigh));
    m_editTemperature->setText(DoubleText(m_dTemperature));
}

void CDlgSchemeIIWaterUseAdd::OnSelchangeName()
{
    const QString name = m_comboName->currentText();
    for (const CSolarUsingWaterEquitmentInfo& group : _ShownGroups()) {
        if (group.Name == name) {
            _TakeGroup(group);
            break;
        }
    }
    _UpdateData();
}

void CDlgSchemeIIWaterUseAdd::OnShowAll()
{
    m_comboName->clear();
    const std::list<CSolarUsingWaterEquitmentInfo>& groups = _ShownGroups();
    m_dQuotaLow = m_dQuotaHigh = m_dTemperature = 0.0;
    if (!groups.empty()) {
        for (const CSolarUsingWaterEquitmentInfo& group : groups)
            m_comboName->addItem(group.Name);
        m_comboName->setCurrentIndex(0);
        OnSelchangeName();
    }
    _UpdateData();
}

void CDlgSchemeIIWaterUseAdd::OnOK()
{
    if (m_comboName->count() == 0 || m_comboName->currentIndex() < 0) {
        ShowMessage(u"未选中任何相关设备！\n请重选，或点击取消。"_s, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    double low = 0.0;
    double high = 0.0;
    double temperature = 0.0;
    if (!ReadCheckedField(m_editQuotaLow, kQuotaLowField, low)
        || !ReadCheckedField(m_editQuotaHigh, kQuotaHighField, high)
        || !ReadCheckedField(m_editTemperature, kTemperatureField, temperature))
        return;
    m_strFacilityName = m_comboName->currentText();
    m_dQuotaLow = low;
    // A lower bound above the upper one raises the upper bound to it.
    m_dQuotaHigh = std::max(high, low);
    m_dTemperature = temperature;
    accept();
}
