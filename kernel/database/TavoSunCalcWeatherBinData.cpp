#include "database/TavoSunCalcWeatherBinData.h"

#include "model/SolarCalendar.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFields = 8; // T, RH, D, RT, RR, TS, TD, PW
enum Field { FieldT, FieldRH, FieldD, FieldRT, FieldRR, FieldTS, FieldTD, FieldPW };

} // namespace

TavoSunCalcWeatherBinData::TavoSunCalcWeatherBinData()
    : m_ProgramFolder(ProgramFolder())
{
    m_Link = std::make_shared<WeatherStationsLink>(m_ProgramFolder);
}

TavoSunCalcWeatherBinData::~TavoSunCalcWeatherBinData() = default;
TavoSunCalcWeatherBinData::TavoSunCalcWeatherBinData(const TavoSunCalcWeatherBinData&) = default;
TavoSunCalcWeatherBinData& TavoSunCalcWeatherBinData::operator=(const TavoSunCalcWeatherBinData&) = default;

void TavoSunCalcWeatherBinData::CloseDBLink()
{
    m_Link.reset();
}

int TavoSunCalcWeatherBinData::SetPlace(const QString& province, const QString& name)
{
    const int id = m_Link ? m_Link->FindStation(province, name) : -1;
    if (id == -1)
        return 0;
    InitDatabase(id);
    return 1;
}

int TavoSunCalcWeatherBinData::SetPlace(double longitude, double latitude)
{
    const int id = m_Link ? m_Link->NearestStation(longitude, latitude) : -1;
    if (id == -1)
        return 0;
    InitDatabase(id);
    return 1;
}

void TavoSunCalcWeatherBinData::InitDatabase(const int& stationId)
{
    m_StationId = stationId;
    m_DataPath = JoinPath(m_ProgramFolder, u"Weather/Data/"_s + QString::number(stationId) + u".bin"_s);
}

bool TavoSunCalcWeatherBinData::_ReadHours(int first, int count, std::vector<float>& values) const
{
    QFile file(m_DataPath);
    if (m_DataPath.isEmpty() || !file.open(QIODevice::ReadOnly)
        || file.size() < static_cast<qint64>(HourCount) * RecordSize) {
        ShowMessage(u"气象数据文件不完整: "_s + m_DataPath);
        return false;
    }
    const qint64 bytes = static_cast<qint64>(count) * RecordSize;
    const QByteArray block = file.seek(static_cast<qint64>(first) * RecordSize) ? file.read(bytes) : QByteArray();
    if (block.size() != bytes) {
        ShowMessage(u"气象数据文件不完整: "_s + m_DataPath);
        return false;
    }
    values.assign(static_cast<std::size_t>(count) * kFields, 0.0f);
    for (int i = 0; i < count; ++i) {
        const char* record = block.constData() + static_cast<qint64>(i) * RecordSize;
        for (int f = 0; f < kFields; ++f) {
            const std::uint32_t bits = qFromLittleEndian<std::uint32_t>(record + 4 * f);
            values[static_cast<std::size_t>(i) * kFields + f] = std::bit_cast<float>(bits);
        }
    }
    return true;
}

void TavoSunCalcWeatherBinData::GetSumDataFromVector(const std::vector<float>& values, float& sum) const
{
    sum = 0.0f;
    for (float v : values)
        sum += v;
}

template <class R>
bool TavoSunCalcWeatherBinData::_Aggregate(int first, int count, R& record) const
{
    std::vector<float> values;
    if (!_ReadHours(first, count, values))
        return false;
    // Each field as a vector of its own, summed in single precision.
    std::vector<float> column(static_cast<std::size_t>(count));
    auto sumOf = [&](int field) {
        for (int i = 0; i < count; ++i)
            column[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(i) * kFields + field];
        float sum = 0.0f;
        GetSumDataFromVector(column, sum);
        return sum;
    };
    record.avgT = sumOf(FieldT) / static_cast<double>(count);
    if constexpr (std::is_same_v<R, TavoDataWeatherDay>) {
        record.maxT = *std::max_element(column.begin(), column.end());
        record.minT = *std::min_element(column.begin(), column.end());
    }
    record.avgD = sumOf(FieldD) / static_cast<double>(count);
    record.avgRH = sumOf(FieldRH) / static_cast<double>(count);
    record.TotRT = sumOf(FieldRT) * 36.0 / 10000.0;
    return true;
}

void TavoSunCalcWeatherBinData::GetWeatherHour(int hour, TavoDataWeatherHour& record)
{
    if (hour < 0 || hour >= HourCount)
        return;
    std::vector<float> v;
    if (!_ReadHours(hour, 1, v))
        return;
    record.HourOfDay = hour % 24;
    record.Hour = hour;
    record.T = v[FieldT];
    record.RH = v[FieldRH];
    record.D = v[FieldD];
    record.RT = v[FieldRT];
    record.RR = v[FieldRR];
    record.TS = v[FieldTS];
    record.TD = v[FieldTD];
    record.PW = v[FieldPW];
}

void TavoSunCalcWeatherBinData::GetWeatherDay(int day, TavoDataWeatherDay& record)
{
    if (day < 1 || day > 365)
        return;
    _Aggregate(24 * (day - 1), 24, record);
}

void TavoSunCalcWeatherBinData::GetWeatherMonth(int month, TavoDataWeatherMonth& record)
{
    if (month < 1 || month > 12)
        return;
    int first = 0;
    int last = 0;
    GetHourRangOfMonth(month, first, last); // hours 1..8760, half-open
    _Aggregate(first - 1, last - first, record);
}

void TavoSunCalcWeatherBinData::GetWeatherYear(TavoDataWeatherYear& record)
{
    _Aggregate(0, HourCount, record);
}

void TavoSunCalcWeatherBinData::GetStationInfo(TavoDataWeatherStation& station)
{
    if (m_Link)
        m_Link->ReadStation(m_StationId, station);
}
