#include "wizard/DialogCollectorParaCalSpace.h"

#include "design/SolarSchemeControl.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructCollect.h"
#include "platform/Format.h"
#include "platform/MessageHook.h"
#include "widgets/OwnerDefineReportRecordItemCheck.h"
#include "widgets/ProportionalColumns.h"
#include "wizard/DialogCollectorParaCalSpaceTimeAdd.h"
#include "wizard/WizardCalc.h"
#include "wizard/WizardGrid.h"
#include "wizard/WizardPageForms.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kPi = 3.141592653589793;
// What the rows sort by.
constexpr int kSortRole = Qt::UserRole + 1;

CSolarSchemeControl* Control()
{
    return GetSolarApplication()->GetSchemeControl();
}

// A cell that sorts by its value: numbers as numbers, texts as texts.
class SortCell : public CXTPReportRecordItemText
{
public:
    SortCell(const QString& text, const QVariant& key)
        : CXTPReportRecordItemText(text)
    {
        setData(key, kSortRole);
        setTextAlignment(Qt::AlignCenter);
    }
    int Compare(const CXTPReportRecordItem* other) const override
    {
        const QVariant a = data(kSortRole);
        const QVariant b = other->data(kSortRole);
        if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
            return a.toDouble() < b.toDouble() ? -1 : (b.toDouble() < a.toDouble() ? 1 : 0);
        return CXTPReportRecordItemText::Compare(other);
    }
};

} // namespace

const FieldSpec& CDialogCollectorParaCalSpace::AzimuthField()
{
    static const FieldSpec field{u"集热器方位角"_s, FieldRange::Closed(-180, 180)};
    return field;
}

const FieldSpec& CDialogCollectorParaCalSpace::TiltField()
{
    static const FieldSpec field{u"集热器倾角"_s, FieldRange::Closed(0, 90)};
    return field;
}

const FieldSpec& CDialogCollectorParaCalSpace::PassageField()
{
    static const FieldSpec field{u"检修通道"_s, FieldRange::AtLeast(0)};
    return field;
}

const FieldSpec& CDialogCollectorParaCalSpace::SideSpacingField()
{
    static const FieldSpec field{u"并列间距"_s, FieldRange::AtLeast(0)};
    return field;
}

