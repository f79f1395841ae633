#include "wizard/DialogSchemeSearch.h"

#include "platform/Format.h"
#include "shell/ShellPrompts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString SolarFractionText(double percent)
{
    return Format("%.2f", percent);
}

QString SchemeSystemName(const CSolarSchemeContext& scheme)
{
    const CSolarSystemControl::SystemParam* param = scheme.SystemControl.GetParam();
    return param ? param->strName : QString();
}

double SchemeDailyWater(const CSolarSchemeContext& scheme)
{
    const CSolarUsingWaterEquitmentInfo& group = scheme.UsingWaterInfo;
    return group.QuotaLow * group.PeoplePerDoor * group.DoorCount;
}

namespace {

bool TextPasses(const QString& criterion, const QString& value)
{
    return criterion == kSchemeSearchAny || criterion == value;
}

bool SchemePasses(const CSolarSchemeContext& scheme, const SchemeSearchCriteria& criteria)
{
    return TextPasses(criteria.name, scheme.Name) && TextPasses(criteria.buildUse, scheme.BuildUse)
        && TextPasses(criteria.solarFraction, SolarFractionText(scheme.TargetSolarFraction))
        && TextPasses(criteria.systemName, SchemeSystemName(scheme))
        && criteria.tankVolume.Passes(scheme.TankCapacity)
        && TextPasses(criteria.collectorFeatures, scheme.CollectorDescribe)
        && TextPasses(criteria.waterFeatures, scheme.UsingWaterFeatures)
        && criteria.collectorArea.Passes(scheme.CollectArea)
        && criteria.dailyWater.Passes(SchemeDailyWater(scheme));
}

QComboBox* CriterionCombo(QWidget* parent, const QString& name, bool editable)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumWidth(260);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(24);
    return combo;
}

// Adds text unless the combo holds exactly that text already.
void AddDistinct(QComboBox* combo, const QString& text)
{
    if (combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        combo->addItem(text);
}

// Reads the range of edit when its button asks for one; the two numbers sit
// at [0, digits) and [digits + 1, 2 digits + 1) of the edit's text.
SchemeSearchRange ReadRange(const QPushButton* button, const QLineEdit* edit, int digits)
{
    SchemeSearchRange range;
    if (button->text() == kSchemeSearchAny)
        return range;
    const QString text = edit->displayText();
    range.active = true;
    range.minimum = ParseRangeValue(text.mid(0, digits));
    range.maximum = ParseRangeValue(text.mid(digits + 1, digits));
    return range;
}

} // namespace

void FilterSchemeList(const std::list<CSolarSchemeContext>& schemes, const SchemeSearchCriteria& criteria,
                      std::list<CSolarSchemeContext>& result)
{
    result.clear();
    for (const CSolarSchemeContext& scheme : schemes) {
        if (SchemePasses(scheme, criteria))
            result.push_back(scheme);
    }
}

double ParseRangeValue(const QString& text)
{
    QString digits = text;
    digits.remove(u'_');
    return ParseNumberPrefix(digits);
}

