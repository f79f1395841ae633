#pragma once

#include "design/SolarSchemeRecords.h"
#include "settings/SettingsDialog.h"
#include "widgets/FieldCheck.h"

#include <list>

class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// "间距计算": the first collector's azimuth and tilt, the maintenance
// passage and side spacing, and the spacing between front and back rows:
// the largest over the ticked moments of the spacing at which the front
// row begins to shade the back row.
class CDialogCollectorParaCalSpace : public CSettingsDialog
{
    Q_OBJECT
public:
    // Height of a collector's upper edge above its foot and its length up
    // the slope, both mm.
    CDialogCollectorParaCalSpace(double heightMm, double lengthMm, QWidget* parent = nullptr);
    ~CDialogCollectorParaCalSpace() override;

    enum Column { ColumnTick, ColumnName, ColumnHour, ColumnAltitude, ColumnAzimuth, ColumnSpacing };

    static const FieldSpec& AzimuthField();
    static const FieldSpec& TiltField();
    static const FieldSpec& PassageField();
    static const FieldSpec& SideSpacingField();

    double GetHeight() const { return m_dHeight; } // mm
    const std::list<ShelterConsiderDay>& GetMoments() const { return m_days; }

    QTableView* GetGrid() const { return m_grid; }
    QStandardItemModel* GetModel() const { return m_model; }
    QLineEdit* GetAzimuthEdit() const { return m_editAzimuth; }
    QLineEdit* GetTiltEdit() const { return m_editTilt; }
    QLineEdit* GetPassageEdit() const { return m_editPassage; }
    QLineEdit* GetSideSpacingEdit() const { return m_editSide; }
    QLineEdit* GetFrontRearEdit() const { return m_editFrontRear; }
    QPushButton* GetAddButton() const { return m_add; }
    QPushButton* GetDeleteButton() const { return m_delete; }

    void OnAdd();
    void OnDelete();

protected:
    void OnOK() override;
    void reject() override;

private:
    void _AddRow(const ShelterConsiderDay& day);
    // The spacing cell of every row from the current height and azimuth.
    void _RecomputeRows();
    // The front-rear spacing from the ticked rows into its field.
    void _ShowFrontRear();
    void _OnAzimuthLeft();
    void _OnTiltLeft();
    void _OnSideSpacingLeft();
    // False, after the message, when the passage is wider than the side
    // spacing; the side spacing then takes the passage.
    bool _CheckSideSpacing();
    const ShelterConsiderDay* _Moment(int row) const;
    bool _IsTicked(int row) const;

    double m_dHeight;          // mm
    double m_dLength;          // mm
    double m_dTilt = 0.0;      // deg
    double m_dAzimuth = 0.0;   // rad, west positive
    double m_dSavedTilt = 0.0; // deg, the collector's before the dialog
    std::list<ShelterConsiderDay> m_days;
    bool m_bFilling = false;

    QTableView* m_grid = nullptr;
    QStandardItemModel* m_model = nullptr;
    QLineEdit* m_editAzimuth = nullptr;
    QLineEdit* m_editTilt = nullptr;
    QLineEdit* m_editPassage = nullptr;
    QLineEdit* m_editSide = nullptr;
    QLineEdit* m_editFrontRear = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
};
