#pragma once

#include "design/SolarSchemeRecords.h"
#include "model/ConstructType.h"
#include "widgets/FieldCheck.h"
#include "wizard/DialogSchemeIIPipePage.h"

#include <QWidget>

#include <list>

class QComboBox;
class QLabel;
class QLineEdit;

// One loop's sub-page of the pump page: a pump of the catalogue with its
// figures, and as a reference the loop's design flow and the head its
// pipe needs (Hazen-Williams friction times a safety factor plus the
// building height). SaveToScheme stores the pump in the scheme control.
class CDialogSchemeIIPumpPage : public QWidget
{
    Q_OBJECT
public:
    CDialogSchemeIIPumpPage(PipeLoop loop, QWidget* parent = nullptr);

    // The pump's figures, in their order on the page.
    enum Figure { FlowParam, RatedFlow, RatedPower, Head, PressureDrop, Cost, FigureCount };
    static const FieldSpec& FigureField(Figure figure);

    PipeLoop GetLoop() const { return m_loop; }
    // The safety factor on the pipe's friction head.
    double GetHeadFactor() const { return m_loop == PipeLoop::Supply ? 1.3 : 1.03; }

    // The loop's stored pump, its model chosen, and the reference from the
    // stored design.
    void LoadFromScheme();
    // The figures of the chosen model and the reference.
    void SelectPumpModel();
    void LoadDesignFlow();
    void CalcPumpHead();
    // False, after the field's message with the focus on it, when a figure
    // is no valid value; nothing is stored then.
    bool CheckFigures();
    // The pump with the figures shown into the scheme control; the figures
    // have been checked.
    void SaveToScheme();

    double GetDesignFlow() const { return m_dDesignFlow; }       // L/s
    double GetReferenceHead() const { return m_dReferenceHead; } // m
    const ConstructTypeWaterPump& GetChosenPump() const { return m_chosen; }

    QComboBox* GetModelCombo() const { return m_comboModel; }
    QLineEdit* GetDesignFlowEdit() const { return m_editFlow; }
    QLineEdit* GetReferenceHeadEdit() const { return m_editHead; }
    QLineEdit* GetFigureEdit(Figure figure) const { return m_figures[figure]; }

private:
    void _ShowMembers();
    // The figures of a pump into the members.
    void _TakeFigures(const ConstructTypeWaterPump& pump);

    PipeLoop m_loop;
    QComboBox* m_comboModel = nullptr;
    QLineEdit* m_editFlow = nullptr;
    QLineEdit* m_editHead = nullptr;
    QLineEdit* m_figures[FigureCount] = {};
    QLabel* m_picture = nullptr;

    std::list<ConstructTypeWaterPump> m_catalogue;
    ConstructTypeWaterPump m_chosen;
    PersonDesignPipeDiameter m_record;
    ConstructTypeWaterPipe m_pipe;
    double m_dDesignFlow = 0.0;    // L/s
    double m_dReferenceHead = 0.0; // m
    double m_values[FigureCount] = {};
};

// The collector loop's pump (tab "集热循环管路").
class CDialogSchemeIIPumpPageJiRe : public CDialogSchemeIIPumpPage
{
    Q_OBJECT
public:
    explicit CDialogSchemeIIPumpPageJiRe(QWidget* parent = nullptr)
        : CDialogSchemeIIPumpPage(PipeLoop::Collector, parent)
    {
    }
};

// The supply loop's pump (tab "供热循环管路").
class CDialogSchemeIIPumpPageGongRe : public CDialogSchemeIIPumpPage
{
    Q_OBJECT
public:
    explicit CDialogSchemeIIPumpPageGongRe(QWidget* parent = nullptr)
        : CDialogSchemeIIPumpPage(PipeLoop::Supply, parent)
    {
    }
};
