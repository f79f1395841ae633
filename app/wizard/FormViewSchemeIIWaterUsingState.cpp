#include "wizard/FormViewSchemeIIWaterUsingState.h"

#include "model/SolarApplication.h"
#include "database/SolarDataAdoCity.h"
#include "design/SolarSchemeControl.h"
#include "model/SolarCalendar.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "settings/WaterUseTable.h"
#include "widgets/FieldCheck.h"
#include "widgets/ProportionalColumns.h"
#include "wizard/DlgSchemeIIWaterUseAdd.h"
#include "wizard/WizardGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QPainter>
#include <QStyle>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

enum Column { ColumnName, ColumnQuota, ColumnTemperature, ColumnDoors, ColumnPeople, ColumnHours };

// The exact value of a number cell, which shows it rounded.
constexpr int kValueRole = Qt::UserRole + 1;
// The law an hours cell remembers.
constexpr int kLawRole = Qt::UserRole + 2;

// The numbers a user types into the grid, with their limits.
const FieldSpec kQuotaField{u"用水定额（L/人/次）"_s, FieldRange::AtLeast(0)};
const FieldSpec kDoorsField{u"功能区数"_s, FieldRange::AtLeast(0)};
const FieldSpec kPeopleField{u"功能区平均人数"_s, FieldRange::AtLeast(0)};

const FieldSpec* NumberField(int column)
{
    switch (column) {
    case ColumnQuota:
        return &kQuotaField;
    case ColumnDoors:
        return &kDoorsField;
    case ColumnPeople:
        return &kPeopleField;
    default:
        return nullptr;
    }
}

// Edits a number cell starting from its exact value.
class NumberCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        const QVariant value = index.data(kValueRole);
        if (edit && value.isValid()) {
            edit->setText(NumberToText(value.toDouble()));
            edit->selectAll();
            return;
        }
        QStyledItemDelegate::setEditorData(editor, index);
    }
};

// The hours cell: a drop-down list of the laws.
class HoursCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* combo = new QComboBox(parent);
        combo->addItems(PageWaterLawNames());
        return combo;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* combo = static_cast<QComboBox*>(editor);
        const int current = combo->findText(index.data(Qt::EditRole).toString());
        combo->setCurrentIndex(std::max(current, 0));
        combo->showPopup();
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }
    // The cell shows its drop-down button at the right.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem text = option;
        const int button = std::min(option.rect.height(), 18);
        text.rect.setRight(option.rect.right() - button);
        QStyledItemDelegate::paint(painter, text, index);
        QStyleOption arrow;
        arrow.initFrom(option.widget);
        arrow.rect = QRect(option.rect.right() - button, option.rect.center().y() - button / 2, button, button);
        QApplication::style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, option.widget);
    }
};

} // namespace

QStringList PageWaterLawNames()
{
    // The presets, without the time table's own "自定义".
    return WaterLawNames().mid(0, kCustomWaterLaw);
}

void ApplyWaterLaw(const QString& name)
{
    GetWaterLaw(name, GetSolarApplication()->GetSchemeControl()->HourPercent.data());
}

CFormViewSchemeIIWaterUsingState::CFormViewSchemeIIWaterUsingState()
    : CFormViewSchemeIIBasic(kPage)
{
    setObjectName(u"FormViewSchemeIIWaterUsingState"_s);
}

