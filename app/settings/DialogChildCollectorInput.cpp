#include "settings/DialogChildCollectorInput.h"

#include "database/SolarDataAdoCity.h"
#include "model/SolarApplication.h"
#include "model/SolarBuilding.h"
#include "platform/Format.h"
#include "platform/PathUtil.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using Collect = ConstructTypeCollect;

namespace {

TypeField<Collect> Figure(const QString& label, const QString& unit, double Collect::*member, FieldRange range)
{
    TypeField<Collect> field;
    field.spec = {label, range};
    field.unit = unit;
    field.number = member;
    return field;
}

// The entry of combo that begins with text (letter case ignored), or 0.
int StartingWith(const QComboBox* combo, const QString& text)
{
    const int found = text.isEmpty() ? -1 : combo->findText(text, Qt::MatchStartsWith);
    return found >= 0 ? found : 0;
}

} // namespace

std::vector<TypeField<Collect>> CDialogChildCollectorInput::Fields()
{
    return {
        Figure(u"轮廓面积"_s, u"㎡"_s, &Collect::AreaFigure, FieldRange::Above(0)),
        Figure(u"采光面积"_s, u"㎡"_s, &Collect::DayLightingArea, FieldRange::Above(0)),
        Figure(u"A1"_s, QString(), &Collect::A1, FieldRange::AtLeast(0)),
        Figure(u"A2"_s, QString(), &Collect::A2, FieldRange::AtLeast(0)),
        Figure(u"μ0"_s, QString(), &Collect::C0, FieldRange::Closed(0, 1)),
        Figure(u"宽度"_s, u"mm"_s, &Collect::dWidth, FieldRange::Above(0)),
        Figure(u"长度"_s, u"mm"_s, &Collect::dHeight, FieldRange::Above(0)),
        Figure(u"造价"_s, u"元/个"_s, &Collect::Cost, FieldRange::AtLeast(0)),
    };
}

QString CDialogChildCollectorInput::PictureOf(const QString& kind)
{
    return kind.contains(u"平板"_s) ? u"\\images\\集热器_平板.bmp"_s : u"\\images\\集热器_真空管.bmp"_s;
}

CDialogChildCollectorInput::CDialogChildCollectorInput(const Collect& type, QWidget* parent)
    : CSettingsDialog(u"集热器类型设置"_s, parent)
    , m_numbers(type)
    , m_form(Fields())
{
    GetSolarApplication()->GetAdoCity()->GetAllTypeCollector(m_catalogue);
    m_hasCollectors = !GetSolarApplication()->GetSolarSystem()->FindContructCollect().empty();

    m_kindCombo = new QComboBox(this);
    m_makerCombo = new QComboBox(this);
    for (QComboBox* combo : {m_kindCombo, m_makerCombo}) {
        combo->setMinimumContentsLength(18);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    }
    m_picture = MakePictureFrame();
    QWidget* form = m_form.Build(this, {{u"类型"_s, m_kindCombo}, {u"制造商"_s, m_makerCombo}});
    LayOutWithPicture(form, m_picture, QList<QWidget*>{m_kindCombo, m_makerCombo} << m_form.TypedEdits());

    {
        const QSignalBlocker quiet(m_kindCombo);
        for (const Collect& entry : m_catalogue) {
            if (m_kindCombo->findText(entry.Type, Qt::MatchStartsWith) < 0)
                m_kindCombo->addItem(entry.Type);
        }
        m_kindCombo->setCurrentIndex(m_hasCollectors ? StartingWith(m_kindCombo, type.Type) : 0);
    }
    _OnKindChanged();
    // The figures are the edited type's own, not the catalogue's.
    m_form.Show(type);
    connect(m_kindCombo, &QComboBox::currentIndexChanged, this, [this] { _OnKindChanged(); });
    connect(m_makerCombo, &QComboBox::currentIndexChanged, this, [this] { _OnMakerChanged(); });
}

void CDialogChildCollectorInput::_OnKindChanged()
{
    const QString kind = m_kindCombo->currentText();
    {
        const QSignalBlocker quiet(m_makerCombo);
        m_makerCombo->clear();
        for (const Collect& entry : m_catalogue) {
            if (entry.Type == kind)
                m_makerCombo->addItem(entry.Manufacturer);
        }
        m_makerCombo->setCurrentIndex(m_hasCollectors ? StartingWith(m_makerCombo, m_numbers.Manufacturer) : 0);
    }
    _OnMakerChanged();
    _ShowPicture();
}

void CDialogChildCollectorInput::_OnMakerChanged()
{
    const QString kind = m_kindCombo->currentText();
    const QString maker = m_makerCombo->currentText();
    for (const Collect& entry : m_catalogue) {
        if (entry.Type == kind && entry.Manufacturer == maker) {
            m_form.Show(entry);
            return;
        }
    }
}

