#include "wizard/FormViewSchemeIIParamSetBase.h"

#include "model/SolarApplication.h"
#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "platform/MessageHook.h"
#include "settings/CityClimate.h"
#include "settings/DialogParamSetBase.h"
#include "shell/MainFrame.h"
#include "widgets/DoubleText.h"
#include "wizard/FormViewSchemeIISelect.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

using namespace Qt::StringLiterals;

CFormViewSchemeIIParamSetBase::CFormViewSchemeIIParamSetBase()
    : CFormViewSchemeIIBasic(kPage)
{
    setObjectName(u"FormViewSchemeIIParamSetBase"_s);
}

void CFormViewSchemeIIParamSetBase::OnInitialUpdate()
{
    if (!CreateCaptionBar())
        return;

    auto* place = new QGroupBox(u"省市参数"_s, this);
    m_comboProvince = MakeListCombo(place, u"ProvinceCombo"_s);
    m_comboCity = MakeListCombo(place, u"CityCombo"_s);
    m_comboBuildUse = MakeListCombo(place, u"BuildUseCombo"_s);
    auto* placeGrid = new QGridLayout(place);
    placeGrid->setVerticalSpacing(14);
    const std::pair<QString, QComboBox*> placeRows[] = {
        {u"省份"_s, m_comboProvince}, {u"城市"_s, m_comboCity}, {u"建筑类型"_s, m_comboBuildUse}};
    int row = 0;
    for (const auto& [text, combo] : placeRows) {
        auto* label = new QLabel(text, place);
        label->setBuddy(combo);
        placeGrid->addWidget(label, row, 0);
        placeGrid->addWidget(combo, row, 1);
        ++row;
    }
    placeGrid->setColumnStretch(2, 1);
    placeGrid->setRowStretch(row, 1);

    auto* climate = new QGroupBox(u"气象参数"_s, this);
    m_editRadiation = MakeClimateEdit(climate, u"RadiationEdit"_s);
    m_editSunshine = MakeClimateEdit(climate, u"SunshineEdit"_s);
    m_editTemperature = MakeClimateEdit(climate, u"TemperatureEdit"_s);
    auto* climateGrid = new QGridLayout(climate);
    climateGrid->setVerticalSpacing(14);
    const std::tuple<QString, QLineEdit*, QString> climateRows[] = {
        {u"总水平辐射量"_s, m_editRadiation, u"MJ/(㎡.h.year)"_s},
        {u"年平均日照时数"_s, m_editSunshine, u"h/day"_s},
        {u"年平均气温"_s, m_editTemperature, u"℃"_s}};
    row = 0;
    for (const auto& [text, edit, unit] : climateRows) {
        auto* label = new QLabel(text, climate);
        label->setBuddy(edit);
        climateGrid->addWidget(label, row, 0);
        climateGrid->addWidget(edit, row, 1);
        climateGrid->addWidget(new QLabel(unit, climate), row, 2);
        ++row;
    }
    climateGrid->setColumnStretch(3, 1);
    climateGrid->setRowStretch(row, 1);

    auto* body = new QHBoxLayout;
    body->setSpacing(16);
    body->addWidget(place, 1);
    body->addWidget(climate, 1);

    QPushButton* detail = MakePageButton(u"详细参数"_s, u"DetailButton"_s);
    QPushButton* next = MakeNextButton();
    SetPageLayout(body, {detail, next});

    connect(m_comboProvince, &QComboBox::activated, this, [this] { OnSelchangeProvince(); });
    connect(m_comboCity, &QComboBox::activated, this, [this] { OnSelchangeCity(); });
    connect(m_comboBuildUse, &QComboBox::activated, this, [this] { OnSelchangeBuildUse(); });
    connect(detail, &QPushButton::clicked, this, [this] { OnDetailParam(); });
    connect(next, &QPushButton::clicked, this, [this] { OnNext(); });

    std::list<QString> provinces;
    GetSolarApplication()->GetAdoCity()->GetAllProvinces(provinces);
    FillCombo(m_comboProvince, provinces);
    // The first showing starts from the project's location, as every later
    // one does, so that a plain Next keeps an opened project's place.
    ReloadFromProject();

    if (CMainFrame* frame = GetMainFrame()) {
        if (QMenuBar* bar = frame->GetMenuBar())
            bar->setEnabled(false);
        if (QToolBar* toolbar = frame->GetStandardToolBar())
            toolbar->hide();
    }
    m_comboProvince->setFocus();
}

