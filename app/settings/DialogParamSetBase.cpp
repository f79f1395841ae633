#include "settings/DialogParamSetBase.h"

#include "model/SolarApplication.h"
#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"
#include "settings/CityClimate.h"
#include "shell/ShellPrompts.h"
#include "widgets/DoubleText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

CDialogParamSetBaseChild::CDialogParamSetBaseChild(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"DialogParamSetBaseChild"_s);
    m_comboProvince = MakeListCombo(this, u"ProvinceCombo"_s);
    m_comboCity = MakeListCombo(this, u"CityCombo"_s);
    m_editLongitude = MakeClimateEdit(this, u"LongitudeEdit"_s);
    m_editLatitude = MakeClimateEdit(this, u"LatitudeEdit"_s);
    m_editSunshine = MakeClimateEdit(this, u"SunshineEdit"_s);
    m_editRadiation = MakeClimateEdit(this, u"RadiationEdit"_s);
    m_editTemperature = MakeClimateEdit(this, u"TemperatureEdit"_s);
    m_editZone = MakeClimateEdit(this, u"ZoneEdit"_s);
    m_comboClimateZone = MakeListCombo(this, u"ClimateZoneCombo"_s);
    m_comboBuildUse = MakeListCombo(this, u"BuildUseCombo"_s);
    m_comboFacility = MakeListCombo(this, u"FacilityCombo"_s);
    // Facility names are long.
    m_comboFacility->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_comboFacility->setMinimumContentsLength(30);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(12);
    const auto addField = [&](int row, int column, const QString& label, QWidget* field, const QString& unit) {
        auto* text = new QLabel(label, this);
        text->setBuddy(field);
        grid->addWidget(text, row, column * 3);
        grid->addWidget(field, row, column * 3 + 1);
        if (!unit.isEmpty())
            grid->addWidget(new QLabel(unit, this), row, column * 3 + 2);
    };
    addField(0, 0, u"省份"_s, m_comboProvince, QString());
    addField(0, 1, u"城市"_s, m_comboCity, QString());
    addField(1, 0, u"经度"_s, m_editLongitude, u"°"_s);
    addField(1, 1, u"纬度"_s, m_editLatitude, u"°"_s);
    addField(2, 0, u"年平均日照时数"_s, m_editSunshine, u"h"_s);
    addField(2, 1, u"总水平辐射量"_s, m_editRadiation, u"MJ/(㎡.h.year)"_s);
    addField(3, 0, u"年平均气温"_s, m_editTemperature, u"℃"_s);
    addField(3, 1, u"资源区域"_s, m_editZone, QString());
    addField(4, 0, u"气候分区"_s, m_comboClimateZone, QString());
    addField(5, 0, u"建筑用途"_s, m_comboBuildUse, QString());
    auto* facility = new QLabel(u"相关设施"_s, this);
    facility->setBuddy(m_comboFacility);
    grid->addWidget(facility, 6, 0);
    grid->addWidget(m_comboFacility, 6, 1, 1, 4);
    grid->setColumnMinimumWidth(2, 16);
    grid->setRowStretch(7, 1);

    // Kept for the record; never shown.
    m_groupTarget = new QGroupBox(u"设计目标"_s, this);
    m_comboBuildType = MakeListCombo(m_groupTarget, u"BuildTypeCombo"_s);
    m_comboUseTime = MakeListCombo(m_groupTarget, u"UseTimeCombo"_s);
    auto* target = new QGridLayout(m_groupTarget);
    target->addWidget(new QLabel(u"建筑类型"_s, m_groupTarget), 0, 0);
    target->addWidget(m_comboBuildType, 0, 1);
    target->addWidget(new QLabel(u"使用时间"_s, m_groupTarget), 1, 0);
    target->addWidget(m_comboUseTime, 1, 1);
    m_groupTarget->hide();

    auto* mapGroup = new QGroupBox(u"地区能源分布图"_s, this);
    m_labelMap = new QLabel(mapGroup);
    m_labelMap->setObjectName(u"MapPicture"_s);
    m_labelMap->setAlignment(Qt::AlignCenter);
    m_labelMap->setMinimumSize(360, 330);
    auto* mapLayout = new QVBoxLayout(mapGroup);
    mapLayout->addWidget(m_labelMap);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addLayout(grid);
    layout->addWidget(mapGroup);

    connect(m_comboProvince, &QComboBox::activated, this, [this] { OnSelchangeProvince(); });
    connect(m_comboCity, &QComboBox::activated, this, [this] { OnSelchangeCity(); });
    connect(m_comboBuildUse, &QComboBox::activated, this, [this] { OnSelchangeBuildUse(); });
}

