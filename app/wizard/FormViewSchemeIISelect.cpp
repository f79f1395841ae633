#include "wizard/FormViewSchemeIISelect.h"

#include "model/SolarApplication.h"
#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"
#include "widgets/ProportionalColumns.h"
#include "wizard/DialogSchemeSearch.h"
#include "wizard/FormViewSchemeIIWaterUsingState.h"
#include "wizard/WizardGrid.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <map>

using namespace Qt::StringLiterals;

namespace {

enum Column { ColumnCheck, ColumnName, ColumnPicture, ColumnBuildUse, ColumnSolarFraction, ColumnArea };

constexpr int kRowHeight = 120;
// The diagram keeps its own proportions (700 x 400) in the row's height.
constexpr int kPictureWidth = (kRowHeight - 4) * 7 / 4 + 4;
constexpr int kPathRole = Qt::UserRole + 1;

// Draws the picture file of its cell stretched into the cell, two pixels
// in from each side; a file that cannot be read leaves the cell empty and
// is tried again at the next drawing.
class PictureCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const QString path = index.data(kPathRole).toString();
        auto it = m_pictures.find(path);
        if (it == m_pictures.end() || it->second.isNull()) {
            QImage picture(path);
            if (picture.isNull())
                return;
            it = m_pictures.insert_or_assign(path, picture).first;
        }
        painter->drawImage(option.rect.adjusted(2, 2, -2, -2), it->second);
    }

private:
    mutable std::map<QString, QImage> m_pictures;
};

QTableWidgetItem* TextItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Two entries of the library are the same scheme when these agree.
bool IsSameScheme(const CSolarSchemeContext& a, const CSolarSchemeContext& b)
{
    return a.Name == b.Name && a.BuildUse == b.BuildUse && a.SystemXMLFile == b.SystemXMLFile
        && a.FileNameBuildModel == b.FileNameBuildModel && a.TargetSolarFraction == b.TargetSolarFraction
        && a.CollectArea == b.CollectArea && a.TankCapacity == b.TankCapacity;
}

} // namespace

CFormViewSchemeIISelect::CFormViewSchemeIISelect()
    : CFormViewSchemeIIBasic(kPage)
{
    setObjectName(u"FormViewSchemeIISelect"_s);
}

void CFormViewSchemeIISelect::OnInitialUpdate()
{
    auto* group = new QGroupBox(u"选择方案"_s, this);
    m_grid = new QTableWidget(group);
    m_grid->setObjectName(u"SchemeGrid"_s);
    if (!CreateCaptionBar())
        return;
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(m_grid);
    _SetupGrid();

    m_comboFilter = new QComboBox(this);
    m_comboFilter->setObjectName(u"FilterCombo"_s);
    m_comboFilter->addItem(u"当前建筑用途方案"_s);
    m_comboFilter->addItem(u"显示所有方案"_s);
    m_comboFilter->setCurrentIndex(0);
    QPushButton* search = MakePageButton(u"方案搜索"_s, u"SearchButton"_s);
    QPushButton* prev = MakePageButton(u"上一步"_s, u"PrevButton"_s);
    QPushButton* next = MakePageButton(u"下一步"_s, u"NextButton"_s);

    auto* body = new QVBoxLayout;
    body->addWidget(group);
    SetPageLayout(body, {m_comboFilter, search}, {prev, next});

    connect(m_comboFilter, &QComboBox::activated, this, [this] { OnSelchangeSchemeFilter(); });
    connect(search, &QPushButton::clicked, this, [this] { OnSchemeSearch(); });
    connect(prev, &QPushButton::clicked, this, [this] { OnPrev(); });
    connect(next, &QPushButton::clicked, this, [this] { OnNext(); });

    OnSelchangeSchemeFilter();
    m_grid->setFocus();
}

void CFormViewSchemeIISelect::_SetupGrid()
{
    SetupWizardGrid(m_grid, {u"选择"_s, u"方案名称"_s, u"系统原理示意图"_s, u"建筑用途"_s,
                             u"目标太阳能保证率(%)"_s, u"适用建筑面积(㎡)"_s});
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_grid->setWordWrap(true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setItemDelegateForColumn(ColumnPicture, new PictureCellDelegate(m_grid));
    m_grid->setColumnWidth(ColumnPicture, kPictureWidth);
    new CProportionalColumns(m_grid, {8, 50, 0, 50, 50, 50});
    m_grid->installEventFilter(this);

    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_bChecking && item->column() == ColumnCheck)
            CheckOnlyRow(item->row());
    });
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { CheckOnlyRow(row); });

    m_listShown.clear();
    if (!GetSolarApplication()->GetAdoCity()->GetSolarSchemeList(m_listShown))
        ShowMessage(u"read data failed"_s, MessageButtons::Ok, MessageIcon::Warning);
}

