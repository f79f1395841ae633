#include "analysis/DialogAnalyseCollector.h"

#include "database/SolarDataAdoCity.h"
#include "design/SolarCalcWeather.h"
#include "model/SolarApplication.h"
#include "platform/Format.h"
#include "shell/ShellPrompts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <list>

using namespace Qt::StringLiterals;

const FieldSpec kPlacementFields[4] = {
    {u"经度"_s, FieldRange::Closed(-180.0, 180.0)},
    {u"纬度"_s, FieldRange::Closed(-90.0, 90.0)},
    {u"倾角"_s, FieldRange::Closed(0.0, 90.0)},
    {u"朝向"_s, FieldRange::Closed(-180.0, 180.0)},
};

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;

CSolarCalcWeather* Calculator()
{
    return GetSolarApplication()->GetCalcWeather();
}

// A split button: its face runs the comparison, its arrow (or Alt+Down,
// F4) drops down the step entry.
class CSplitButton : public QToolButton
{
public:
    CSplitButton(const QString& text, QWidget* parent) : QToolButton(parent)
    {
        setText(text);
        setPopupMode(QToolButton::MenuButtonPopup);
        setToolButtonStyle(Qt::ToolButtonTextOnly);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumHeight(28);
        setMinimumWidth(100);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool alt = event->modifiers() & Qt::AltModifier;
        if (event->key() == Qt::Key_F4 || (alt && event->key() == Qt::Key_Down)) {
            showMenu();
            return;
        }
        QToolButton::keyPressEvent(event);
    }
};

QString Number(double value)
{
    return NumberToText(value);
}

} // namespace

CDialogAnalyseCollector::CDialogAnalyseCollector(const QString& province, const QString& city, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(u"斜面集热分析工具"_s);
    setSizeGripEnabled(true);

    CSolarCalcWeather* calculator = Calculator();
    m_savedLongitude = calculator->GetLongitude();
    m_savedLatitude = calculator->GetLatitude();
    m_savedTilt = calculator->GetTiltRad() * kDegreesPerRadian;
    m_savedAzimuth = calculator->GetAzimuthRad() * kDegreesPerRadian;

    // 地理位置
    auto* site = new QGroupBox(u"地理位置"_s, this);
    auto* siteGrid = new QGridLayout(site);
    for (int i = 0; i < 4; ++i)
        m_fields[i] = new QLineEdit(this);
    m_province = new QComboBox(site);
    m_city = new QComboBox(site);
    const std::pair<QString, QWidget*> siteRows[4] = {
        {u"经度"_s, m_fields[0]}, {u"纬度"_s, m_fields[1]}, {u"选择省份"_s, m_province}, {u"选择城市"_s, m_city}};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(siteRows[i].first, site);
        label->setBuddy(siteRows[i].second);
        siteGrid->addWidget(label, i / 2, (i % 2) * 2);
        siteGrid->addWidget(siteRows[i].second, i / 2, (i % 2) * 2 + 1);
    }
    m_province->setMinimumWidth(120);
    m_city->setMinimumWidth(120);

    // 斜面位置
    auto* surface = new QGroupBox(u"斜面位置"_s, this);
    auto* surfaceGrid = new QGridLayout(surface);
    auto* orientationLabel = new QLabel(u"朝向"_s, surface);
    orientationLabel->setBuddy(m_fields[3]);
    auto* tiltLabel = new QLabel(u"倾角"_s, surface);
    tiltLabel->setBuddy(m_fields[2]);
    surfaceGrid->addWidget(orientationLabel, 0, 0);
    surfaceGrid->addWidget(m_fields[3], 0, 1);
    surfaceGrid->addWidget(tiltLabel, 1, 0);
    surfaceGrid->addWidget(m_fields[2], 1, 1);
    surfaceGrid->addWidget(new QLabel(u"朝西=+90°，朝南=0°，朝东=-90°"_s, surface), 2, 0, 1, 2);

    auto* top = new QHBoxLayout;
    top->addWidget(site, 3);
    top->addWidget(surface, 2);

    m_chart = new CResultChartView(this);
    m_chart->setMinimumSize(640, 360);

    m_calculate = new QPushButton(u"计算"_s, this);
    m_calculate->setDefault(true);
    m_compareOrientation = new CSplitButton(u"比较朝向"_s, this);
    m_compareTilt = new CSplitButton(u"比较倾角"_s, this);
    auto* orientationMenu = new QMenu(m_compareOrientation);
    connect(orientationMenu->addAction(u"朝向设置"_s), &QAction::triggered, this,
            &CDialogAnalyseCollector::OnOrientationStepSetting);
    m_compareOrientation->setMenu(orientationMenu);
    auto* tiltMenu = new QMenu(m_compareTilt);
    connect(tiltMenu->addAction(u"倾角设置"_s), &QAction::triggered, this,
            &CDialogAnalyseCollector::OnTiltStepSetting);
    m_compareTilt->setMenu(tiltMenu);
    m_exit = new QPushButton(u"退出"_s, this);
    m_exit->setAutoDefault(false);
    connect(m_calculate, &QPushButton::clicked, this, &CDialogAnalyseCollector::OnCalculate);
    connect(m_compareOrientation, &QToolButton::clicked, this, &CDialogAnalyseCollector::OnCompareOrientation);
    connect(m_compareTilt, &QToolButton::clicked, this, &CDialogAnalyseCollector::OnCompareTilt);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_calculate);
    buttons->addWidget(m_compareOrientation);
    buttons->addWidget(m_compareTilt);
    buttons->addStretch(1);
    buttons->addWidget(m_exit);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_chart, 1);
    layout->addLayout(buttons);

    setTabOrder(m_fields[0], m_fields[1]);
    setTabOrder(m_fields[1], m_province);
    setTabOrder(m_province, m_city);
    setTabOrder(m_city, m_fields[3]);
    setTabOrder(m_fields[3], m_fields[2]);
    setTabOrder(m_fields[2], m_calculate);
    setTabOrder(m_calculate, m_compareOrientation);
    setTabOrder(m_compareOrientation, m_compareTilt);
    setTabOrder(m_compareTilt, m_exit);

    // The project's province (or the first), its cities, the project's city
    // when the province has it.
    std::list<QString> provinces;
    GetSolarApplication()->GetAdoCity()->GetAllProvinces(provinces);
    {
        const QSignalBlocker blocker(m_province);
        for (const QString& name : provinces)
            m_province->addItem(name);
        const int at = m_province->findText(province);
        m_province->setCurrentIndex(at >= 0 ? at : 0);
    }
    _OnProvinceChosen();
    for (int i = 0; i < m_city->count(); ++i) {
        if (m_city->itemText(i).startsWith(city)) {
            const QSignalBlocker blocker(m_city);
            m_city->setCurrentIndex(i);
            _OnCityChosen();
            break;
        }
    }
    connect(m_province, &QComboBox::activated, this, [this] { _OnProvinceChosen(); });
    connect(m_city, &QComboBox::activated, this, [this] { _OnCityChosen(); });

    OnCalculate();
}