QString CDialogParamSetBaseChild::ZoneNumeral(int zone)
{
    static const QString numerals[] = {u"I"_s, u"II"_s, u"III"_s, u"IV"_s, u"V"_s};
    return zone >= 1 && zone <= 5 ? numerals[zone - 1] : QString();
}

QString CDialogParamSetBaseChild::GetResourceZoneText() const
{
    return m_editZone->text();
}

void CDialogParamSetBaseChild::OnInitDialog(const QString& openerProvince, const QString& openerCity,
                                            bool fromWizard)
{
    for (int n = 1; n <= 4; ++n)
        m_maps[n - 1] = QImage(JoinPath(GetPathProgram(), u"\\images\\map\\地图-0%1.bmp"_s.arg(n)));

    const CSolarParamWeather& weather = GetSolarApplication()->GetParam()->Weather;
    m_strProvince = weather.Province;
    m_strCity = weather.City;
    m_dLongitude = weather.Longitude;
    m_dLatitude = weather.Latitude;
    m_dSunshine = weather.Sy;
    m_dRadiation = weather.Hht;
    m_dTemperature = weather.TYearAverage;
    m_nZone = weather.ResourceArea;
    m_bCityFound = true;

    std::list<QString> provinces;
    GetSolarApplication()->GetAdoCity()->GetAllProvinces(provinces);
    FillCombo(m_comboProvince, provinces);

    if (!openerProvince.isEmpty())
        m_strProvince = openerProvince;
    SelectComboItem(m_strProvince, m_comboProvince);
    OnSelchangeProvince();

    if (!openerCity.isEmpty())
        m_strCity = openerCity;
    if (!SelectComboItem(m_strCity, m_comboCity) && m_comboCity->count() > 0)
        m_comboCity->setCurrentIndex(0);
    OnSelchangeCity();

    _FillBuildingCombos(fromWizard);
    _UpdateData();
}

void CDialogParamSetBaseChild::OnSelchangeProvince()
{
    m_strProvince = m_comboProvince->currentText();
    std::list<QString> cities;
    GetSolarApplication()->GetAdoCity()->GetAllCitys(m_strProvince, cities);
    FillCombo(m_comboCity, cities);
    SelectComboItem(m_strCity, m_comboCity);
    OnSelchangeCity();
}

void CDialogParamSetBaseChild::OnSelchangeCity()
{
    if (m_comboCity->currentIndex() < 0) {
        // No city to choose: nothing to show, and OK refuses.
        m_strCity.clear();
        m_bCityFound = false;
        _UpdateData();
        return;
    }
    m_strCity = m_comboCity->currentText();
    const std::optional<TableWeather> record = ReadCityWeather(m_strCity);
    m_bCityFound = record.has_value();
    m_comboClimateZone->clear();
    if (record) {
        m_dLongitude = record->Longitude;
        m_dLatitude = record->Latitude;
        m_dSunshine = record->Sy;
        m_dRadiation = record->Hht;
        m_dTemperature = record->TYearAverage;
        m_nZone = record->ResourceArea;
        m_comboClimateZone->addItem(record->ClimateZoneName);
        m_comboClimateZone->setCurrentIndex(0);
    }
    _UpdateData();
}

