#include "support/TestSupport.h"

#include <QByteArray>

#include <ctime>

#include <gtest/gtest.h>

// ctest runs the calendar tests a second time with TZ=Europe/Berlin and
// TESMORA_EXPECT_SUMMER_TIME=1. That run is only worth something when the
// zone really has summer time, so check it first.
TEST(CalendarZone, ZoneHasSummerTimeWhenAsked)
{
    if (qgetenv("TESMORA_EXPECT_SUMMER_TIME").isEmpty())
        GTEST_SKIP() << "plain run";
    tzset();
    auto offset = [](int month) {
        std::tm local{};
        local.tm_year = 99;
        local.tm_mon = month - 1;
        local.tm_mday = 15;
        local.tm_hour = 12;
        local.tm_isdst = -1;
        const std::time_t t = std::mktime(&local);
        std::tm back{};
        localtime_r(&t, &back);
        return back.tm_gmtoff; // seconds east of UTC
    };
    const bool summerTime = offset(1) != offset(7);
    if (!summerTime && !InCi())
        GTEST_SKIP() << "zone data for Europe/Berlin is not installed";
    EXPECT_TRUE(summerTime) << "TZ=" << qgetenv("TZ").constData() << " shows no summer time";
}
