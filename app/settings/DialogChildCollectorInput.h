#pragma once

#include "model/ConstructType.h"
#include "model/Geometry.h"
#include "settings/CollectorArrays.h"
#include "settings/SettingsDialog.h"
#include "settings/TypeFieldForm.h"

#include <list>

class CSolarBuilding;
class QComboBox;
class QLabel;
class QLineEdit;

// The collector type of one array: a kind and a maker of the design
// database's collector catalogue, and the eight figures of the type.
// The dialog changes nothing itself; after OK its opener takes the chosen
// kind, maker and figures (UpdateArrayCollectorType).
class CDialogChildCollectorInput : public CSettingsDialog
{
    Q_OBJECT

public:
    explicit CDialogChildCollectorInput(const ConstructTypeCollect& type, QWidget* parent = nullptr);

    // Gross and aperture area, A1, A2, μ0, width, length and cost.
    static std::vector<TypeField<ConstructTypeCollect>> Fields();
    // The picture of a collector kind, relative to the program folder.
    static QString PictureOf(const QString& kind);

    QString GetChosenKind() const { return m_kind; }
    QString GetChosenMaker() const { return m_maker; }
    // The edited type with the figures of the fields (after OK).
    const ConstructTypeCollect& GetNumbers() const { return m_numbers; }
    const std::list<ConstructTypeCollect>& GetCatalogue() const { return m_catalogue; }

    QComboBox* GetKindCombo() const { return m_kindCombo; }
    QComboBox* GetMakerCombo() const { return m_makerCombo; }
    QLabel* GetPicture() const { return m_picture; }
    const CTypeFieldForm<ConstructTypeCollect>& GetForm() const { return m_form; }

protected:
    void OnOK() override;

private:
    void _OnKindChanged();
    void _OnMakerChanged();
    void _ShowPicture();

    ConstructTypeCollect m_numbers;
    std::list<ConstructTypeCollect> m_catalogue;
    bool m_hasCollectors = false;
    QString m_kind;
    QString m_maker;
    CTypeFieldForm<ConstructTypeCollect> m_form;
    QComboBox* m_kindCombo = nullptr;
    QComboBox* m_makerCombo = nullptr;
    QLabel* m_picture = nullptr;
};

// Rows, columns, spacings and centre of one array, whose collector points
// it lays out on the roof of the design building.
class CDialogChildCollectorPositionSetting : public CSettingsDialog
{
    Q_OBJECT

public:
    // array: the record to change, or null for a new array, whose values
    // the opener takes from the dialog.
    CDialogChildCollectorPositionSetting(CSolarBuilding* building, CollectArrayInfo* array,
                                         QWidget* parent = nullptr);

    enum Field : int { Rows, Columns, RowSpacing, SideSpacing, CenterX, CenterY, FieldCount };
    static const std::array<FieldSpec, FieldCount>& Fields();

    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }
    double GetRowSpacing() const { return m_rowSpacing; }
    double GetSideSpacing() const { return m_sideSpacing; }
    double GetCenterX() const { return m_centerX; }
    double GetCenterY() const { return m_centerY; }

    QLineEdit* GetEdit(Field field) const { return m_edits[field]; }
    QLabel* GetMinimumNote() const { return m_minimumNote; }
    QLabel* GetMaximumNote() const { return m_maximumNote; }

protected:
    void OnOK() override;

private:
    CSolarBuilding* m_building;
    CollectArrayInfo* m_array;
    int m_rows = 0;
    int m_columns = 0;
    double m_rowSpacing = 0.0;
    double m_sideSpacing = 0.0;
    double m_centerX = 0.0;
    double m_centerY = 0.0;
    std::array<QLineEdit*, FieldCount> m_edits{};
    QLabel* m_minimumNote = nullptr;
    QLabel* m_maximumNote = nullptr;
};