CDialogAnalyseCollector::~CDialogAnalyseCollector()
{
    // Later estimates use the project's surface, not the tool's.
    CSolarCalcWeather* calculator = Calculator();
    calculator->SetGeography(m_savedLongitude, m_savedLatitude);
    calculator->SetSurfacesInfoDeg(m_savedTilt, m_savedAzimuth);
}

int CDialogAnalyseCollector::DoModal()
{
    return ::DoModal(*this);
}

void CDialogAnalyseCollector::_OnProvinceChosen()
{
    std::list<QString> cities;
    GetSolarApplication()->GetAdoCity()->GetAllCitys(m_province->currentText(), cities);
    {
        const QSignalBlocker blocker(m_city);
        m_city->clear();
        for (const QString& name : cities)
            m_city->addItem(name);
        m_city->setCurrentIndex(0);
    }
    _OnCityChosen();
}

void CDialogAnalyseCollector::_OnCityChosen()
{
    if (m_city->currentText().isEmpty()) {
        _ShowMembers();
        return;
    }
    TableWeather weather;
    if (GetSolarApplication()->GetAdoCity()->GetCityParams(m_city->currentText(), weather)) {
        m_longitude = weather.Longitude;
        m_latitude = weather.Latitude;
        m_tilt = m_latitude;
    }
    _ShowMembers();
}

void CDialogAnalyseCollector::_ShowMembers()
{
    m_fields[0]->setText(Number(m_longitude));
    m_fields[1]->setText(Number(m_latitude));
    m_fields[2]->setText(Number(m_tilt));
    m_fields[3]->setText(Number(m_orientation));
}

bool CDialogAnalyseCollector::_ReadMembers()
{
    double values[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (!ReadCheckedField(m_fields[i], kPlacementFields[i], values[i]))
            return false;
    }
    m_longitude = values[0];
    m_latitude = values[1];
    m_tilt = values[2];
    m_orientation = values[3];
    return true;
}

void CDialogAnalyseCollector::OnCalculate()
{
    if (!_ReadMembers())
        return;
    CSolarCalcWeather* calculator = Calculator();
    calculator->SetGeography(m_longitude, m_latitude);
    calculator->SetSurfacesInfoDeg(m_tilt, m_orientation);

    ResultChart chart;
    chart.kind = ResultChartKind::Bars;
    chart.title = u"集热量分析图表"_s;
    chart.legend = true;
    chart.zoom = true;
    chart.labelPrecision = 6;
    chart.axisX.title = u"月份"_s;
    chart.axisY.title = u"集热量(MJ/m2)"_s;
    ResultChartSeries& bars = chart.series.emplace_back();
    bars.name = u"集热量"_s;
    bars.color = SeriesPaletteColor(5);
    for (int month = 1; month <= 12; ++month) {
        chart.categories << QString::number(month);
        bars.values.push_back(calculator->CalTiltedSurfacesRadiationMonth(month));
    }
    m_chart->Draw(chart);
}

