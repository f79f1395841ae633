#include "support/AppTestHarness.h"
#include "support/DialogDriver.h"
#include "support/ProjectFixture.h"

#include "model/SolarConstructAssistHeat.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "settings/CollectorArrays.h"
#include "settings/ComponentTypeDialogs.h"
#include "settings/DialogChildCollectorInput.h"
#include "settings/DialogCollectorSetting.h"
#include "settings/DialogSelConstructSetting.h"
#include "settings/DialogSetUsingWaterParam.h"
#include "settings/DialogSystemChoice.h"
#include "settings/DialogSystemControlSetting.h"
#include "settings/DialogSetWaterStage.h"
#include "settings/DialogTemperatureTapWater.h"
#include "settings/DialogTimeSet.h"
#include "settings/WaterUseTable.h"
#include "model/SolarApplication.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::function<QDialog*()>)

// Each parameter and component dialog as a user sees it, grabbed to a
// picture in the test build folder: every text fits its control and is
// drawn with glyphs the font has.
class SettingsScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { AppTest::UseDefaultProject(true); }

    void dialogsLookRight_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<std::function<QDialog*()>>("make");
        QTest::newRow("tap water") << u"climate-tap-water.png"_s
                                   << std::function<QDialog*()>([] { return new CDialogTemperatureTapWater(0); });
        QTest::newRow("transparency") << u"climate-transparency.png"_s
                                      << std::function<QDialog*()>([] { return new CDialogTemperatureTapWater(1); });
        QTest::newRow("demand") << u"water-demand.png"_s << std::function<QDialog*()>([] {
            ThreeStages();
            return new CDialogSetUsingWaterParam;
        });
        QTest::newRow("stage") << u"water-stage.png"_s
                               << std::function<QDialog*()>([] { return new CDialogSetWaterStage; });
        QTest::newRow("time table") << u"time-table.png"_s << std::function<QDialog*()>([] {
            ThreeStages();
            return new CDialogTimeSet;
        });
        QTest::newRow("control") << u"system-control.png"_s
                                 << std::function<QDialog*()>([] { return new CDialogSystemControlSetting; });
        QTest::newRow("chooser") << u"chooser.png"_s
                                 << std::function<QDialog*()>([] { return new CDialogSelConstructSetting(0); });
        QTest::newRow("pipe length") << u"pipe-length.png"_s << std::function<QDialog*()>([] {
            return new CDialogPipeLengthSetting(System()->FindContructWaterPipe().front());
        });
        QTest::newRow("heater power") << u"heater-power.png"_s << std::function<QDialog*()>([] {
            return new CDialogAssistHeatPowerSetting(System()->FindContructAssistHeat().front());
        });
        QTest::newRow("system choice") << u"system-choice.png"_s
                                       << std::function<QDialog*()>([] { return new CDialogSystemChoice; });
        QTest::newRow("pipe type") << u"pipe-type.png"_s << std::function<QDialog*()>([] {
            return new CDialogWaterPipeSetting(System()->FindContructWaterPipe().front());
        });
        QTest::newRow("pump type") << u"pump-type.png"_s << std::function<QDialog*()>([] {
            return new CDialogWaterPumpSetting(System()->FindContructWaterPump().front());
        });
        QTest::newRow("collectors") << u"collector-setting.png"_s << std::function<QDialog*()>([] {
            ThreeArrays();
            return new CDialogCollectorSetting;
        });
        QTest::newRow("collector type") << u"collector-type.png"_s << std::function<QDialog*()>([] {
            return new CDialogChildCollectorInput(ConstructTypeCollect());
        });
        QTest::newRow("array position") << u"array-position.png"_s << std::function<QDialog*()>([] {
            return new CDialogChildCollectorPositionSetting(GetSolarApplication()->GetModel()->GetDesignBuild(),
                                                            nullptr);
        });
        QTest::newRow("tank type") << u"tank-type.png"_s << std::function<QDialog*()>([] {
            return new CDialogWaterTankSetting(System()->FindContructWaterTank().front());
        });
    }

    void dialogsLookRight()
    {
        QFETCH(QString, file);
        QFETCH(std::function<QDialog*()>, make);
        std::unique_ptr<QDialog> dialog(make());
        QVERIFY(AppTest::ShowActive(dialog.get()));
        QTest::qWait(50);
        const QImage image = dialog->grab().toImage();
        QVERIFY(image.save(AppTest::OutputFolder() + file));
        QCOMPARE(Problems(*dialog), QStringList());
    }

private:
    static CSolarSystem* System() { return GetSolarApplication()->GetSolarSystem(); }

    // Three arrays on the roof, one of them turned to the west of south.
    static void ThreeArrays()
    {
        std::list<CollectorArrayRow> rows;
        const struct { int rows, columns; double x, azimuth; } arrays[] = {{3, 4, 5000, 0}, {2, 2, 9000, 0.3}, {1, 6, 3000, 0}};
        for (const auto& a : arrays) {
            CollectorArrayRow& row = rows.emplace_back();
            row.array = NewCollectArray();
            row.array.ArrayRow = a.rows;
            row.array.ArrayColumn = a.columns;
            row.array.Azimuth = a.azimuth;
            GenerateCollectorGrid(GetSolarApplication()->GetModel()->GetDesignBuild(), a.rows, a.columns, a.x,
                                  3000, 0, 0, row.array.CollectSPoints, row.array.ArrayCenter);
        }
        WriteArraysToBuilding(rows);
    }

    // A demand of three stages, the middle one with two household types.
    static void ThreeStages()
    {
        CSolarParamUsingWater& table = GetSolarApplication()->GetParam()->UsingWater;
        AddWaterStage(table, DayOfYear(5, 1), DayOfYear(9, 30));
        AddDemandUnit(table, DayOfYear(5, 1), DayOfYear(9, 30), u"住宅（有热水器）"_s, 60.0, 60.0);
        HourValues& hours = std::next(table.Spans.begin())->Value.UseWater.Spans.front().Value;
        SetHourShare(hours, 7, 12.0);
    }

    // Texts cut off by their control, or with characters the font lacks.
    static QStringList Problems(const QDialog& dialog)
    {
        QStringList problems;
        const auto check = [&](const QWidget* widget, const QString& text, int room) {
            const QFontMetrics metrics(widget->font());
            for (char32_t ch : text.toUcs4()) {
                if (!metrics.inFontUcs4(ch))
                    problems << u"%1: no glyph for %2"_s.arg(text, QString::fromUcs4(&ch, 1));
            }
            if (room >= 0 && metrics.horizontalAdvance(text) > room)
                problems << u"%1: cut off (%2 > %3)"_s.arg(text).arg(metrics.horizontalAdvance(text)).arg(room);
        };
        for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            if (auto* label = qobject_cast<const QLabel*>(widget)) {
                if (!label->wordWrap() && label->pixmap().isNull())
                    check(label, label->text(), label->contentsRect().width());
            } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
                check(button, button->text(), button->width() - 8);
            } else if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
                check(group, group->title(), group->width());
            } else if (auto* header = qobject_cast<const QHeaderView*>(widget)) {
                const QAbstractItemModel* model = header->model();
                for (int section = 0; model && section < header->count(); ++section) {
                    if (header->isSectionHidden(section))
                        continue;
                    check(header, model->headerData(section, header->orientation()).toString(),
                          header->orientation() == Qt::Horizontal ? header->sectionSize(section) : -1);
                }
            }
        }
        check(&dialog, dialog.windowTitle(), -1);
        return problems;
    }
};

TESMORA_APP_TEST(SettingsScreensTest);

#include "SettingsScreensTest.moc"
