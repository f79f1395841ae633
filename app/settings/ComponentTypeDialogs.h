#pragma once

#include "model/ConstructType.h"
#include "settings/SettingsDialog.h"
#include "settings/TypeFieldForm.h"

#include <QComboBox>

#include <list>
#include <vector>

class CSolarConstructWaterPipe;
class CSolarConstructWaterPump;
class CSolarConstructWaterTank;
class QLabel;

// The catalogue type dialogs of the pipe, pump and tank components. The
// user picks a type of the design database's catalogue by name (or keeps
// the component's own) and may change its values; on OK the component
// points at the equal entry of the system's type table, which is added
// when there is none.
class CComponentTypeDialog : public CSettingsDialog
{
    Q_OBJECT

public:
    QComboBox* GetCombo() const { return m_combo; }
    QLabel* GetPicture() const { return m_picture; }
    // Number of catalogue entries (the combo may hold the component's own
    // type name after them).
    virtual int GetCatalogueCount() const = 0;

protected:
    CComponentTypeDialog(const QString& title, QWidget* parent);

    // Lays the dialog out: the form on the left, the picture (a file of the
    // program folder) on the right.
    void LayOut(QWidget* form, const QString& picture, const QList<QWidget*>& tabChain);
    // The fields of catalogue entry index, or of the component's own type
    // for the entry after the catalogue.
    virtual void OnTypeSelected(int index) = 0;

    QComboBox* m_combo = nullptr;
    QLabel* m_picture = nullptr;
};

// What the three dialogs share, for type T of component C.
template <class T, class C>
class CComponentTypeDialogT : public CComponentTypeDialog
{
public:
    int GetCatalogueCount() const override { return int(m_catalogue.size()); }
    C* GetComponent() const { return m_component; }
    const CTypeFieldForm<T>& GetForm() const { return m_form; }
    const std::vector<T>& GetCatalogue() const { return m_catalogue; }

protected:
    CComponentTypeDialogT(const QString& title, C* component, std::vector<TypeField<T>> fields,
                          QString T::*name, QWidget* parent);

    // Reads the catalogue, fills the combo and the fields.
    void Open(const std::list<T>& catalogue, const QString& comboLabel, const QString& picture);
    void OnTypeSelected(int index) override;
    // The type the fields describe, named by the combo; false after the
    // message of a refused field.
    bool BuildType(T& type) const;
    // Points the component at the system's entry equal to type (added when
    // there is none), marks the results out of date and closes with OK.
    void WriteType(const T& type);

    C* m_component;
    T m_current;
    std::vector<T> m_catalogue;
    CTypeFieldForm<T> m_form;
    QString T::*m_name;
};

extern template class CComponentTypeDialogT<ConstructTypeWaterPipe, CSolarConstructWaterPipe>;
extern template class CComponentTypeDialogT<ConstructTypeWaterPump, CSolarConstructWaterPump>;
extern template class CComponentTypeDialogT<ConstructTypeWaterTank, CSolarConstructWaterTank>;

class CDialogWaterPipeSetting : public CComponentTypeDialogT<ConstructTypeWaterPipe, CSolarConstructWaterPipe>
{
    Q_OBJECT

public:
    explicit CDialogWaterPipeSetting(CSolarConstructWaterPipe* pipe, QWidget* parent = nullptr);
    static std::vector<TypeField<ConstructTypeWaterPipe>> Fields();

protected:
    void OnOK() override;
};

class CDialogWaterPumpSetting : public CComponentTypeDialogT<ConstructTypeWaterPump, CSolarConstructWaterPump>
{
    Q_OBJECT

public:
    explicit CDialogWaterPumpSetting(CSolarConstructWaterPump* pump, QWidget* parent = nullptr);
    static std::vector<TypeField<ConstructTypeWaterPump>> Fields();

protected:
    void OnOK() override;
};

class CDialogWaterTankSetting : public CComponentTypeDialogT<ConstructTypeWaterTank, CSolarConstructWaterTank>
{
    Q_OBJECT

public:
    explicit CDialogWaterTankSetting(CSolarConstructWaterTank* tank, QWidget* parent = nullptr);
    static std::vector<TypeField<ConstructTypeWaterTank>> Fields();

protected:
    void OnOK() override;

private:
    // The outer diameter and volume of an edited inner diameter or height.
    void _Recompute();
};
