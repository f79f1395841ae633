#pragma once

#include "database/SolarDataAdoCity.h"

#include <QComboBox>
#include <QString>

#include <array>
#include <optional>

class QLineEdit;
class QWidget;

// The location and climate of the project as the basic parameter dialog
// and the wizard's first page write them.

// "城市“city”没有气象数据，请选择其他城市": the refusal of a city without a
// climate record (or of no city at all).
QString NoWeatherMessage(const QString& city);

// The climate record of a city of the design database; nothing when it has
// none or the database cannot be read (the kernel says why).
std::optional<TableWeather> ReadCityWeather(const QString& city);

// The monthly transparencies of a city, January first: the first twelve
// values of its list; nothing when the list holds fewer than twelve.
std::optional<std::array<double, 12>> ReadMonthlyTransparencies(const QString& city);

// Finishes a change of the project's location, whose weather record the
// caller has written: the city's twelve transparencies become the
// project's ("对应城市大气透明度没有读到数据!" and no change when it has
// none), the sun calculation moves to the location, and the simulation
// results are out of date.
void CommitProjectLocation(const QString& city);

// Selects the first item of combo whose text is text; false, with the
// selection unchanged, when there is none.
bool SelectComboItem(const QString& text, QComboBox* combo);

// Fills combo with texts, nothing selected when texts is empty.
void FillCombo(QComboBox* combo, const std::list<QString>& texts);

// The controls of the location screens: a read-only edit of a climate
// figure (white, in the button text colour) and a drop-down list.
QLineEdit* MakeClimateEdit(QWidget* parent, const QString& objectName);
QComboBox* MakeListCombo(QWidget* parent, const QString& objectName);
