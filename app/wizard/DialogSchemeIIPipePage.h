#pragma once

#include "database/WarmType.h"
#include "design/DesignTables.h"
#include "design/SolarSchemeRecords.h"
#include "model/ConstructType.h"
#include "widgets/FieldCheck.h"

#include <QWidget>

#include <list>

class QComboBox;
class QLabel;
class QLineEdit;

// The two pipe loops of the wizard.
enum class PipeLoop { Collector, Supply };

// A loop's pipe type and its size record as the scheme control holds them.
ConstructTypeWaterPipe StoredPipeType(PipeLoop loop);
PersonDesignPipeDiameter StoredPipeRecord(PipeLoop loop);

// One loop's sub-page of the pipe page: a pipe model of the catalogue, its
// insulation, the nominal size best for the reference flow with the speed
// in it, and the loop's design length. SaveToScheme writes the loop's pipe
// type and size record into the scheme control.
class CDialogSchemeIIPipePage : public QWidget
{
    Q_OBJECT
public:
    CDialogSchemeIIPipePage(PipeLoop loop, QWidget* parent = nullptr);

    static const FieldSpec& FlowField();
    static const FieldSpec& LengthField();

    PipeLoop GetLoop() const { return m_loop; }

    // The loop's stored choice into the controls; a length or a flow the
    // loop has not been given is proposed as UpdateFromScheme does.
    void LoadFromScheme();
    // Length, flow, size and insulation proposed from the scheme.
    void UpdateFromScheme();
    // The loop into the scheme control. The page has checked flow and
    // length.
    void SaveToScheme();
    // The supply loop's flow from the user groups again, with its size.
    void RefreshReferenceFlow();

    // The nominal size whose speed window holds the reference flow.
    void SelectBestPipeDiameter();
    // The thickness of the insulation chosen, from the catalogue.
    void UpdateInsulationThickness();
    // The loop's length from the tank volume.
    void SetDefaultDesignLength();

    double GetDesignLength() const { return m_dLength; }     // m
    double GetReferenceFlow() const { return m_dFlow; }      // L/s
    double GetInsulationThickness() const { return m_dThickness; } // mm

    QComboBox* GetModelCombo() const { return m_comboModel; }
    QComboBox* GetDiameterCombo() const { return m_comboDiameter; }
    QComboBox* GetInsulationCombo() const { return m_comboInsulation; }
    QLineEdit* GetFlowEdit() const { return m_editFlow; }
    QLineEdit* GetSpeedEdit() const { return m_editSpeed; }
    QLineEdit* GetThicknessEdit() const { return m_editThickness; }
    QLineEdit* GetLengthEdit() const { return m_editLength; }

signals:
    // A design length may have changed.
    void DesignLengthChanged();

private:
    void _OnFlowEdited();
    void _OnLengthEdited();
    void _OnDiameterChanged();
    void _ShowMembers();
    // The speed of the reference flow in a row, as shown: cut to two
    // decimals in "%g".
    void _ShowSpeed(const PipeDiameterTable::Rel* row);
    const PipeDiameterTable::Rel* _Row(const QString& nominal) const;
    // The flow the scheme gives the loop (L/s).
    double _ProposedFlow() const;

    PipeLoop m_loop;
    QComboBox* m_comboModel = nullptr;
    QComboBox* m_comboDiameter = nullptr;
    QComboBox* m_comboInsulation = nullptr;
    QLineEdit* m_editFlow = nullptr;
    QLineEdit* m_editSpeed = nullptr;
    QLineEdit* m_editThickness = nullptr;
    QLineEdit* m_editLength = nullptr;
    QLabel* m_picture = nullptr;

    double m_dFlow = 0.0;      // L/s
    double m_dThickness = 0.0; // mm
    double m_dLength = 0.0;    // m
    std::list<ConstructTypeWaterPipe> m_catalogue;
    PipeDiameterTable m_table;
    std::list<WarmType> m_materials;
    PersonDesignPipeDiameter m_record;
    ConstructTypeWaterPipe m_type;
};

// The collector loop's pipes (tab "集热循环管路").
class CDialogSchemeIIPipePageJiRe : public CDialogSchemeIIPipePage
{
    Q_OBJECT
public:
    explicit CDialogSchemeIIPipePageJiRe(QWidget* parent = nullptr)
        : CDialogSchemeIIPipePage(PipeLoop::Collector, parent)
    {
    }
};

// The hot-water supply loop's pipes (tab "供热循环管路").
class CDialogSchemeIIPipePageGongRe : public CDialogSchemeIIPipePage
{
    Q_OBJECT
public:
    explicit CDialogSchemeIIPipePageGongRe(QWidget* parent = nullptr)
        : CDialogSchemeIIPipePage(PipeLoop::Supply, parent)
    {
    }
};