CDialogCollectorParaCalSpace::CDialogCollectorParaCalSpace(double heightMm, double lengthMm, QWidget* parent)
    : CSettingsDialog(u"间距计算"_s, parent)
    , m_dHeight(heightMm)
    , m_dLength(lengthMm)
{
    setObjectName(u"DialogCollectorParaCalSpace"_s);

    m_editAzimuth = MakePageEdit(this, u"AzimuthEdit"_s, false, 80);
    m_editTilt = MakePageEdit(this, u"TiltEdit"_s, false, 80);
    m_editPassage = MakePageEdit(this, u"PassageEdit"_s, false, 80);
    m_editSide = MakePageEdit(this, u"SideSpacingEdit"_s, false, 80);
    m_editFrontRear = MakePageEdit(this, u"FrontRearEdit"_s, true, 80);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(6);
    const auto addRow = [&](int row, const QString& label, QLineEdit* field, const QString& unit,
                            const QString& hint) {
        auto* text = new QLabel(label, this);
        text->setBuddy(field);
        fields->addWidget(text, row, 0);
        fields->addWidget(field, row, 1);
        fields->addWidget(new QLabel(unit, this), row, 2);
        if (!hint.isEmpty())
            fields->addWidget(new QLabel(hint, this), row, 3);
    };
    addRow(0, u"集热器方位角:"_s, m_editAzimuth, u"。"_s, u"(正西为+90°，正南为0°，正东为-90°)"_s);
    addRow(1, u"集热器倾角:"_s, m_editTilt, u"。"_s, u"(平行于地面为0°，垂直地面为90°)"_s);
    addRow(2, u"检修通道:"_s, m_editPassage, u"m"_s, QString());
    addRow(3, u"并列间距:"_s, m_editSide, u"m"_s, QString());
    addRow(4, u"前后排间距:"_s, m_editFrontRear, u"m"_s, QString());
    fields->addWidget(new QLabel(u"注意:并列间距应大于检修通道"_s, this), 5, 0, 1, 4);
    fields->setColumnStretch(3, 1);

    auto* drawing = new QLabel(this);
    drawing->setObjectName(u"SpacingDrawing"_s);
    drawing->setAlignment(Qt::AlignCenter);
    const QPixmap picture(u":/pictures/row-spacing.png"_s);
    if (!picture.isNull())
        drawing->setPixmap(picture);

    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addWidget(drawing);

    auto* momentsGroup = new QGroupBox(u"前后排间距考虑时刻"_s, this);
    auto* explanation =
        new QLabel(u"每个时刻根据遮挡公式计算出前后排发生遮挡时的间距；集热器前后排间距=所有考虑时刻的最大间距"_s,
                   momentsGroup);
    explanation->setWordWrap(true);
    m_grid = new QTableView(momentsGroup);
    m_grid->setObjectName(u"MomentGrid"_s);
    m_model = new QStandardItemModel(0, 6, this);
    SetupWizardReportGrid(m_grid, m_model,
                          {u"选择"_s, u"时间"_s, u"时刻"_s, u"太阳高度角"_s, u"太阳方位角"_s, u"间距(m)"_s});
    m_grid->horizontalHeader()->setSectionsClickable(true);
    // Rows keep the moments' order until a header is clicked.
    m_grid->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    m_grid->setSortingEnabled(true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setMinimumHeight(170);
    new CProportionalColumns(m_grid, {10, 12, 12, 25, 25, 25});
    m_add = new QPushButton(u"添加"_s, momentsGroup);
    m_add->setObjectName(u"AddButton"_s);
    m_delete = new QPushButton(u"删除"_s, momentsGroup);
    m_delete->setObjectName(u"DeleteButton"_s);
    auto* gridButtons = new QVBoxLayout;
    gridButtons->addWidget(m_add);
    gridButtons->addWidget(m_delete);
    gridButtons->addStretch(1);
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(m_grid, 1);
    gridRow->addLayout(gridButtons);
    auto* momentsLayout = new QVBoxLayout(momentsGroup);
    momentsLayout->addWidget(explanation);
    momentsLayout->addLayout(gridRow, 1);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(momentsGroup, 1);
    LayOutWithButtons(content);
    for (QPushButton* button : {m_add, m_delete})
        button->setAutoDefault(false);
    SetTabChain({m_editAzimuth, m_editTilt, m_editPassage, m_editSide, m_grid, m_add, m_delete, GetOkButton(),
                 GetCancelButton()});

    // The moments, the first collector's orientation and the layout.
    m_days = Control()->GetShelterConsiderDays();
    if (CSolarConstructCollect* collect = WizardCalc::FirstCollector()) {
        m_dSavedTilt = collect->GetParam_S_UserDefined();
        m_dTilt = GetDataPointTwo(m_dSavedTilt);
        m_dAzimuth = collect->GetParam_aT_UserDefined() * kPi / 180.0;
    }
    for (const ShelterConsiderDay& day : m_days)
        _AddRow(day);
    const StructCollectorUseInfo& use = Control()->GetCollectorUseInfo();
    m_editAzimuth->setText(Format("%.4g", m_dAzimuth * 180.0 / kPi));
    m_editPassage->setText(WizardCalc::GText(use.CollectGap));
    m_editSide->setText(WizardCalc::GText(use.CollectGap2));
    m_editTilt->setText(WizardCalc::GText(m_dTilt));
    _ShowFrontRear();

    connect(m_editAzimuth, &QLineEdit::editingFinished, this, [this] { _OnAzimuthLeft(); });
    connect(m_editTilt, &QLineEdit::editingFinished, this, [this] { _OnTiltLeft(); });
    connect(m_editPassage, &QLineEdit::textEdited, m_editSide, &QLineEdit::setText);
    connect(m_editSide, &QLineEdit::editingFinished, this, [this] { _OnSideSpacingLeft(); });
    connect(m_model, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (!m_bFilling && item->column() == ColumnTick)
            _ShowFrontRear();
    });
    connect(m_grid, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.column() == ColumnTick)
            return; // the box takes its own clicks
        QStandardItem* tick = m_model->item(index.row(), ColumnTick);
        tick->setCheckState(tick->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    connect(m_add, &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(m_delete, &QPushButton::clicked, this, [this] { OnDelete(); });
    m_editAzimuth->setFocus();
}

CDialogCollectorParaCalSpace::~CDialogCollectorParaCalSpace()
{
    // Hiding the dialog takes the focus from an edit, which must not reach
    // the members already gone.
    for (QLineEdit* edit : {m_editAzimuth, m_editTilt, m_editSide})
        disconnect(edit, nullptr, this, nullptr);
}

const ShelterConsiderDay* CDialogCollectorParaCalSpace::_Moment(int row) const
{
    const QStandardItem* name = m_model->item(row, ColumnName);
    if (!name)
        return nullptr;
    for (const ShelterConsiderDay& day : m_days) {
        if (day.Name == name->text())
            return &day;
    }
    return nullptr;
}

bool CDialogCollectorParaCalSpace::_IsTicked(int row) const
{
    return m_model->item(row, ColumnTick)->checkState() == Qt::Checked;
}

void CDialogCollectorParaCalSpace::_AddRow(const ShelterConsiderDay& day)
{
    const WizardCalc::MomentRow moment = WizardCalc::CalcMomentRow(day.Time, m_dHeight, m_dLength, m_dAzimuth);
    m_bFilling = true;
    auto* tick = new COwnerDefineReportRecordItemCheck;
    tick->SetChecked(true);
    m_model->appendRow({tick, new SortCell(day.Name, day.Name),
                        new SortCell(Format("%d", day.Time.GetHour()), double(day.Time.GetHour())),
                        new SortCell(WizardCalc::AngleCellText(moment.altitudeDeg), moment.altitudeDeg),
                        new SortCell(WizardCalc::AngleCellText(moment.azimuthDeg), moment.azimuthDeg),
                        new SortCell(WizardCalc::SpacingCellText(moment), moment.sunUp ? moment.spacing : -1.0)});
    m_bFilling = false;
}

void CDialogCollectorParaCalSpace::_RecomputeRows()
{
    m_bFilling = true;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const ShelterConsiderDay* day = _Moment(row);
        if (!day)
            continue;
        const WizardCalc::MomentRow moment = WizardCalc::CalcMomentRow(day->Time, m_dHeight, m_dLength, m_dAzimuth);
        QStandardItem* cell = m_model->item(row, ColumnSpacing);
        cell->setText(WizardCalc::SpacingCellText(moment));
        cell->setData(moment.sunUp ? moment.spacing : -1.0, kSortRole);
    }
    m_bFilling = false;
    _ShowFrontRear();
}

void CDialogCollectorParaCalSpace::_ShowFrontRear()
{
    QStringList spacings;
    std::vector<bool> ticked;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        spacings << m_model->item(row, ColumnSpacing)->text();
        ticked.push_back(_IsTicked(row));
    }
    m_editFrontRear->setText(Format("%.4g", WizardCalc::FrontRearSpacing(spacings, ticked)));
}