void CFormViewSchemeIIWaterUsingState::OnInitialUpdate()
{
    if (!CreateCaptionBar())
        return;
    auto* group = new QGroupBox(u"热水使用情况"_s, this);
    auto* hint = new QLabel(u"请输入各种情况的用水使用情况"_s, group);
    m_grid = new QTableWidget(group);
    m_grid->setObjectName(u"WaterUsingGrid"_s);
    m_footer = new QLabel(group);
    m_footer->setObjectName(u"WaterUsingFooter"_s);
    m_footer->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_footer->setMargin(4);
    m_footer->setAutoFillBackground(true);
    QPalette footer = m_footer->palette();
    footer.setColor(QPalette::Window, QColor(236, 240, 252));
    m_footer->setPalette(footer);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setSpacing(4);
    groupLayout->addWidget(hint);
    groupLayout->addWidget(m_grid, 1);
    groupLayout->addWidget(m_footer);
    _SetupGrid();

    QPushButton* add = MakePageButton(u"添加"_s, u"AddButton"_s);
    QPushButton* remove = MakePageButton(u"删除"_s, u"DeleteButton"_s);
    QPushButton* prev = MakePrevButton();
    QPushButton* next = MakeNextButton();
    auto* body = new QVBoxLayout;
    body->addWidget(group);
    SetPageLayout(body, {add, remove, prev, next});
    // The footer keeps its own background.
    m_footer->setPalette(footer);

    connect(add, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(remove, &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(prev, &QPushButton::clicked, this, [this] { OnPrev(); });
    connect(next, &QPushButton::clicked, this, [this] { OnNext(); });

    ReloadUsingWater();
    m_grid->setFocus();
}

void CFormViewSchemeIIWaterUsingState::_SetupGrid()
{
    m_grid->setColumnCount(6);
    SetupWizardGrid(m_grid, {u"用水定额说明"_s, u"用水定额（L/人/次）"_s, u"用水温度"_s, u"功能区数"_s,
                             u"功能区平均人数"_s, u"用水时间(小时)"_s});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    auto* numbers = new NumberCellDelegate(m_grid);
    for (int column : {ColumnQuota, ColumnDoors, ColumnPeople})
        m_grid->setItemDelegateForColumn(column, numbers);
    m_grid->setItemDelegateForColumn(ColumnHours, new HoursCellDelegate(m_grid));
    new CProportionalColumns(m_grid, {70, 40, 20, 20, 20, 20});
    // A click on an hours cell opens its list.
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == ColumnHours)
            m_grid->editItem(m_grid->item(row, column));
    });
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_bFilling)
            _OnCellEdited(item);
    });
}

CSolarUsingWaterEquitmentInfo* CFormViewSchemeIIWaterUsingState::_Group(int row)
{
    if (row < 0 || row >= int(m_listInfos.size()))
        return nullptr;
    return &*std::next(m_listInfos.begin(), row);
}

void CFormViewSchemeIIWaterUsingState::_SetNumber(int row, int column, double value)
{
    const bool filling = m_bFilling;
    m_bFilling = true;
    QTableWidgetItem* item = m_grid->item(row, column);
    item->setData(kValueRole, value);
    item->setText(Format("%.0f", value));
    m_bFilling = filling;
}

void CFormViewSchemeIIWaterUsingState::_AddRow(const CSolarUsingWaterEquitmentInfo& group, const QString& hours)
{
    const bool filling = m_bFilling;
    m_bFilling = true;
    const int row = m_grid->rowCount();
    m_grid->insertRow(row);
    m_grid->setItem(row, ColumnName, MakeWizardCell(group.Name, true));
    m_grid->setItem(row, ColumnQuota, MakeWizardCell(QString(), true));
    m_grid->setItem(row, ColumnTemperature, MakeWizardCell(QString(), false));
    m_grid->setItem(row, ColumnDoors, MakeWizardCell(QString(), true));
    m_grid->setItem(row, ColumnPeople, MakeWizardCell(QString(), true));
    m_grid->setItem(row, ColumnHours, MakeWizardCell(hours, true));
    _SetNumber(row, ColumnQuota, group.QuotaLow);
    _SetNumber(row, ColumnTemperature, group.TempUse);
    _SetNumber(row, ColumnDoors, group.DoorCount);
    _SetNumber(row, ColumnPeople, group.PeoplePerDoor);
    m_bFilling = filling;
}