void CDialogAnalyseCollector::_DrawComparison(const QString& axisTitle, const std::vector<double>& arguments,
                                              const std::vector<double>& values, bool numeric)
{
    ResultChart chart;
    chart.kind = ResultChartKind::Lines;
    chart.argument = numeric ? ResultChartArgument::Values : ResultChartArgument::Categories;
    chart.title = u"集热量分析图表"_s;
    chart.legend = true;
    chart.zoom = true;
    chart.axisX.title = axisTitle;
    chart.axisY.title = u"集热量(MJ/m2)"_s;
    ResultChartSeries& line = chart.series.emplace_back();
    line.name = u"集热量"_s;
    line.color = SeriesPaletteColor(5);
    line.markersVisible = true;
    line.labelsVisible = false;
    // The best point: the first of equal maxima; nothing at or below 0
    // wins, so the first point stands when none is above.
    int best = 0;
    double highest = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] > highest) {
            highest = values[i];
            best = static_cast<int>(i);
        }
        if (numeric) {
            line.points.emplace_back(arguments[i], values[i]);
        } else {
            chart.categories << Format("%g", arguments[i]);
            line.points.emplace_back(static_cast<double>(i), values[i]);
        }
    }
    if (!values.empty())
        line.labelledPoints = {best};
    m_chart->Draw(chart);
}

void CDialogAnalyseCollector::OnCompareOrientation()
{
    if (!_ReadMembers())
        return;
    const int n = 90 / m_orientationStep;
    CSolarCalcWeather* calculator = Calculator();
    calculator->SetGeography(m_longitude, m_latitude);
    std::vector<double> azimuths;
    std::vector<double> values;
    for (int k = -n; k <= n; ++k) {
        const double azimuth = k * m_orientationStep;
        calculator->SetSurfacesInfoDeg(m_tilt, azimuth);
        azimuths.push_back(azimuth);
        values.push_back(calculator->CalTiltedSurfacesRadiationYear());
    }
    _DrawComparison(u"朝向"_s, azimuths, values, n > 10);
}

void CDialogAnalyseCollector::OnCompareTilt()
{
    if (!_ReadMembers())
        return;
    const int n = 90 / m_tiltStep;
    CSolarCalcWeather* calculator = Calculator();
    calculator->SetGeography(m_longitude, m_latitude);
    std::vector<double> tilts;
    std::vector<double> values;
    for (int i = 0; i <= n; ++i) {
        const double tilt = i * m_tiltStep;
        calculator->SetSurfacesInfoDeg(tilt, m_orientation);
        tilts.push_back(tilt);
        values.push_back(calculator->CalTiltedSurfacesRadiationYear());
    }
    _DrawComparison(u"倾角"_s, tilts, values, n > 10);
}

void CDialogAnalyseCollector::OnOrientationStepSetting()
{
    CDialogSetOrientationSpacing dialog(m_orientationStep, this);
    if (dialog.DoModal() == QDialog::Accepted)
        m_orientationStep = dialog.GetStep();
}

void CDialogAnalyseCollector::OnTiltStepSetting()
{
    CDialogSetDipAngleSpacing dialog(m_tiltStep, this);
    if (dialog.DoModal() == QDialog::Accepted)
        m_tiltStep = dialog.GetStep();
}

// ---------------------------------------------------------------------------

CDialogSetAngleSpacing::CDialogSetAngleSpacing(const QString& title, const QString& label, int step,
                                               QWidget* parent)
    : CSettingsDialog(title, parent)
    , m_spec{label, FieldRange::Whole(1, 90)}
    , m_step(step)
{
    auto* form = new QWidget(this);
    auto* row = new QHBoxLayout(form);
    row->setContentsMargins(0, 0, 0, 0);
    m_field = new QLineEdit(QString::number(step), form);
    auto* name = new QLabel(label, form);
    name->setBuddy(m_field);
    row->addWidget(name);
    row->addWidget(m_field, 1);
    row->addWidget(new QLabel(u"。"_s, form));
    LayOutWithButtons(form);
    SetTabChain({m_field, GetOkButton(), GetCancelButton()});
    m_field->selectAll();
    m_field->setFocus();
}

void CDialogSetAngleSpacing::OnOK()
{
    int step = 0;
    if (!ReadCheckedField(m_field, m_spec, step))
        return;
    m_step = step;
    accept();
}