void CDialogCollectorParaCalSpace::_OnAzimuthLeft()
{
    // A text that is no azimuth leaves the rows as they are; OK refuses it.
    const std::optional<double> azimuth = AzimuthField().Check(m_editAzimuth->text());
    if (!azimuth)
        return;
    m_dAzimuth = *azimuth * kPi / 180.0;
    _RecomputeRows();
}

void CDialogCollectorParaCalSpace::_OnTiltLeft()
{
    const std::optional<double> tilt = TiltField().Check(m_editTilt->text());
    if (!tilt)
        return;
    m_dTilt = GetDataPointTwo(*tilt);
    // The collector takes the tilt at once; Cancel gives it back its own.
    if (CSolarConstructCollect* collect = WizardCalc::FirstCollector()) {
        collect->SetParam_S_UserDefined(m_dTilt);
        MarkSimulationDirty();
    }
    m_dHeight = std::sin(m_dTilt * kPi / 180.0) * m_dLength;
    _RecomputeRows();
}

bool CDialogCollectorParaCalSpace::_CheckSideSpacing()
{
    const std::optional<double> passage = PassageField().Check(m_editPassage->text());
    const std::optional<double> side = SideSpacingField().Check(m_editSide->text());
    if (!passage || !side || *passage <= *side)
        return true;
    ShowMessage(u"并列间距的值不应该小于检修通道的值,\n请重新输入"_s, MessageButtons::Ok, MessageIcon::Warning);
    m_editSide->setText(m_editPassage->text());
    return false;
}

