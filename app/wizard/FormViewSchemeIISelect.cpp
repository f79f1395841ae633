#include "wizard/FormViewSchemeIISelect.h"

#include "model/SolarApplication.h"
#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"
#include "widgets/OwnerDefineReportRecordItemCheck.h"
#include "widgets/ProportionalColumns.h"
#include "widgets/RecordItemBitmap.h"
#include "widgets/XTPReportPaintManagerSchemeList.h"
#include "wizard/DialogSchemeSearch.h"
#include "wizard/FormViewSchemeIIWaterUsingState.h"
#include "wizard/WizardGrid.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

enum Column { ColumnCheck, ColumnName, ColumnPicture, ColumnBuildUse, ColumnSolarFraction, ColumnArea };

constexpr int kRowHeight = 120;
// The diagram keeps its own proportions (700 x 400) in the row's height.
constexpr int kPictureWidth = (kRowHeight - 4) * 7 / 4 + 4;

CXTPReportRecordItemText* TextItem(const QString& text)
{
    auto* item = new CXTPReportRecordItemText(text);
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
    m_grid = new QTableView(group);
    m_grid->setObjectName(u"SchemeGrid"_s);
    m_model = new QStandardItemModel(0, 6, m_grid);
    m_grid->setModel(m_model);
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
    QPushButton* prev = MakePrevButton();
    QPushButton* next = MakeNextButton();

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
    (new CXTPReportPaintManagerSchemeList(kRowHeight))->Attach(m_grid);
    SetupWizardGrid(m_grid, {u"选择"_s, u"方案名称"_s, u"系统原理示意图"_s, u"建筑用途"_s,
                             u"目标太阳能保证率(%)"_s, u"适用建筑面积(㎡)"_s});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setColumnWidth(ColumnPicture, kPictureWidth);
    // The tick column keeps the width its caption needs.
    m_grid->setColumnWidth(ColumnCheck, m_grid->horizontalHeader()->fontMetrics().horizontalAdvance(u"选择"_s) + 20);
    new CProportionalColumns(m_grid, {0, 50, 0, 50, 50, 50});
    m_grid->installEventFilter(this);

    connect(m_model, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (!m_bChecking && item->column() == ColumnCheck)
            CheckOnlyRow(item->row());
    });
    connect(m_grid, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { CheckOnlyRow(index.row()); });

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
    m_model->removeRows(0, m_model->rowCount());
    m_records.clear();
    const QString folder = GetPathProgram();
    for (const CSolarSchemeContext& scheme : m_listShown) {
        m_records.push_back(CXTPReportRecordScheme{scheme});
        auto* picture = new CRecordItemBitmap(JoinPath(folder, scheme.SystemPicture));
        picture->setToolTip(SchemeSystemName(scheme));
        m_model->appendRow({new COwnerDefineReportRecordItemCheck,
                            TextItem(scheme.Name + u'\n' + SchemeSystemName(scheme)), picture,
                            TextItem(scheme.BuildUse), TextItem(Format("%.0f", scheme.TargetSolarFraction)),
                            TextItem(scheme.BuildArea)});
    }
    if (m_model->rowCount() > 0)
        m_model->item(0, ColumnCheck)->setCheckState(Qt::Checked);
    m_grid->resizeRowsToContents();
    m_bChecking = false;
}

void CFormViewSchemeIISelect::CheckOnlyRow(int index)
{
    if (index < 0 || index >= m_model->rowCount())
        return;
    m_bChecking = true;
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row, ColumnCheck)->setCheckState(row == index ? Qt::Checked : Qt::Unchecked);
    m_bChecking = false;
}

int CFormViewSchemeIISelect::GetCheckedRow() const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row, ColumnCheck)->checkState() == Qt::Checked)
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
        CheckOnlyRow(m_grid->currentIndex().row());
        return true;
    }
    return CFormViewSchemeIIBasic::eventFilter(watched, event);
}
