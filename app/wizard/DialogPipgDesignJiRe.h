#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// "集热循环流量计算参考": the collector loop's circulation flow from the
// collector area and the flow per m2 of collector. Writes nothing.
class CDialogPipgDesignJiRe : public QDialog
{
    Q_OBJECT
public:
    explicit CDialogPipgDesignJiRe(QWidget* parent = nullptr);

    int DoModal();

    double GetArea() const { return m_dArea; }        // m2
    double GetFlowPerArea() const { return m_dFlow; } // kg/(m2 s)
    double GetLoopFlow() const { return m_dLoopFlow; } // L/s

    QLineEdit* GetAreaEdit() const { return m_editArea; }
    QLineEdit* GetFlowPerAreaEdit() const { return m_editFlow; }
    QLineEdit* GetLoopFlowEdit() const { return m_editLoopFlow; }
    QPushButton* GetExitButton() const { return m_exit; }

private:
    void _OnFlowChanged();

    double m_dArea = 0.0;
    double m_dFlow = 0.0;
    double m_dLoopFlow = 0.0;
    QLineEdit* m_editArea = nullptr;
    QLineEdit* m_editFlow = nullptr;
    QLineEdit* m_editLoopFlow = nullptr;
    QPushButton* m_exit = nullptr;
};