void CDialogChildCollectorInput::_ShowPicture()
{
    ShowPicture(m_picture, PictureOf(m_kindCombo->currentText()));
}

void CDialogChildCollectorInput::OnOK()
{
    Collect numbers = m_numbers;
    if (!m_form.Read(numbers))
        return;
    m_numbers = numbers;
    m_kind = m_kindCombo->currentText();
    m_maker = m_makerCombo->currentText();
    accept();
}

const std::array<FieldSpec, CDialogChildCollectorPositionSetting::FieldCount>&
CDialogChildCollectorPositionSetting::Fields()
{
    static const std::array<FieldSpec, FieldCount> fields{{
        {u"行"_s, FieldRange::Whole(0, 1000)},
        {u"列"_s, FieldRange::Whole(0, 1000)},
        {u"前后排间距"_s, FieldRange::AtLeast(0)},
        {u"并列间距"_s, FieldRange::AtLeast(0)},
        {u"中心坐标 X"_s, FieldRange::Any()},
        {u"中心坐标 Y"_s, FieldRange::Any()},
    }};
    return fields;
}

CDialogChildCollectorPositionSetting::CDialogChildCollectorPositionSetting(CSolarBuilding* building,
                                                                           CollectArrayInfo* array,
                                                                           QWidget* parent)
    : CSettingsDialog(u"集热器阵列设置"_s, parent)
    , m_building(building)
    , m_array(array)
{
    if (m_array) {
        m_rows = m_array->ArrayRow;
        m_columns = m_array->ArrayColumn;
        m_rowSpacing = m_array->ArrayFrontBack;
        m_sideSpacing = m_array->ArrayLeftRight;
        m_centerX = m_array->ArrayCenter.x;
        m_centerY = m_array->ArrayCenter.y;
    }
    const double shown[FieldCount] = {double(m_rows), double(m_columns), m_rowSpacing,
                                      m_sideSpacing,  m_centerX,         m_centerY};
    const QString units[FieldCount] = {QString(), QString(), u"mm"_s, u"mm"_s, u"mm"_s, u"mm"_s};

    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    QList<QWidget*> chain;
    for (int field = 0; field < FieldCount; ++field) {
        auto* edit = new QLineEdit(NumberToText(shown[field]), content);
        auto* label = new QLabel(Fields()[field].name + u'：', content);
        label->setBuddy(edit);
        grid->addWidget(label, field, 0);
        grid->addWidget(edit, field, 1);
        if (!units[field].isEmpty())
            grid->addWidget(new QLabel(units[field], content), field, 2);
        m_edits[field] = edit;
        chain << edit;
    }
    SPoint minimum, maximum;
    GetRoofExtents(m_building, minimum, maximum);
    grid->addWidget(new QLabel(u"注："_s, content), FieldCount, 0, Qt::AlignTop);
    m_minimumNote = new QLabel(Format("该屋顶的最小坐标为：(%g，%g)", minimum.x, minimum.y), content);
    m_maximumNote = new QLabel(Format("该屋顶的最大坐标为：(%g，%g)", maximum.x, maximum.y), content);
    auto* notes = new QVBoxLayout;
    notes->addWidget(m_minimumNote);
    notes->addWidget(m_maximumNote);
    grid->addLayout(notes, FieldCount, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    LayOutWithButtons(content);
    chain << GetOkButton() << GetCancelButton();
    SetTabChain(chain);
    m_edits[Rows]->setFocus();
}

void CDialogChildCollectorPositionSetting::OnOK()
{
    int rows = 0, columns = 0;
    double values[FieldCount] = {};
    if (!ReadCheckedField(m_edits[Rows], Fields()[Rows], rows)
        || !ReadCheckedField(m_edits[Columns], Fields()[Columns], columns))
        return;
    for (int field = RowSpacing; field < FieldCount; ++field) {
        if (!ReadCheckedField(m_edits[field], Fields()[field], values[field]))
            return;
    }
    m_rows = rows;
    m_columns = columns;
    m_rowSpacing = values[RowSpacing];
    m_sideSpacing = values[SideSpacing];
    m_centerX = values[CenterX];
    m_centerY = values[CenterY];
    if (m_array) {
        GenerateCollectorGrid(m_building, m_rows, m_columns, m_centerX, m_centerY, m_rowSpacing, m_sideSpacing,
                              m_array->CollectSPoints, m_array->ArrayCenter);
        m_array->ArrayRow = m_rows;
        m_array->ArrayColumn = m_columns;
        m_array->ArrayFrontBack = m_rowSpacing;
        m_array->ArrayLeftRight = m_sideSpacing;
    }
    accept();
}
