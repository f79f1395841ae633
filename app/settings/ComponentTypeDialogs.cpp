#include "settings/ComponentTypeDialogs.h"

#include "database/SolarDataAdoCity.h"
#include "model/SolarApplication.h"
#include "model/SolarConstructWaterPipe.h"
#include "model/SolarConstructWaterPump.h"
#include "model/SolarConstructWaterTank.h"
#include "platform/MessageHook.h"
#include "platform/PathUtil.h"
#include "settings/CatalogueType.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace {

using Pipe = ConstructTypeWaterPipe;
using Pump = ConstructTypeWaterPump;
using Tank = ConstructTypeWaterTank;

template <class T>
TypeField<T> Text(const QString& label, QString T::*member, bool hidden = false)
{
    TypeField<T> field;
    field.spec.name = label;
    field.text = member;
    field.hidden = hidden;
    return field;
}

template <class T>
TypeField<T> Number(const QString& label, const QString& unit, double T::*member, FieldRange range,
                    typename TypeField<T>::Shown shown = TypeField<T>::Shown::Shortest, bool readOnly = false)
{
    TypeField<T> field;
    field.spec = {label, range};
    field.unit = unit;
    field.number = member;
    field.shown = shown;
    field.readOnly = readOnly;
    return field;
}

// The system's table of a kind.
ContructTypeTable<Pipe>* SystemTable(const Pipe&)
{
    return GetSolarApplication()->GetSolarSystem()->GetWaterPipeTypes();
}

ContructTypeTable<Pump>* SystemTable(const Pump&)
{
    return GetSolarApplication()->GetSolarSystem()->GetWaterPumpTypes();
}

ContructTypeTable<Tank>* SystemTable(const Tank&)
{
    return GetSolarApplication()->GetSolarSystem()->GetWaterTankTypes();
}

} // namespace

CComponentTypeDialog::CComponentTypeDialog(const QString& title, QWidget* parent)
    : CSettingsDialog(title, parent)
{
    m_combo = new QComboBox(this);
    m_combo->setMinimumContentsLength(24);
    m_combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_picture = MakePictureFrame();
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            OnTypeSelected(index);
    });
}

void CComponentTypeDialog::LayOut(QWidget* form, const QString& picture, const QList<QWidget*>& tabChain)
{
    ShowPicture(m_picture, picture);
    LayOutWithPicture(form, m_picture, QList<QWidget*>{m_combo} << tabChain);
}

template <class T, class C>
CComponentTypeDialogT<T, C>::CComponentTypeDialogT(const QString& title, C* component,
                                                   std::vector<TypeField<T>> fields, QString T::*name,
                                                   QWidget* parent)
    : CComponentTypeDialog(title, parent)
    , m_component(component)
    , m_form(std::move(fields))
    , m_name(name)
{
    if (m_component && m_component->GetContructType())
        m_current = *m_component->GetContructType();
}

template <class T, class C>
void CComponentTypeDialogT<T, C>::Open(const std::list<T>& catalogue, const QString& comboLabel,
                                       const QString& picture)
{
    m_catalogue.assign(catalogue.begin(), catalogue.end());
    QWidget* form = m_form.Build(this, {{comboLabel, m_combo}});
    {
        const QSignalBlocker quiet(m_combo);
        for (const T& entry : m_catalogue)
            m_combo->addItem(entry.*m_name);
        m_form.Show(m_current);
        // The component's own type name, found as a whole (letter case
        // ignored) or appended.
        int own = m_combo->findText(m_current.*m_name, Qt::MatchFixedString);
        if (own < 0) {
            m_combo->addItem(m_current.*m_name);
            own = m_combo->count() - 1;
        }
        m_combo->setCurrentIndex(own);
    }
    LayOut(form, picture, m_form.TypedEdits());
}

template <class T, class C>
void CComponentTypeDialogT<T, C>::OnTypeSelected(int index)
{
    if (index >= 0 && index < int(m_catalogue.size()))
        m_form.Show(m_catalogue[index]);
    else
        m_form.Show(m_current);
}

template <class T, class C>
bool CComponentTypeDialogT<T, C>::BuildType(T& type) const
{
    // Members the dialog does not show keep the defaults of the kind.
    T built;
    if (!m_form.Read(built))
        return false;
    built.*m_name = m_combo->currentText();
    type = built;
    return true;
}

