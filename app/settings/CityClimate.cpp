#include "settings/CityClimate.h"

#include "model/SolarApplication.h"
#include "database/SolarDataAdoCity.h"
#include "simulation/SolarSimulationCal.h"
#include "platform/MessageHook.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

QString NoWeatherMessage(const QString& city)
{
    return u"城市“%1”没有气象数据，请选择其他城市"_s.arg(city);
}

std::optional<TableWeather> ReadCityWeather(const QString& city)
{
    if (city.isEmpty())
        return std::nullopt;
    TableWeather weather;
    if (!GetSolarApplication()->GetAdoCity()->GetCityParams(city, weather))
        return std::nullopt;
    return weather;
}

std::optional<std::array<double, 12>> ReadMonthlyTransparencies(const QString& city)
{
    std::vector<double> values;
    if (!GetSolarApplication()->GetAdoCity()->GetAtmosphericTransparencyList(city, values)
        || values.size() < 12)
        return std::nullopt;
    std::array<double, 12> months{};
    std::copy_n(values.begin(), 12, months.begin());
    return months;
}

void CommitProjectLocation(const QString& city)
{
    CSolarApplication* kernel = GetSolarApplication();
    CSolarParam* param = kernel->GetParam();
    if (const auto months = ReadMonthlyTransparencies(city)) {
        for (int month = 1; month <= 12; ++month)
            param->Environment.SetCN(month, (*months)[month - 1]);
    } else {
        ShowMessage(u"对应城市大气透明度没有读到数据!"_s, MessageButtons::Ok, MessageIcon::Warning);
    }
    kernel->SetParam(*param);
    kernel->GetSimulationCal()->Dirty();
}

bool SelectComboItem(const QString& text, QComboBox* combo)
{
    const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

void FillCombo(QComboBox* combo, const std::list<QString>& texts)
{
    combo->clear();
    for (const QString& text : texts)
        combo->addItem(text);
    combo->setCurrentIndex(texts.empty() ? -1 : 0);
}

QLineEdit* MakeClimateEdit(QWidget* parent, const QString& objectName)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setReadOnly(true);
    edit->setMinimumWidth(110);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
    edit->setPalette(palette);
    return edit;
}

QComboBox* MakeListCombo(QWidget* parent, const QString& objectName)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(objectName);
    combo->setMinimumWidth(180);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return combo;
}
