#pragma once

// The two tables behind the city rows of the design database (see
// data/tools/README.md): the long-term irradiation of the weather stations
// and our list of cities with their station-table figures. Read by the
// generators of the city and transparency rows and by the test of the
// shipped database.

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

// One row of station-solar-irradiation.csv.
struct IrradiationStation
{
    int number = 0;
    QString province;
    QString name; // surrounding blanks removed
    double latitude = 0.0;  // deg north
    double longitude = 0.0; // deg east
    double altitude = 0.0;  // m
    int firstYear = 0;
    int lastYear = 0;
    int completeYears = 0;
    bool observed = false; // irradiation observed, not modelled
    double annual = 0.0;   // MJ/m2 a, horizontal
    std::array<double, 12> monthly{}; // MJ/m2 per month, January first
};

// How a city's irradiation station was chosen.
enum class StationBasis
{
    Name,    // the station named after the city
    Nearest, // the nearest observing station within the distance limits
};

// One row of cities.csv.
struct CityEntry
{
    int id = 0;
    QString name;
    int provinceId = 0;
    int zone = 0; // climate zone 1..5 as kept from before; 0 = derived
    // The city's row of the national HVAC design code's station table.
    int codeStation = 0;
    QString codeStationName;
    QString codeLatitude;  // degrees and minutes as the table gives them
    QString codeLongitude;
    double latitude = 0.0;  // deg north, to 0.01 as the database holds it
    double longitude = 0.0; // deg east, to 0.01
    double altitude = 0.0;  // m
    QString codePeriod;     // statistics years
    double meanTemperature = 0.0; // degC, annual mean
    double coldestMonth = 0.0;    // degC, mean of the coldest month
    double hottestMonth14h = 0.0; // degC, hottest month's 14:00 mean
    int irradiationStation = 0;
    StationBasis basis = StationBasis::Name;
    double formerSunshineHours = 0.0; // h/a of the row before; 0 = new city
    double formerIrradiation = 0.0;   // MJ/m2 a of the row before
};

// Resource zone of GB 50364-2005 for an annual horizontal irradiation:
// I >= 6700, II 5400-6700, III 4200-5400, IV < 4200 MJ/m2 a.
int ResourceZone(double annualIrradiation);

// Great-circle distance in km between two positions in degrees.
double DistanceKm(double latitude1, double longitude1, double latitude2, double longitude2);

// Readers; false with a message naming the file and line on any fault.
bool ReadStations(const QString& path, std::map<int, IrradiationStation>& stations, QString& error);
bool ReadCities(const QString& path, std::vector<CityEntry>& cities, QString& error);

// Whether the city's irradiation station follows the selection rule:
// - Name: the station's name begins with the city's name, it has at least
//   20 complete years (10 when observed), and no observing station of the
//   city's name with 10 or more years was passed over for a modelled one;
// - Nearest: no station of the city's name qualifies; the station observes,
//   has 10 or more complete years, lies within 60 km and 400 m of altitude
//   of the city's code station, and no nearer station does so.
// Empty when it does, else the reason.
QString CheckStationChoice(const CityEntry& city, const std::map<int, IrradiationStation>& stations);

// The kernel's clear-sky irradiation on the horizontal (MJ/m2) over a month
// (1..12) of the reference year at a site, for a clearness number of that
// month; the project's clearness numbers are left as they were. The model
// is linear in the clearness number.
double ClearSkyHorizontalMonth(double longitude, double latitude, int month, double clearness);

// Replaces the lines between the two marker lines of a text file.
bool ReplaceBlock(const QString& path, const QString& beginMarker, const QString& endMarker,
                  const QString& block, QString& error);

// The command line of a generator of one INSERT statement of solarData.sql:
//   <tool> <cities.csv> <station-solar-irradiation.csv> [<solarData.sql>]
// reads both tables, makes the rows and their comments (false: it has said
// why on stderr), and prints the statement or writes it between the
// markers. The statement is the head (up to VALUES and its line break),
// then one row a line, each followed by its comment. Returns the exit code.
using RowMaker = bool (*)(const std::vector<CityEntry>& cities, const std::map<int, IrradiationStation>& stations,
                          QStringList& rows, QStringList& comments);
int RunBlockGenerator(int argc, char* argv[], const char* tool, const QString& head, const QString& beginMarker,
                      const QString& endMarker, RowMaker make);
