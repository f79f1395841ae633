// The weather stations' binary hourly file. The input describes a file: its
// first byte picks the length (a year, shorter, much shorter, longer), then
// come the hour (two bytes), the day (two bytes) and the month (one byte)
// asked for, signed, and the rest is repeated as the file's content. A file
// shorter than a year leaves every record as it was and says so once per
// query; a query outside its range leaves the record as it was and says
// nothing; a complete file gives the hour's eight floats as they stand.

#include "FuzzSupport.h"

#include "database/TavoSunCalcWeatherBinData.h"
#include "platform/PathUtil.h"
#include "support/MarkedRecord.h"

#include <QtEndian>

#include <bit>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kYear = qint64(TavoSunCalcWeatherBinData::HourCount) * TavoSunCalcWeatherBinData::RecordSize;
constexpr int kStation = 54511;

std::unique_ptr<TavoSunCalcWeatherBinData> g_reader;

int Signed16(const uint8_t* p)
{
    return static_cast<int16_t>(qFromLittleEndian<uint16_t>(p));
}

float FloatAt(const QByteArray& file, qint64 offset)
{
    return std::bit_cast<float>(qFromLittleEndian<uint32_t>(file.constData() + offset));
}

// One query on a marked record: refused (unchanged, one message), out of
// range (unchanged, silent) or answered (changed or not, silent).
template <class R, class Query>
R Ask(Query query, bool inRange, bool complete, const QString& refusal, const char* what)
{
    R record = MarkedRecord<R>();
    fuzz::ResetMessages();
    query(record);
    if (!inRange || !complete) {
        fuzz::Require(StillMarked(record), "weather", what, u"a refused query changed its record"_s);
        if (!inRange)
            fuzz::Require(fuzz::MessageCount() == 0, "weather", what, u"a query out of range showed a message"_s);
        else
            fuzz::Require(fuzz::MessageCount() == 1 && fuzz::LastMessage() == refusal, "weather", what,
                          u"a short file was not reported once: "_s + fuzz::LastMessage());
    } else {
        fuzz::Require(fuzz::MessageCount() == 0, "weather", what, fuzz::LastMessage());
    }
    return record;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialise();
    // No station list here: the reader is told its station directly.
    g_reader = std::make_unique<TavoSunCalcWeatherBinData>();
    g_reader->InitDatabase(kStation);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8)
        return 0;
    const uint16_t lengthPick = qFromLittleEndian<uint16_t>(data + 1);
    qint64 length = kYear;
    switch (data[0] % 4) {
    case 1: length = kYear - 1 - lengthPick % kYear; break;
    case 2: length = lengthPick; break;
    case 3: length = kYear + lengthPick % 1000; break;
    default: break;
    }
    const int hour = Signed16(data + 3);
    const int day = Signed16(data + 5);
    const int month = static_cast<int8_t>(data[7]);
    QByteArray file(length, '\0');
    if (size > 8) {
        char* out = file.data();
        const qint64 period = static_cast<qint64>(size - 8);
        for (qint64 i = 0; i < length; ++i)
            out[i] = static_cast<char>(data[8 + i % period]);
    }
    const QString path = JoinPath(ProgramFolder(), u"Weather/Data/"_s + QString::number(kStation) + u".bin"_s);
    fuzz::WriteBytes(path, file);
    const bool complete = length >= kYear;
    const QString refusal = u"气象数据文件不完整: "_s + path;

    const TavoDataWeatherHour h = Ask<TavoDataWeatherHour>([&](auto& r) { g_reader->GetWeatherHour(hour, r); },
                                                           hour >= 0 && hour < 8760, complete, refusal, "hour");
    if (complete && hour >= 0 && hour < 8760) {
        const qint64 at = qint64(hour) * TavoSunCalcWeatherBinData::RecordSize;
        const double fields[] = {h.T, h.RH, h.D, h.RT, h.RR, h.TS, h.TD, h.PW};
        for (int f = 0; f < 8; ++f) {
            const double expected = FloatAt(file, at + 4 * f);
            fuzz::Require(SameBytes(fields[f], expected), "weather", "hour",
                          u"field %1 is not the file's float"_s.arg(f));
        }
        fuzz::Require(h.Hour == hour && h.HourOfDay == hour % 24, "weather", "hour", u"wrong hour numbers"_s);
    }
    Ask<TavoDataWeatherDay>([&](auto& r) { g_reader->GetWeatherDay(day, r); }, day >= 1 && day <= 365, complete,
                            refusal, "day");
    Ask<TavoDataWeatherMonth>([&](auto& r) { g_reader->GetWeatherMonth(month, r); }, month >= 1 && month <= 12,
                              complete, refusal, "month");
    Ask<TavoDataWeatherYear>([&](auto& r) { g_reader->GetWeatherYear(r); }, true, complete, refusal, "year");
    return 0;
}