CDialogSchemeSearch::CDialogSchemeSearch(const std::list<CSolarSchemeContext>& schemes, QWidget* parent)
    : CSettingsDialog(u"方案搜索"_s, parent)
    , m_schemes(schemes)
{
    setObjectName(u"DialogSchemeSearch"_s);

    m_comboName = CriterionCombo(this, u"NameCombo"_s, true);
    m_comboBuildUse = CriterionCombo(this, u"BuildUseCombo"_s, true);
    m_comboSolarFraction = CriterionCombo(this, u"SolarFractionCombo"_s, true);
    m_comboSystemName = CriterionCombo(this, u"SystemNameCombo"_s, false);
    m_comboCollectorFeatures = CriterionCombo(this, u"CollectorFeaturesCombo"_s, true);
    m_comboWaterFeatures = CriterionCombo(this, u"WaterFeaturesCombo"_s, false);

    const auto rangeEdit = [this](const QString& name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        return edit;
    };
    m_editCollectorArea = rangeEdit(u"CollectorAreaEdit"_s);
    m_editTankVolume = rangeEdit(u"TankVolumeEdit"_s);
    m_editDailyWater = rangeEdit(u"DailyWaterEdit"_s);
    const auto rangeButton = [this](const QString& name) {
        auto* button = new QPushButton(this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        return button;
    };
    m_buttonCollectorArea = rangeButton(u"CollectorAreaButton"_s);
    m_buttonTankVolume = rangeButton(u"TankVolumeButton"_s);
    m_buttonDailyWater = rangeButton(u"DailyWaterButton"_s);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(10);
    int row = 0;
    const auto addRow = [&](const QString& label, QWidget* field, QPushButton* button) {
        auto* text = new QLabel(label, this);
        text->setBuddy(field);
        grid->addWidget(text, row, 0);
        grid->addWidget(field, row, 1);
        if (button)
            grid->addWidget(button, row, 2);
        ++row;
    };
    addRow(u"方案名称："_s, m_comboName, nullptr);
    addRow(u"建筑用途："_s, m_comboBuildUse, nullptr);
    addRow(u"目标太阳能保证率："_s, m_comboSolarFraction, nullptr);
    addRow(u"系统名称："_s, m_comboSystemName, nullptr);
    addRow(u"集热器面积："_s, m_editCollectorArea, m_buttonCollectorArea);
    addRow(u"集热器特点："_s, m_comboCollectorFeatures, nullptr);
    addRow(u"水箱容积(L)："_s, m_editTankVolume, m_buttonTankVolume);
    addRow(u"日用水量(L)："_s, m_editDailyWater, m_buttonDailyWater);
    addRow(u"用水特点："_s, m_comboWaterFeatures, nullptr);

    connect(m_buttonCollectorArea, &QPushButton::clicked, this,
            [this] { OnRangeButton(m_buttonCollectorArea, m_editCollectorArea); });
    connect(m_buttonTankVolume, &QPushButton::clicked, this,
            [this] { OnRangeButton(m_buttonTankVolume, m_editTankVolume); });
    connect(m_buttonDailyWater, &QPushButton::clicked, this,
            [this] { OnRangeButton(m_buttonDailyWater, m_editDailyWater); });

    auto* content = new QWidget(this);
    content->setLayout(grid);
    LayOutWithButtons(content);

    OnInitDialog();
}

void CDialogSchemeSearch::OnInitDialog()
{
    QComboBox* const combos[] = {m_comboName, m_comboBuildUse, m_comboSolarFraction,
                                 m_comboCollectorFeatures, m_comboWaterFeatures, m_comboSystemName};
    for (QComboBox* combo : combos)
        combo->addItem(kSchemeSearchAny);
    for (const CSolarSchemeContext& scheme : m_schemes) {
        m_comboName->addItem(scheme.Name);
        AddDistinct(m_comboBuildUse, scheme.BuildUse);
        AddDistinct(m_comboSolarFraction, SolarFractionText(scheme.TargetSolarFraction));
        AddDistinct(m_comboCollectorFeatures, scheme.CollectorDescribe);
        AddDistinct(m_comboWaterFeatures, scheme.UsingWaterFeatures);
        AddDistinct(m_comboSystemName, SchemeSystemName(scheme));
    }
    for (QComboBox* combo : combos)
        combo->setCurrentIndex(0);

    m_editCollectorArea->setInputMask(u"000到000;_"_s);
    m_editTankVolume->setInputMask(u"00000到00000;_"_s);
    m_editDailyWater->setInputMask(u"00000到00000;_"_s);
    for (QPushButton* button : {m_buttonCollectorArea, m_buttonTankVolume, m_buttonDailyWater})
        button->setText(kSchemeSearchAny);
    for (QLineEdit* edit : {m_editCollectorArea, m_editTankVolume, m_editDailyWater})
        edit->setEnabled(false);
}

void CDialogSchemeSearch::OnRangeButton(QPushButton* button, QLineEdit* edit)
{
    const bool limit = button->text() == kSchemeSearchAny;
    button->setText(limit ? u"范围"_s : kSchemeSearchAny);
    edit->setEnabled(limit);
    if (limit) {
        edit->setFocus();
        edit->setCursorPosition(0);
    }
}

void CDialogSchemeSearch::OnOK()
{
    m_criteria.name = m_comboName->currentText();
    m_criteria.buildUse = m_comboBuildUse->currentText();
    m_criteria.solarFraction = m_comboSolarFraction->currentText();
    m_criteria.collectorFeatures = m_comboCollectorFeatures->currentText();
    m_criteria.waterFeatures = m_comboWaterFeatures->currentText();
    m_criteria.systemName = m_comboSystemName->currentText();
    m_criteria.tankVolume = ReadRange(m_buttonTankVolume, m_editTankVolume, 5);
    m_criteria.collectorArea = ReadRange(m_buttonCollectorArea, m_editCollectorArea, 3);
    m_criteria.dailyWater = ReadRange(m_buttonDailyWater, m_editDailyWater, 5);
    accept();
}

void CDialogSchemeSearch::FilterSchemeList(std::list<CSolarSchemeContext>& result) const
{
    ::FilterSchemeList(m_schemes, m_criteria, result);
}
