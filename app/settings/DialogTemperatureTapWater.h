#pragma once

#include "settings/SettingsDialog.h"
#include "widgets/FieldCheck.h"

class CCheckedCellDelegate;
class QStandardItemModel;
class QTableView;

// One of the project's three monthly climate series in a table of twelve
// months: mode 0 the tap water temperature, 1 the atmospheric
// transparency, 2 the ambient air temperature.
class CDialogTemperatureTapWater : public CSettingsDialog
{
    Q_OBJECT

public:
    enum Mode : int { ModeTapWater = 0, ModeTransparency = 1, ModeEnvironment = 2 };

    explicit CDialogTemperatureTapWater(int mode, QWidget* parent = nullptr);

    int GetMode() const { return m_mode; }
    QTableView* GetGrid() const { return m_grid; }

    // The field of a mode: name and range of its monthly values.
    static FieldSpec FieldOf(int mode);
    // A value as the mode shows it ("%g", transparency "%.2f").
    static QString FormatValue(int mode, double value);
    // The caption of the dialog in a mode.
    static QString CaptionOf(int mode);

protected:
    void OnOK() override;

private:
    double _Get(int month) const;
    void _Set(int month, double value);

    int m_mode;
    QTableView* m_grid = nullptr;
    QStandardItemModel* m_model = nullptr;
    CCheckedCellDelegate* m_delegate = nullptr;
};