void CDialogParamSetBaseChild::_UpdateData()
{
    const auto show = [this](QLineEdit* edit, double value) {
        edit->setText(m_bCityFound ? DoubleText(value) : QString());
    };
    show(m_editLongitude, m_dLongitude);
    show(m_editLatitude, m_dLatitude);
    show(m_editSunshine, m_dSunshine);
    show(m_editRadiation, m_dRadiation);
    show(m_editTemperature, m_dTemperature);
    m_editZone->setText(m_bCityFound ? ZoneNumeral(m_nZone) : QString());
    // Zones 1 to 4 have a map; any other shows none.
    const bool hasMap = m_bCityFound && m_nZone >= 1 && m_nZone <= 4 && !m_maps[m_nZone - 1].isNull();
    if (hasMap)
        m_labelMap->setPixmap(QPixmap::fromImage(m_maps[m_nZone - 1]));
    else
        m_labelMap->clear();
}

void CDialogParamSetBaseChild::_FillBuildingCombos(bool fromWizard)
{
    CSolarApplication* kernel = GetSolarApplication();
    m_comboUseTime->clear();
    m_comboUseTime->addItem(u"1年"_s);
    if (fromWizard) {
        const QString buildUse = kernel->GetSchemeControl()->GetSchemeContext()->BuildUse;
        m_comboBuildUse->clear();
        m_comboBuildUse->addItem(buildUse);
        m_comboBuildUse->setCurrentIndex(0);
        m_comboBuildUse->setEnabled(false);
        const QString buildType = kernel->GetParam()->BuildType;
        m_comboBuildType->clear();
        m_comboBuildType->addItem(buildType.isEmpty() ? u"还没有读到数据"_s : buildType);
        OnSelchangeBuildUse();
        return;
    }
    std::list<QString> buildUses;
    if (!kernel->GetAdoCity()->GetAllBuildUse(buildUses)) {
        ShowMessage(u"read data failed"_s, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    FillCombo(m_comboBuildUse, buildUses);
    OnSelchangeBuildUse();
}

void CDialogParamSetBaseChild::OnSelchangeBuildUse()
{
    std::list<CSolarUsingWaterEquitmentInfo> groups;
    if (!GetSolarApplication()->GetAdoCity()->GetUsingWaterEquitmentInfoList(m_comboBuildUse->currentText(),
                                                                            groups)) {
        ShowMessage(u"read data failed"_s, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    m_comboFacility->clear();
    for (const CSolarUsingWaterEquitmentInfo& group : groups)
        m_comboFacility->addItem(group.Name);
    m_comboFacility->setCurrentIndex(groups.empty() ? -1 : 0);
}

bool CDialogParamSetBaseChild::OnOK()
{
    // The shown figures must be the city's own.
    if (!m_bCityFound || !ReadCityWeather(m_strCity)) {
        ShowMessage(NoWeatherMessage(m_strCity), MessageButtons::Ok, MessageIcon::Warning);
        m_comboCity->setFocus();
        return false;
    }
    CSolarParamWeather& weather = GetSolarApplication()->GetParam()->Weather;
    weather.Hht = m_dRadiation;
    weather.Latitude = m_dLatitude;
    weather.Longitude = m_dLongitude;
    if (m_nZone >= 1 && m_nZone <= 4)
        weather.ResourceArea = m_nZone;
    weather.City = m_strCity;
    weather.Province = m_strProvince;
    weather.Sy = m_dSunshine;
    weather.TYearAverage = m_dTemperature;
    CommitProjectLocation(m_strCity);
    return true;
}

CDialogParamSetBase::CDialogParamSetBase(QWidget* parent)
    : CSettingsDialog(u"参数设置"_s, parent)
{
    setObjectName(u"DialogParamSetBase"_s);
    m_page = new CDialogParamSetBaseChild(this);
    LayOutWithButtons(m_page);
}

int CDialogParamSetBase::DoModal()
{
    m_page->OnInitDialog(m_strProvince, m_strCity, m_nFromWizard != 0);
    return CSettingsDialog::DoModal();
}

void CDialogParamSetBase::OnOK()
{
    if (m_page->OnOK())
        accept();
}
