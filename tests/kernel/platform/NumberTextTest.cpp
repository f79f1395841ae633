#include "platform/Format.h"
#include "support/TestSupport.h"

#include <QByteArray>

#include <clocale>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Under TESMORA_TEST_LOCALE (ctest sets de_DE.UTF-8 for one run) the process
// switches to that locale first, so any locale leak shows as a comma.
class NumberText : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const QByteArray wanted = qgetenv("TESMORA_TEST_LOCALE");
        if (wanted.isEmpty())
            return;
        s_switched = std::setlocale(LC_ALL, wanted.constData()) != nullptr;
    }
    static void TearDownTestSuite() { std::setlocale(LC_ALL, "C"); }

    void SetUp() override
    {
        if (qgetenv("TESMORA_TEST_LOCALE").isEmpty())
            return;
        if (!s_switched) {
            if (InCi())
                FAIL() << "locale " << qgetenv("TESMORA_TEST_LOCALE").constData() << " is not installed";
            GTEST_SKIP() << "locale not installed";
        }
        // The point of this run: the C library really uses a decimal comma now.
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }

    static inline bool s_switched = false;
};

} // namespace

TEST_F(NumberText, RoundTripsExactly)
{
    const double values[] = {0.0,    -0.0,   0.1,      5178.754, 5178.75, 1.0 / 3.0, -3.7,
                             1e-300, 1e300,  4187.0,   123456789.125,
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::max()};
    for (double v : values) {
        const QString text = NumberToText(v);
        EXPECT_FALSE(text.contains(u',')) << text.toStdString();
        bool ok = false;
        const double back = ParseNumberPrefix(text, &ok);
        EXPECT_TRUE(ok) << text.toStdString();
        EXPECT_EQ(back, v) << text.toStdString();
    }
}

TEST_F(NumberText, ShortestForm)
{
    EXPECT_EQ(NumberToText(0.1), u"0.1"_s);
    EXPECT_EQ(NumberToText(5178.75), u"5178.75"_s);
    EXPECT_EQ(NumberToText(12.0), u"12"_s);
    EXPECT_EQ(NumberToText(-3.7), u"-3.7"_s);
}

TEST_F(NumberText, PrefixParsingFollowsStrtod)
{
    struct Case
    {
        QString text;
        double value;
        bool ok;
    };
    const Case cases[] = {
        {u"12.5"_s, 12.5, true},
        {u"  7"_s, 7.0, true},
        {u"0.5¥"_s, 0.5, true},
        {u"12.5kg"_s, 12.5, true},
        {u"-3e2x"_s, -300.0, true},
        {u"+4"_s, 4.0, true},
        {u"abc"_s, 0.0, false},
        {u""_s, 0.0, false},
        {u"元5"_s, 0.0, false},
        {u"1,5"_s, 1.0, true}, // a comma is never a decimal point
    };
    for (const Case& c : cases) {
        bool ok = !c.ok;
        EXPECT_EQ(ParseNumberPrefix(c.text, &ok), c.value) << c.text.toStdString();
        EXPECT_EQ(ok, c.ok) << c.text.toStdString();
    }
}

TEST_F(NumberText, FormatUsesCLocaleAndChecksArguments)
{
    EXPECT_EQ(Format("南偏西%g度", 30.5), u"南偏西30.5度"_s);
    EXPECT_EQ(Format("%.2f", 1234.5), u"1234.50"_s);
    EXPECT_EQ(Format("%d-%ls", 7, qUtf16Printable(u"集热器"_s)), u"7-集热器"_s);
}
