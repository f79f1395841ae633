#include "design/SolarSystemControl.h"

using namespace Qt::StringLiterals;

QString CSolarSystemControl::SystemName1()
{
    return u"温差循环+直接换热+非承压水箱+直接辅助加热系统"_s;
}

QString CSolarSystemControl::SystemName2()
{
    return u"定温放水+温差循环+直接换热+非承压水箱+直接辅助加热系统"_s;
}

CSolarSystemControl::CSolarSystemControl()
{
    SetType(TypeSystem1);
}

CSolarSystemControl::CSolarSystemControl(const CSolarSystemControl& other)
{
    SetType(other.ControlType);
    SetParam(other.GetParam());
}

CSolarSystemControl& CSolarSystemControl::operator=(const CSolarSystemControl& other)
{
    if (this != &other) {
        SetType(other.ControlType);
        SetParam(other.GetParam());
    }
    return *this;
}

CSolarSystemControl::~CSolarSystemControl() = default;

void CSolarSystemControl::SetType(Type type)
{
    if (type == ControlType)
        return;
    Param.reset();
    ControlType = type;
    if (type == TypeSystem1)
        Param = std::make_unique<SystemParam1>();
    else if (type == TypeSystem2)
        Param = std::make_unique<SystemParam2>();
}

void CSolarSystemControl::SetSystem(const QString& name)
{
    if (name == SystemName1())
        SetType(TypeSystem1);
    else if (name == SystemName2())
        SetType(TypeSystem2);
    else
        SetType(TypeNone);
    if (Param)
        Param->strName = name;
}

void CSolarSystemControl::SetParam(const SystemParam* param)
{
    if (param == nullptr || !Param || param == Param.get())
        return;
    if (ControlType == TypeSystem1) {
        if (const auto* source = dynamic_cast<const SystemParam1*>(param)) {
            *static_cast<SystemParam1*>(Param.get()) = *source;
            return;
        }
    } else if (ControlType == TypeSystem2) {
        if (const auto* source = dynamic_cast<const SystemParam2*>(param)) {
            *static_cast<SystemParam2*>(Param.get()) = *source;
            return;
        }
    }
    Param->strName = param->strName;
}

CSolarSystemControl::SystemParam1* CSolarSystemControl::GetParam1()
{
    return ControlType == TypeSystem1 ? static_cast<SystemParam1*>(Param.get()) : nullptr;
}

const CSolarSystemControl::SystemParam1* CSolarSystemControl::GetParam1() const
{
    return ControlType == TypeSystem1 ? static_cast<const SystemParam1*>(Param.get()) : nullptr;
}

CSolarSystemControl::SystemParam2* CSolarSystemControl::GetParam2()
{
    return ControlType == TypeSystem2 ? static_cast<SystemParam2*>(Param.get()) : nullptr;
}

const CSolarSystemControl::SystemParam2* CSolarSystemControl::GetParam2() const
{
    return ControlType == TypeSystem2 ? static_cast<const SystemParam2*>(Param.get()) : nullptr;
}