void CFormViewSchemeIISelect::OnSelchangeSchemeFilter()
{
    const QString buildUse = GetSolarApplication()->GetSchemeControl()->GetSchemeContext()->BuildUse;
    if (!m_listCached.empty()) {
        m_listShown = m_listCached;
    } else {
        m_listShown.clear();
        if (!GetSolarApplication()->GetAdoCity()->GetSolarSchemeList(m_listShown)) {
            ShowMessage(u"read data failed"_s, MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        m_listCached = m_listShown;
    }
    if (m_comboFilter->currentIndex() == 0)
        m_listShown.remove_if([&](const CSolarSchemeContext& scheme) { return scheme.BuildUse != buildUse; });
    if (m_listShown.empty()
        && ShowMessage(u"方案库内没有与此建筑用途相匹配的\n方案，是否显示所有方案?"_s, MessageButtons::YesNo,
                       MessageIcon::Question)
               == MessageResult::Yes) {
        m_listShown = m_listCached;
        m_comboFilter->setCurrentIndex(1);
    }
    FillSchemeReport();
}

void CFormViewSchemeIISelect::ResetSchemeFilter()
{
    m_comboFilter->setCurrentIndex(0);
    OnSelchangeSchemeFilter();
}

void CFormViewSchemeIISelect::FillSchemeReport()
{
    m_bChecking = true;
    m_grid->setRowCount(0);
    m_records.clear();
    const QString folder = GetPathProgram();
    for (const CSolarSchemeContext& scheme : m_listShown) {
        const int row = m_grid->rowCount();
        m_grid->insertRow(row);
        m_records.push_back(CXTPReportRecordScheme{scheme});

        auto* check = new QTableWidgetItem;
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        check->setCheckState(Qt::Unchecked);
        m_grid->setItem(row, ColumnCheck, check);
        m_grid->setItem(row, ColumnName, TextItem(scheme.Name + u'\n' + SchemeSystemName(scheme)));
        auto* picture = TextItem(QString());
        picture->setData(kPathRole, JoinPath(folder, scheme.SystemPicture));
        picture->setToolTip(SchemeSystemName(scheme));
        m_grid->setItem(row, ColumnPicture, picture);
        m_grid->setItem(row, ColumnBuildUse, TextItem(scheme.BuildUse));
        m_grid->setItem(row, ColumnSolarFraction, TextItem(Format("%.0f", scheme.TargetSolarFraction)));
        m_grid->setItem(row, ColumnArea, TextItem(scheme.BuildArea));
    }
    if (m_grid->rowCount() > 0)
        m_grid->item(0, ColumnCheck)->setCheckState(Qt::Checked);
    m_bChecking = false;
}

void CFormViewSchemeIISelect::CheckOnlyRow(int index)
{
    if (index < 0 || index >= m_grid->rowCount())
        return;
    m_bChecking = true;
    for (int row = 0; row < m_grid->rowCount(); ++row)
        m_grid->item(row, ColumnCheck)->setCheckState(row == index ? Qt::Checked : Qt::Unchecked);
    m_bChecking = false;
}

int CFormViewSchemeIISelect::GetCheckedRow() const
{
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        if (m_grid->item(row, ColumnCheck)->checkState() == Qt::Checked)
            return row;
    }
    return -1;
}

const CXTPReportRecordScheme* CFormViewSchemeIISelect::ApplySelectedScheme()
{
    const int row = GetCheckedRow();
    if (row < 0)
        return nullptr;
    const CXTPReportRecordScheme& record = m_records[row];
    CSolarSchemeControl* control = GetSolarApplication()->GetSchemeControl();
    control->SetSchemeContext(record.scheme);
    if (!control->IsUpdateEveryStep())
        control->LoadFromContext(record.scheme);
    return &record;
}

void CFormViewSchemeIISelect::OnSchemeSearch()
{
    CDialogSchemeSearch dialog(m_listCached, this);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    dialog.FilterSchemeList(m_listShown);
    FillSchemeReport();
}

void CFormViewSchemeIISelect::OnPrev()
{
    ShowWizardParamPage();
}

void CFormViewSchemeIISelect::OnNext()
{
    // The scheme goes to the scheme control only when it is another than
    // the one this page gave it last: going back and forth keeps the
    // groups and settings of the later pages.
    const int row = GetCheckedRow();
    bool applied = false;
    if (row >= 0 && (!m_bApplied || !IsSameScheme(m_records[row].scheme, m_applied))) {
        if (m_bApplied
            && ShowMessage(u"更换方案将放弃原方案的用水、集热器、水箱、管道和水泵设置，是否继续？"_s,
                           MessageButtons::YesNo, MessageIcon::Question)
                   != MessageResult::Yes)
            return;
        m_applied = ApplySelectedScheme()->scheme;
        m_bApplied = true;
        applied = true;
    }
    ShowWizardPage(WizardPage::WaterUsingState, applied);
}

bool CFormViewSchemeIISelect::eventFilter(QObject* watched, QEvent* event)
{
    // Space ticks the current row wherever the cursor stands in it.
    if (watched == m_grid && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        CheckOnlyRow(m_grid->currentRow());
        return true;
    }
    return CFormViewSchemeIIBasic::eventFilter(watched, event);
}