template <class T, class C>
void CComponentTypeDialogT<T, C>::WriteType(const T& type)
{
    if (m_component)
        m_component->SetContructType(FindOrAddCatalogueType(*SystemTable(type), type));
    MarkSimulationDirty();
    accept();
}

template class CComponentTypeDialogT<Pipe, CSolarConstructWaterPipe>;
template class CComponentTypeDialogT<Pump, CSolarConstructWaterPump>;
template class CComponentTypeDialogT<Tank, CSolarConstructWaterTank>;

// ---- Pipe -------------------------------------------------------------------

std::vector<TypeField<Pipe>> CDialogWaterPipeSetting::Fields()
{
    const QString conductivity = u"W/(m*℃)"_s;
    return {
        Text<Pipe>(u"管路材料"_s, &Pipe::StrPipeMaterial),
        // Metals conduct far more than 1 W/(m K): steel 45, copper 380.
        Number<Pipe>(u"导热系数"_s, conductivity, &Pipe::PipeConductingFactor, FieldRange::Closed(0, 1000)),
        Number<Pipe>(u"表面散热系数"_s, u"W/(㎡*℃)"_s, &Pipe::RadiatingFactor, FieldRange::Closed(0, 99999999)),
        Text<Pipe>(u"保温材料名称"_s, &Pipe::WarmMaterial),
        Number<Pipe>(u"保温材料厚度"_s, u"mm"_s, &Pipe::Thickness, FieldRange::Closed(0, 999999999)),
        Number<Pipe>(u"内径"_s, u"mm"_s, &Pipe::PipeInsideDiameter, FieldRange::AboveTo(0, 999999999)),
        Number<Pipe>(u"外径"_s, u"mm"_s, &Pipe::PipeOutsideDiameter, FieldRange::Closed(0, 999999999)),
        Number<Pipe>(u"造价"_s, u"元/m"_s, &Pipe::Cost, FieldRange::Closed(0, 9999999)),
        Number<Pipe>(u"保温材料导热系数"_s, conductivity, &Pipe::HeatConductingFactor, FieldRange::Closed(0, 1)),
    };
}

CDialogWaterPipeSetting::CDialogWaterPipeSetting(CSolarConstructWaterPipe* pipe, QWidget* parent)
    : CComponentTypeDialogT(u"水管设置"_s, pipe, Fields(), &Pipe::ModalNum, parent)
{
    std::list<Pipe> catalogue;
    GetSolarApplication()->GetAdoCity()->GetAllTypeWaterPipe(catalogue);
    Open(catalogue, u"型号"_s, u"\\images\\Construct_Pipe.bmp"_s);
}

void CDialogWaterPipeSetting::OnOK()
{
    Pipe type;
    if (!BuildType(type))
        return;
    if (!(type.PipeOutsideDiameter > type.PipeInsideDiameter)) {
        ShowMessage(u"所设管路外径必须大于内径"_s, MessageButtons::Ok, MessageIcon::Warning);
        QLineEdit* outer = m_form.EditOf(&Pipe::PipeOutsideDiameter);
        outer->setFocus(Qt::OtherFocusReason);
        outer->selectAll();
        return;
    }
    WriteType(type);
}

// ---- Pump -------------------------------------------------------------------

std::vector<TypeField<Pump>> CDialogWaterPumpSetting::Fields()
{
    return {
        Number<Pump>(u"流量参数"_s, QString(), &Pump::FlowParam, FieldRange::Closed(0, 1)),
        Number<Pump>(u"额定流量"_s, u"L/min"_s, &Pump::FlowRate, FieldRange::Closed(0, 9999999)),
        Number<Pump>(u"额定功率"_s, u"W"_s, &Pump::RatingPower, FieldRange::Closed(0, 99999999)),
        Number<Pump>(u"扬程"_s, QString(), &Pump::PumpLift, FieldRange::Closed(0, 9999999)),
        Number<Pump>(u"压力降"_s, u"m"_s, &Pump::PressureDown, FieldRange::Closed(-9999999, 9999999)),
        Number<Pump>(u"造价"_s, u"元"_s, &Pump::Cost, FieldRange::Closed(0, 99999999)),
    };
}