void CDialogCollectorParaCalSpace::_OnSideSpacingLeft()
{
    _CheckSideSpacing();
}

void CDialogCollectorParaCalSpace::OnAdd()
{
    CDialogCollectorParaCalSpaceTimeAdd dialog(this);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    const ShelterConsiderDay& moment = dialog.GetMoment();
    for (const ShelterConsiderDay& day : m_days) {
        if (day.Name == moment.Name) {
            ShowMessage(u"已经存了!"_s, MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
    }
    m_days.push_back(moment);
    _AddRow(moment);
    _ShowFrontRear();
}

void CDialogCollectorParaCalSpace::OnDelete()
{
    const int row = m_grid->currentIndex().row();
    if (row < 0 || row >= m_model->rowCount()) {
        ShowMessage(u"报表中已经没有记录了"_s, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    const QString name = m_model->item(row, ColumnName)->text();
    m_bFilling = true;
    m_model->removeRow(row);
    m_bFilling = false;
    for (auto it = m_days.begin(); it != m_days.end(); ++it) {
        if (it->Name == name) {
            m_days.erase(it);
            break;
        }
    }
    _ShowFrontRear();
}

void CDialogCollectorParaCalSpace::OnOK()
{
    double azimuth = 0.0;
    double tilt = 0.0;
    double passage = 0.0;
    double side = 0.0;
    if (!ReadCheckedField(m_editAzimuth, AzimuthField(), azimuth) || !ReadCheckedField(m_editTilt, TiltField(), tilt)
        || !ReadCheckedField(m_editPassage, PassageField(), passage)
        || !ReadCheckedField(m_editSide, SideSpacingField(), side))
        return;
    if (!_CheckSideSpacing()) {
        m_editSide->setFocus();
        return;
    }
    // The fields as they stand now, also when OK came by Enter.
    m_dAzimuth = azimuth * kPi / 180.0;
    if (GetDataPointTwo(tilt) != m_dTilt)
        _OnTiltLeft();
    _RecomputeRows();

    CSolarSchemeControl* control = Control();
    control->SetShelterConsiderDays(m_days);
    if (CSolarConstructCollect* collect = WizardCalc::FirstCollector()) {
        collect->SetParam_aT_UserDefined(azimuth);
        MarkSimulationDirty();
    }
    StructCollectorUseInfo use = control->GetCollectorUseInfo();
    use.CollectGap = passage;
    use.CollectGap2 = side;
    use.RowSpace = WizardCalc::ReadShown(m_editFrontRear->text());
    use.AzimuthRad = m_dAzimuth;
    use.TiltRad = m_dTilt * kPi / 180.0;
    control->SetCollectorUseInfo(use);
    accept();
}

void CDialogCollectorParaCalSpace::reject()
{
    if (CSolarConstructCollect* collect = WizardCalc::FirstCollector()) {
        if (collect->GetParam_S_UserDefined() != m_dSavedTilt) {
            collect->SetParam_S_UserDefined(m_dSavedTilt);
            MarkSimulationDirty();
        }
    }
    CSettingsDialog::reject();
}