void CFormViewSchemeIIWaterUsingState::ReloadUsingWater()
{
    CSolarApplication* kernel = GetSolarApplication();
    CSolarSchemeControl* control = kernel->GetSchemeControl();
    m_bUpdateEveryStep = control->IsUpdateEveryStep();
    m_bFilling = true;
    m_grid->setRowCount(0);
    m_bFilling = false;
    m_listInfos.clear();
    m_strBuildUse = control->GetSchemeContext()->BuildUse;

    if (!m_bUpdateEveryStep) {
        m_listInfos = control->GetUsingWaterEquitmentInfos();
    } else if (!kernel->GetAdoCity()->GetUsingWaterEquitmentInfoList(m_strBuildUse, m_listInfos)) {
        ShowMessage(u"read data failed"_s, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }

    const QString hours = m_bUpdateEveryStep ? u"全天"_s : control->GetUsingWaterFeatures();
    for (CSolarUsingWaterEquitmentInfo& group : m_listInfos) {
        _AddRow(group, hours);
        if (m_bUpdateEveryStep) {
            group.DoorCount = 0.0;
            group.PeoplePerDoor = 0.0;
        }
        kernel->GetAdoCity()->GetFixtureAccordBuildUse(m_strBuildUse, group.SanitaryFixtures);
    }
    UpdateTotalWater();
}

void CFormViewSchemeIIWaterUsingState::UpdateTotalWater()
{
    const double old = m_dTotalWater;
    m_dTotalWater = GetSolarApplication()->GetSchemeControl()->_CalcQrdFromEquitmentInfos(m_listInfos);
    m_footer->setText(Format("总计用水量：%.1f (L/天)", m_dTotalWater));
    if (std::fabs(m_dTotalWater - old) >= 1e-10)
        m_nChanged = 1;
    else
        m_nChanged = m_bUpdateEveryStep ? 0 : 1;
}

void CFormViewSchemeIIWaterUsingState::_OnCellEdited(QTableWidgetItem* item)
{
    const int row = item->row();
    const int column = item->column();
    CSolarUsingWaterEquitmentInfo* group = _Group(row);
    if (!group)
        return;

    if (const FieldSpec* field = NumberField(column)) {
        const std::optional<double> value = field->Check(item->text());
        if (!value) {
            // The cell goes back to the group's value.
            _SetNumber(row, column, item->data(kValueRole).toDouble());
            ShowMessage(field->Message(), MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        if (column == ColumnQuota) {
            group->QuotaLow = *value;
            group->QuotaHigh = std::max(group->QuotaHigh, *value);
        } else if (column == ColumnDoors) {
            group->DoorCount = *value;
        } else {
            group->PeoplePerDoor = *value;
        }
        _SetNumber(row, column, *value);
    } else if (column == ColumnName) {
        group->Name = item->text();
    } else if (column == ColumnHours) {
        // The committed choice becomes the cell's law.
        const QString committed = item->text();
        if (PageWaterLawNames().contains(committed)) {
            m_bFilling = true;
            item->setData(kLawRole, committed);
            m_bFilling = false;
        }
        const QString remembered = item->data(kLawRole).toString();
        const QString law = remembered == u"全天"_s ? u"日平均"_s : remembered;
        if (law != u"自定义"_s)
            ApplyWaterLaw(law);
        m_bFilling = true;
        for (int r = 0; r < m_grid->rowCount(); ++r)
            m_grid->item(r, ColumnHours)->setText(remembered);
        m_bFilling = false;
    }
    UpdateTotalWater();
}

void CFormViewSchemeIIWaterUsingState::OnAdd()
{
    CDlgSchemeIIWaterUseAdd dialog(this);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    CSolarUsingWaterEquitmentInfo group;
    group.Name = dialog.GetFacilityName();
    group.QuotaLow = dialog.GetQuotaLow();
    group.QuotaHigh = dialog.GetQuotaHigh();
    group.TempUse = dialog.GetTemperature();
    group.DoorCount = 0.0;
    group.PeoplePerDoor = 0.0;
    group.SanitaryFixtures.clear();
    _AddRow(group, u"全天"_s);
    m_listInfos.push_back(group);
    // The new group adds nothing to the total until its counts are typed.
}

void CFormViewSchemeIIWaterUsingState::OnDelete()
{
    const int row = m_grid->currentRow();
    if (row < 0 || row >= m_grid->rowCount()) {
        ShowMessage(u"报表中已经没有记录了"_s, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    // The row's own group goes, not the first one of its name.
    m_bFilling = true;
    m_grid->removeRow(row);
    m_bFilling = false;
    m_listInfos.erase(std::next(m_listInfos.begin(), row));
    UpdateTotalWater();
}

void CFormViewSchemeIIWaterUsingState::OnPrev()
{
    ShowWizardPage(WizardPage::Select, false);
}

void CFormViewSchemeIIWaterUsingState::OnNext()
{
    if (m_dTotalWater == 0.0) {
        ShowMessage(u"用水需求为0，请确定存在用户，并且在【户数】,\n【户均人数】一栏直接输入数据"_s, MessageButtons::Ok,
                    MessageIcon::Warning);
        if (m_grid->rowCount() > 0) {
            const int column = m_listInfos.front().DoorCount < 1e-10 ? ColumnDoors : ColumnPeople;
            m_grid->setCurrentCell(0, column);
            m_grid->setFocus();
            m_grid->editItem(m_grid->item(0, column));
        }
        return;
    }
    if (m_grid->rowCount() > 0)
        ApplyWaterLaw(m_grid->item(0, ColumnHours)->text());
    GetSolarApplication()->GetSchemeControl()->SetUsingWaterEquitmentInfos(m_listInfos);
    ShowWizardPage(WizardPage::HeatCollectorPara, m_nChanged == 1);
}
