#include "settings/DialogModelReadDxfFile.h"

#include "settings/DxfOutlineReader.h"
#include "settings/ImportPathEdit.h"
#include "widgets/FieldCheck.h"

#include "model/SolarApplication.h"
#include "model/SolarModel.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "simulation/SolarSimulationCal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

enum Column
{
    ColumnNumber = 0,
    ColumnHeight = 1,
    ColumnArea = 2,
};

const QString kDefaultHeight = u"30"_s; // m

QTableWidgetItem* FixedItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

int CheckShelterHeights(const QStringList& texts, std::vector<double>& heights)
{
    std::vector<double> read;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const std::optional<double> metres = ReadFieldNumber(texts[i]);
        if (!metres || !(*metres > 0.0))
            return static_cast<int>(i);
        read.push_back(*metres * 1000.0); // m -> mm
    }
    heights = read;
    return -1;
}

QString ShelterHeightMessage(int index)
{
    return u"第%1行的高度(m)必须是大于0的数字！"_s.arg(index + 1);
}

void AddShelterBuildings(CSolarModel& model, const std::list<SPolygon>& outlines,
                         const std::vector<double>& heights)
{
    std::size_t i = 0;
    for (const SPolygon& outline : outlines) {
        if (i >= heights.size())
            break;
        model.AddShelterBuild()->SetShelterInfo(outline, heights[i++]);
    }
}

CDialogModelReadDxfFile::CDialogModelReadDxfFile(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(u"读取dxf文件"_s);

    m_grid = new QTableWidget(0, 3, this);
    m_grid->setHorizontalHeaderLabels({u"序号"_s, u"高度(m)"_s, u"面积(㎡)"_s});
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(ColumnNumber, 75);
    m_grid->setColumnWidth(ColumnHeight, 70);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    m_grid->setMinimumSize(430, 230);

    m_pathEdit = new QLineEdit(this);
    m_browse = new QPushButton(u"浏览..."_s, this);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_pathEdit, 1);
    pathRow->addWidget(m_browse);

    auto* hint = new QLabel(u"友情提示："_s, this);
    auto* hintText = new QLabel(u"将读取dxf里的多段线信息，作为建筑轮廓。"_s, this);
    auto* hintRow = new QHBoxLayout;
    hintRow->addWidget(hint);
    hintRow->addWidget(hintText, 1);

    m_extract = new QPushButton(u"提取模型信息"_s, this);
    m_import = new QPushButton(u"导入模型信息"_s, this);
    m_cancel = new QPushButton(u"取消"_s, this);
    m_extract->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_extract);
    buttons->addWidget(m_import);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addLayout(pathRow);
    layout->addLayout(hintRow);
    layout->addLayout(buttons);

    setTabOrder(m_grid, m_pathEdit);
    setTabOrder(m_pathEdit, m_browse);
    setTabOrder(m_browse, m_extract);
    setTabOrder(m_extract, m_import);
    setTabOrder(m_import, m_cancel);

    connect(m_browse, &QPushButton::clicked, this, &CDialogModelReadDxfFile::OnBrowse);
    connect(m_extract, &QPushButton::clicked, this, &CDialogModelReadDxfFile::OnExtract);
    connect(m_import, &QPushButton::clicked, this, &CDialogModelReadDxfFile::OnImport);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int CDialogModelReadDxfFile::ReadDxfOutline()
{
    m_Outlines.clear();
    SPolygon outline;
    switch (ReadDxfPolylineOutline(m_pathEdit->text(), outline)) {
    case DxfOutlineResult::Read:
        m_Outlines.push_back(outline);
        return 1;
    case DxfOutlineResult::CannotOpen:
        ShowMessage(u"文件打开出错！"_s);
        return 0;
    case DxfOutlineResult::NoOutline:
        ShowMessage(u"dxf文件中没有找到图层DxfPolyLine上的多段线轮廓！"_s);
        return 0;
    }
    return 0;
}

void CDialogModelReadDxfFile::FillOutlineGrid()
{
    m_grid->setRowCount(0);
    int row = 0;
    for (const SPolygon& outline : m_Outlines) {
        m_grid->insertRow(row);
        m_grid->setItem(row, ColumnNumber, FixedItem(QString::number(row + 1)));
        m_grid->setItem(row, ColumnHeight, new QTableWidgetItem(kDefaultHeight));
        // mm2 -> m2
        m_grid->setItem(row, ColumnArea, FixedItem(Format("%g", outline.GetArea() / 1000000.0)));
        ++row;
    }
}

void CDialogModelReadDxfFile::OnBrowse()
{
    ChooseFileIntoEdit(m_pathEdit, u"dxf Files (*.dxf)"_s, u"dxf"_s);
}

void CDialogModelReadDxfFile::OnExtract()
{
    if (!m_pathEdit->text().isEmpty() && ReadDxfOutline() == 1)
        ShowMessage(u"Dxf文件转换成功！"_s);
    FillOutlineGrid();
}

void CDialogModelReadDxfFile::OnImport()
{
    if (m_Outlines.empty())
        return;
    QStringList texts;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        const QTableWidgetItem* item = m_grid->item(row, ColumnHeight);
        texts << (item ? item->text() : QString());
    }
    std::vector<double> heights;
    const int bad = CheckShelterHeights(texts, heights);
    if (bad >= 0) {
        ShowMessage(ShelterHeightMessage(bad));
        m_grid->setCurrentCell(bad, ColumnHeight);
        m_grid->setFocus();
        return;
    }
    CSolarApplication* app = GetSolarApplication();
    AddShelterBuildings(*app->GetModel(), m_Outlines, heights);
    app->GetSimulationCal()->Dirty();
    accept();
}