CDialogWaterPumpSetting::CDialogWaterPumpSetting(CSolarConstructWaterPump* pump, QWidget* parent)
    : CComponentTypeDialogT(u"集热循环泵设置"_s, pump, Fields(), &Pump::ModalNum, parent)
{
    std::list<Pump> catalogue;
    GetSolarApplication()->GetAdoCity()->GetAllTypeWaterPump(catalogue);
    Open(catalogue, u"型号"_s, u"\\images\\Construct_Pump.bmp"_s);
}

void CDialogWaterPumpSetting::OnOK()
{
    Pump type;
    if (BuildType(type))
        WriteType(type);
}

// ---- Tank -------------------------------------------------------------------

std::vector<TypeField<Tank>> CDialogWaterTankSetting::Fields()
{
    const QString conductivity = u"W/(m*℃)"_s;
    using Shown = TypeField<Tank>::Shown;
    return {
        Text<Tank>(u"水箱材料"_s, &Tank::TankMaterial),
        Number<Tank>(u"导热系数"_s, conductivity, &Tank::TankConductingFactor, FieldRange::AtLeast(0)),
        Text<Tank>(u"保温层材料名称"_s, &Tank::WarmMaterial),
        Number<Tank>(u"保温层材料导热系数"_s, conductivity, &Tank::HeatConductingFactor, FieldRange::AtLeast(0)),
        Number<Tank>(u"保温层材料散热系数"_s, u"W/(㎡*℃)"_s, &Tank::RadiatingFactor, FieldRange::AtLeast(0)),
        Number<Tank>(u"保温层材料厚度"_s, u"mm"_s, &Tank::Thickness, FieldRange::Closed(0, 999999999)),
        Number<Tank>(u"内径"_s, u"mm"_s, &Tank::InsideDiameter, FieldRange::Above(0), Shown::WholeCut),
        Number<Tank>(u"外径"_s, u"mm"_s, &Tank::OutsideDiameter, FieldRange::Above(0), Shown::WholeCut),
        Number<Tank>(u"高度"_s, u"mm"_s, &Tank::dHeight, FieldRange::Above(0)),
        Number<Tank>(u"容积"_s, u"L"_s, &Tank::Capacity, FieldRange::AtLeast(0), Shown::Whole, true),
        Number<Tank>(u"造价"_s, u"元/个"_s, &Tank::Cost, FieldRange::Closed(0, 99999999999.0)),
        Text<Tank>(u"形状"_s, &Tank::Shape, true),
    };
}

CDialogWaterTankSetting::CDialogWaterTankSetting(CSolarConstructWaterTank* tank, QWidget* parent)
    : CComponentTypeDialogT(u"水箱设置"_s, tank, Fields(), &Tank::Name, parent)
{
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    std::list<Tank> catalogue;
    GetSolarApplication()->GetAdoCity()->GetAllTypeWaterTank(catalogue);
    Open(catalogue, u"名称"_s, u"\\images\\水箱.bmp"_s);
    for (double Tank::*member : {&Tank::InsideDiameter, &Tank::dHeight})
        connect(m_form.EditOf(member), &QLineEdit::textEdited, this, [this] { _Recompute(); });
}

void CDialogWaterTankSetting::_Recompute()
{
    // Only what the user has typed as numbers so far takes part.
    const std::optional<double> inner = ReadFieldNumber(m_form.EditOf(&Tank::InsideDiameter)->text());
    const std::optional<double> height = ReadFieldNumber(m_form.EditOf(&Tank::dHeight)->text());
    const std::optional<double> thickness = ReadFieldNumber(m_form.EditOf(&Tank::Thickness)->text());
    if (inner && thickness) {
        // Inner diameter and the insulation thickness once.
        m_form.EditOf(&Tank::OutsideDiameter)->setText(Format("%.0f", *inner + *thickness));
    }
    if (inner && height)
        m_form.EditOf(&Tank::Capacity)->setText(Format("%.0f", CalcTankVolumeFromSize(*inner, *height)));
}

void CDialogWaterTankSetting::OnOK()
{
    Tank type;
    if (!BuildType(type))
        return;
    // The tank takes its type's name as its own.
    if (m_component)
        m_component->SetContructName(m_combo->currentText());
    WriteType(type);
}
