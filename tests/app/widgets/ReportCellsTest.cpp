#include "support/AppTestHarness.h"

#include "widgets/OwnerDefineReportRecordItemCheck.h"
#include "widgets/RecordItemBitmap.h"
#include "widgets/XTPReportPaintManagerSchemeList.h"
#include "widgets/XTPReportRecordItemStaticText.h"

#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

using namespace Qt::StringLiterals;

namespace {

// A table of rows, each a list of captions, shown with manager.
struct Table
{
    QStandardItemModel model;
    QTableView view;

    Table(CXTPReportPaintManager* manager, const QList<QStringList>& rows)
    {
        for (const QStringList& row : rows) {
            QList<QStandardItem*> cells;
            for (const QString& caption : row)
                cells << new CXTPReportRecordItemText(caption);
            model.appendRow(cells);
        }
        view.setModel(&model);
        manager->Attach(&view);
        view.resize(500, 400);
        for (int c = 0; c < model.columnCount(); ++c)
            view.setColumnWidth(c, 120);
        view.show();
        view.resizeRowsToContents();
    }
};

// Draws the cell at index with its view's manager into a white picture of
// the cell's size.
QImage DrawCell(QAbstractItemView* view, const QModelIndex& index, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    option.rect = QRect(QPoint(0, 0), size);
    option.state = QStyle::State_Enabled;
    option.palette.setColor(QPalette::Base, Qt::white);
    option.palette.setColor(QPalette::Text, Qt::black);
    view->itemDelegate()->paint(&painter, option, index);
    return image;
}

QRect DarkArea(const QImage& image)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

// The grid cells and the scheme list's paint manager.
class ReportCellsTest : public QObject
{
    Q_OBJECT

private slots:
    // A fixed height makes every row that high whatever its text, one more
    // with grid lines.
    void fixedRowHeight()
    {
        auto* manager = new CXTPReportPaintManagerSchemeList(33);
        Table table(manager, {{u"一"_s, u"二"_s}, {u"第一行\n第二行\n第三行"_s, u"x"_s}, {QString(), QString()}});
        table.view.setShowGrid(false);
        table.view.resizeRowsToContents();
        for (int row = 0; row < 3; ++row)
            QCOMPARE(table.view.rowHeight(row), 33);
        table.view.setShowGrid(true);
        table.view.resizeRowsToContents();
        for (int row = 0; row < 3; ++row)
            QCOMPARE(table.view.rowHeight(row), 34);
    }

    // Height 0 fits each row to its wrapped text, never below the standard
    // row height.
    void fittedRowHeight()
    {
        auto* manager = new CXTPReportPaintManagerSchemeList(0);
        Table table(manager, {{u"一行"_s, u"x"_s},
                              {u"第一行\n第二行\n第三行"_s, u"y"_s},
                              {u"很长很长很长很长很长很长很长很长很长很长很长很长的说明"_s, u"z"_s},
                              {QString(), QString()}});
        table.view.setShowGrid(false);
        table.view.resizeRowsToContents();
        QStyleOptionViewItem option;
        option.initFrom(&table.view);
        option.widget = &table.view;
        const int standard = manager->StandardRowHeight(option, table.model.index(0, 0));
        QCOMPARE(table.view.rowHeight(3), standard);
        QVERIFY(table.view.rowHeight(0) >= standard);
        QVERIFY(table.view.rowHeight(0) <= QFontMetrics(table.view.font()).height() + 5 + 2);
        const int lines3 = table.view.rowHeight(1);
        QVERIFY(lines3 >= 3 * QFontMetrics(table.view.font()).lineSpacing() + 5);
        QVERIFY(table.view.rowHeight(2) > standard); // wrapped in its 120 px column
        table.view.setColumnWidth(0, 480);
        table.view.resizeRowsToContents();
        QVERIFY(table.view.rowHeight(2) < lines3);
    }

    // Group rows (rows with rows under them) keep the default height.
    void groupRowsAreNotResized()
    {
        QStandardItemModel model;
        auto* group = new CXTPReportRecordItemText(u"阶段"_s);
        group->appendRow(new CXTPReportRecordItemText(u"户型1"_s));
        group->appendRow(new CXTPReportRecordItemText(u"户型2"_s));
        model.appendRow(group);
        QTreeView tree;
        tree.setModel(&model);
        auto* manager = new CXTPReportPaintManagerSchemeList(60);
        manager->Attach(&tree);
        tree.expandAll();
        tree.resize(300, 300);
        tree.show();
        const QModelIndex groupIndex = model.index(0, 0);
        QVERIFY(tree.visualRect(groupIndex).height() < 60);
        QCOMPARE(tree.visualRect(model.index(0, 0, groupIndex)).height(), 60);
        QCOMPARE(tree.visualRect(model.index(1, 0, groupIndex)).height(), 60);
    }