void CFormViewSchemeIIParamSetBase::ReloadFromProject()
{
    const CSolarParamWeather& weather = GetSolarApplication()->GetParam()->Weather;
    SelectComboItem(weather.Province, m_comboProvince);
    OnSelchangeProvince();
    SelectComboItem(weather.City, m_comboCity);
    OnSelchangeCity();
    SelectComboItem(GetSolarApplication()->GetSchemeControl()->GetSchemeContext()->BuildUse, m_comboBuildUse);
    _ShowCityClimate();
}

void CFormViewSchemeIIParamSetBase::OnSelchangeProvince()
{
    CSolarDataAdoCity* database = GetSolarApplication()->GetAdoCity();
    m_strProvince = m_comboProvince->currentText();
    std::list<QString> cities;
    database->GetAllCitys(m_strProvince, cities);
    FillCombo(m_comboCity, cities);

    // The building use the user chose stays chosen.
    const QString buildUse = m_comboBuildUse->currentText();
    std::list<QString> buildUses;
    if (!database->GetAllBuildUse(buildUses)) {
        ShowMessage(u"read data failed"_s, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    FillCombo(m_comboBuildUse, buildUses);
    SelectComboItem(buildUse, m_comboBuildUse);

    SelectComboItem(m_strCity, m_comboCity);
    OnSelchangeCity();
}

void CFormViewSchemeIIParamSetBase::OnSelchangeCity()
{
    m_strCity = m_comboCity->currentText();
    const std::optional<TableWeather> record = ReadCityWeather(m_strCity);
    m_bCityFound = record.has_value();
    if (record) {
        m_dRadiation = record->Hht;
        m_dSunshine = record->Sy;
        m_dTemperature = record->TYearAverage;
    }
    _ShowCityClimate();
}

void CFormViewSchemeIIParamSetBase::_ShowCityClimate()
{
    m_editRadiation->setText(m_bCityFound ? DoubleText(m_dRadiation) : QString());
    m_editSunshine->setText(m_bCityFound ? DoubleText(m_dSunshine) : QString());
    m_editTemperature->setText(m_bCityFound ? DoubleText(m_dTemperature) : QString());
}

void CFormViewSchemeIIParamSetBase::OnSelchangeBuildUse()
{
    GetSolarApplication()->GetSchemeControl()->GetSchemeContext()->BuildUse = m_comboBuildUse->currentText();
}

void CFormViewSchemeIIParamSetBase::OnDetailParam()
{
    CDialogParamSetBase dialog(this);
    dialog.m_nFromWizard = 1;
    dialog.m_strProvince = m_comboProvince->currentText();
    dialog.m_strCity = m_comboCity->currentText();
    dialog.DoModal();
    ReloadFromProject();
}

void CFormViewSchemeIIParamSetBase::OnNext()
{
    CSolarApplication* kernel = GetSolarApplication();
    // A city without a climate record would write made-up figures.
    const std::optional<TableWeather> record = ReadCityWeather(m_strCity);
    if (!record) {
        ShowMessage(NoWeatherMessage(m_strCity), MessageButtons::Ok, MessageIcon::Warning);
        m_comboCity->setFocus();
        return;
    }

    CSolarParamWeather& weather = kernel->GetParam()->Weather;
    weather.Province = m_strProvince;
    weather.City = m_strCity;
    weather.Longitude = record->Longitude;
    weather.Latitude = record->Latitude;
    weather.Hht = m_dRadiation;
    weather.Sy = m_dSunshine;
    weather.TYearAverage = m_dTemperature;
    weather.ResourceArea = record->ResourceArea;
    CommitProjectLocation(m_strCity);

    const QString buildUse = m_comboBuildUse->currentText();
    auto* select = GetWizardPage<CFormViewSchemeIISelect>();
    if (buildUse != m_strBuildUse) {
        kernel->GetSchemeControl()->GetSchemeContext()->BuildUse = buildUse;
        m_strBuildUse = buildUse;
        if (select)
            select->ResetSchemeFilter();
    }
    ShowWizardPage(WizardPage::Select, false);
}