    // Captions are centred and wrapped; an empty one draws nothing.
    void captionsAreCentredAndWrapped()
    {
        auto* manager = new CXTPReportPaintManagerSchemeList(120);
        Table table(manager, {{u"AB"_s}, {QString()}, {u"甲乙丙丁戊己庚辛壬癸甲乙丙丁戊己庚辛"_s}});
        const QSize cell(120, 120);
        const QRect text = DarkArea(DrawCell(&table.view, table.model.index(0, 0), cell));
        QVERIFY(!text.isEmpty());
        QVERIFY(qAbs(text.left() - (cell.width() - 1 - text.right())) <= 2);
        QVERIFY(qAbs(text.top() - (cell.height() - 1 - text.bottom())) <= 6);

        QVERIFY(DarkArea(DrawCell(&table.view, table.model.index(1, 0), cell)).isEmpty());

        const QRect wrapped = DarkArea(DrawCell(&table.view, table.model.index(2, 0), cell));
        QVERIFY(wrapped.width() <= cell.width() - 8);
        QVERIFY(wrapped.height() > QFontMetrics(table.view.font()).height() * 3 / 2);
    }

    void captionRectangleMovesInByHalfTheSpareHeight()
    {
        const QFontMetrics metrics(QFont(u"WenQuanYi Micro Hei"_s, 10));
        const QRect cell(10, 20, 100, 60);
        const QRect rect = CXTPReportPaintManagerSchemeList::CaptionRect(cell, metrics, u"文字"_s);
        QCOMPARE(rect.left(), 14);
        QCOMPARE(rect.right(), cell.right() - 4);
        const int spare = (60 - 2) - metrics.boundingRect(cell.adjusted(4, 2, -4, 0),
                                                          Qt::TextWordWrap | Qt::AlignHCenter, u"文字"_s)
                                         .height();
        QCOMPARE(rect.top(), 22 + spare / 2);
        QCOMPARE(rect.bottom(), cell.bottom() - spare / 2);
    }

    // The shaded header: the lines at both edges and the three blended rows
    // at the bottom.
    void shadedColumnHeader()
    {
        QStandardItemModel model(1, 1);
        model.setHorizontalHeaderLabels({u"方案名称"_s});
        QTableView view;
        view.setModel(&model);
        auto* manager = new CXTPReportPaintManagerSchemeList(33);
        manager->Attach(&view);
        QHeaderView* header = view.horizontalHeader();
        QCOMPARE(manager->GetColumnStyle(), CXTPReportPaintManager::ColumnShaded);

        const QRect rect(0, 0, 120, 24);
        QImage image(rect.size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        {
            QPainter painter(&image);
            manager->DrawColumnHeader(&painter, rect, 0, header);
        }
        const QColor background = header->palette().color(QPalette::Button);
        const QColor dark = header->palette().color(QPalette::Dark);
        const auto blend = [&](double share) {
            return qRgb(qRound(background.red() + (dark.red() - background.red()) * share),
                        qRound(background.green() + (dark.green() - background.green()) * share),
                        qRound(background.blue() + (dark.blue() - background.blue()) * share));
        };
        const auto near = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) <= 1 && qAbs(qGreen(a) - qGreen(b)) <= 1 && qAbs(qBlue(a) - qBlue(b)) <= 1;
        };
        QVERIFY(near(image.pixel(60, 23), blend(0.60)));
        QVERIFY(near(image.pixel(60, 22), blend(0.40)));
        QVERIFY(near(image.pixel(60, 21), blend(0.25)));
        QCOMPARE(image.pixel(119, 2), dark.rgb());
        QCOMPARE(image.pixel(119, 1), background.rgb());
        QCOMPARE(image.pixel(0, 2), header->palette().color(QPalette::Light).rgb());
        // The caption centred in the area above the bands.
        QImage caption = image.copy(2, 0, 116, 19);
        int darkPixels = 0;
        for (int y = 0; y < caption.height(); ++y)
            for (int x = 0; x < caption.width(); ++x)
                darkPixels += qGray(caption.pixel(x, y)) < qGray(background.rgb()) - 60 ? 1 : 0;
        QVERIFY(darkPixels > 20);
    }

    // A bitmap cell whose file is missing draws the plain cell and tries
    // again at every drawing.
    void bitmapCellLoadsItsFileWhenItCan()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"方案.bmp"_s);
        QStandardItemModel model;
        auto* cell = new CRecordItemBitmap(path);
        model.appendRow(cell);
        QTableView view;
        view.setModel(&model);
        (new CXTPReportPaintManagerSchemeList(120))->Attach(&view);

        const QImage missing = DrawCell(&view, model.index(0, 0), QSize(100, 80));
        QVERIFY(!cell->IsLoaded());
        QCOMPARE(missing.pixel(50, 40), qRgb(255, 255, 255));

        QImage picture(10, 10, QImage::Format_RGB32);
        picture.fill(qRgb(200, 30, 40));
        QVERIFY(picture.save(path));
        const QImage drawn = DrawCell(&view, model.index(0, 0), QSize(100, 80));
        QVERIFY(cell->IsLoaded());
        QCOMPARE(drawn.pixel(50, 40), qRgb(200, 30, 40));
        QCOMPARE(drawn.pixel(2, 2), qRgb(200, 30, 40));
        QCOMPARE(drawn.pixel(1, 1), qRgb(255, 255, 255));
        QCOMPARE(drawn.pixel(97, 77), qRgb(200, 30, 40));
        QCOMPARE(drawn.pixel(98, 78), qRgb(255, 255, 255));
    }

    // Ascending sort puts unchecked rows first; grouping captions name the
    // state.
    void checkCellsSortAndGroupByState()
    {
        QStandardItemModel model;
        const QList<bool> states{true, false, true, false, false};
        for (int i = 0; i < states.size(); ++i) {
            auto* check = new COwnerDefineReportRecordItemCheck;
            QVERIFY(!check->IsChecked());
            QVERIFY(check->isCheckable());
            QCOMPARE(check->GetCaption(), QString());
            check->SetChecked(states[i]);
            model.appendRow({check, new CXTPReportRecordItemText(QString::number(i))});
        }
        model.sort(0, Qt::AscendingOrder);
        QStringList order;
        QStringList groups;
        for (int row = 0; row < model.rowCount(); ++row) {
            order << model.item(row, 1)->text();
            groups << static_cast<CXTPReportRecordItem*>(model.item(row, 0))->GetGroupCaption();
        }
        QCOMPARE(order.mid(0, 3), QStringList({u"1"_s, u"3"_s, u"4"_s}));
        QCOMPARE(groups, QStringList({u"Check State: Unchecked"_s, u"Check State: Unchecked"_s,
                                      u"Check State: Unchecked"_s, u"Check State: Checked"_s,
                                      u"Check State: Checked"_s}));
        model.sort(0, Qt::DescendingOrder);
        QVERIFY(static_cast<CXTPReportRecordItem*>(model.item(0, 0))->IsChecked());
    }

    // The swatch of 20 x 18 in its black frame; the text starts 23 px in.
    void swatchCellDrawsItsColourBeforeTheText()
    {
        QStandardItemModel model;
        auto* cell = new CXTPReportRecordItemStaticText(u"集热器温度"_s);
        cell->SetColor(0xFF00A040);
        QCOMPARE(cell->GetColor(), QRgb(0x00A040));
        cell->SetHeight(18);
        cell->SetWidth(20);
        model.appendRow(cell);
        QTableView view;
        view.setModel(&model);
        (new CXTPReportPaintManager)->Attach(&view);

        const QRect box(0, 0, 200, 24);
        QCOMPARE(cell->CaptionRect(box).left(), 23);
        const QImage image = DrawCell(&view, model.index(0, 0), box.size());
        QCOMPARE(image.pixel(1, 0), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(22, 19), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(23, 0), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(2, 1), qRgb(0x00, 0xA0, 0x40));
        QCOMPARE(image.pixel(21, 18), qRgb(0x00, 0xA0, 0x40));
        QCOMPARE(image.pixel(22, 10), qRgb(0, 0, 0));
        const QRect text = DarkArea(image.copy(23, 0, 177, 24));
        QVERIFY(!text.isEmpty());
    }

    // A grid as the scheme list shows one, left for people to look at: the
    // rows keep their fixed height and the header its caption.
    void gridOfTheCells()
    {
        QStandardItemModel model;
        model.setHorizontalHeaderLabels({u"选择"_s, u"方案名称"_s, u"示意图"_s, u"颜色"_s});
        const QString picture = AppTest::ShippedProgramFolder() + u"images/scheme/住宅-示意图.bmp"_s;
        for (int row = 0; row < 3; ++row) {
            auto* check = new COwnerDefineReportRecordItemCheck;
            check->SetChecked(row == 1);
            auto* swatch = new CXTPReportRecordItemStaticText(u"系列%1"_s.arg(row + 1));
            swatch->SetColor(qRgb(60 * row, 120, 200 - 60 * row));
            swatch->SetHeight(18);
            swatch->SetWidth(20);
            model.appendRow({check, new CXTPReportRecordItemText(u"住宅集中供热水方案，平屋顶，南向成排布置"_s),
                             new CRecordItemBitmap(picture), swatch});
        }
        QTableView view;
        view.setModel(&model);
        (new CXTPReportPaintManagerSchemeList(120))->Attach(&view);
        view.setColumnWidth(0, 50);
        view.setColumnWidth(1, 160);
        view.setColumnWidth(2, 170);
        view.setColumnWidth(3, 110);
        view.resize(540, 420);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.rowHeight(0), 121);
        view.grab().save(AppTest::OutputFolder() + u"report-grid.png"_s);
    }
};

TESMORA_APP_TEST(ReportCellsTest);

#include "ReportCellsTest.moc"
