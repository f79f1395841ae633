#pragma once

#include "analysis/ResultChart.h"
#include "settings/SettingsDialog.h"
#include "widgets/FieldCheck.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

// The fields of the placement tool, with their limits: longitude,
// latitude, tilt, orientation (degrees; orientation positive towards west).
extern const FieldSpec kPlacementFields[4];

// "斜面集热分析工具": the solar radiation on a collector surface for a site
// (a city of the design database, or coordinates typed in) and a surface
// (tilt and orientation): month by month ("计算"), or for the year over a
// range of orientations ("比较朝向") or tilts ("比较倾角"), the best one
// labelled with its value. The steps of the comparisons are set from the
// buttons' drop-down menus. It writes nothing into the project and leaves
// the shared sun calculator's site and surface as it found them.
class CDialogAnalyseCollector : public QDialog
{
    Q_OBJECT

public:
    // Opens on the project's province and city.
    CDialogAnalyseCollector(const QString& province, const QString& city, QWidget* parent = nullptr);
    ~CDialogAnalyseCollector() override;

    int DoModal();

    void OnCalculate();
    void OnCompareOrientation();
    void OnCompareTilt();
    // The drop-down entries "朝向设置" and "倾角设置".
    void OnOrientationStepSetting();
    void OnTiltStepSetting();

    QComboBox* GetProvinceBox() const { return m_province; }
    QComboBox* GetCityBox() const { return m_city; }
    // 0 longitude, 1 latitude, 2 tilt, 3 orientation.
    QLineEdit* GetField(int index) const { return m_fields[index]; }
    CResultChartView* GetChartView() const { return m_chart; }
    QPushButton* GetCalculateButton() const { return m_calculate; }
    QToolButton* GetCompareOrientationButton() const { return m_compareOrientation; }
    QToolButton* GetCompareTiltButton() const { return m_compareTilt; }
    int GetOrientationStep() const { return m_orientationStep; }
    int GetTiltStep() const { return m_tiltStep; }

private:
    void _OnProvinceChosen();
    void _OnCityChosen();
    void _ShowMembers();
    // Reads the four fields; false (after the field's message) when one is
    // refused.
    bool _ReadMembers();
    // Draws a comparison: the year's radiation at each argument, the best
    // point labelled.
    void _DrawComparison(const QString& axisTitle, const std::vector<double>& arguments,
                         const std::vector<double>& values, bool numeric);

    QComboBox* m_province = nullptr;
    QComboBox* m_city = nullptr;
    QLineEdit* m_fields[4] = {};
    CResultChartView* m_chart = nullptr;
    QPushButton* m_calculate = nullptr;
    QToolButton* m_compareOrientation = nullptr;
    QToolButton* m_compareTilt = nullptr;
    QPushButton* m_exit = nullptr;

    double m_longitude = 0.0;
    double m_latitude = 0.0;
    double m_tilt = 90.0;
    double m_orientation = 0.0;
    int m_orientationStep = 30;
    int m_tiltStep = 10;

    // The shared calculator's site and surface when the tool opened.
    double m_savedLongitude = 0.0;
    double m_savedLatitude = 0.0;
    double m_savedTilt = 0.0;
    double m_savedAzimuth = 0.0;
};

// The step dialogs of the comparisons: a whole number of degrees 1 to 90.
class CDialogSetAngleSpacing : public CSettingsDialog
{
    Q_OBJECT

public:
    int GetStep() const { return m_step; }
    QLineEdit* GetField() const { return m_field; }
    const FieldSpec& GetFieldSpec() const { return m_spec; }

protected:
    CDialogSetAngleSpacing(const QString& title, const QString& label, int step, QWidget* parent);
    void OnOK() override;

private:
    FieldSpec m_spec;
    QLineEdit* m_field = nullptr;
    int m_step;
};

// "朝向间隔设置".
class CDialogSetOrientationSpacing : public CDialogSetAngleSpacing
{
    Q_OBJECT
public:
    CDialogSetOrientationSpacing(int step, QWidget* parent = nullptr)
        : CDialogSetAngleSpacing(QStringLiteral("朝向间隔设置"), QStringLiteral("朝向间隔"), step, parent)
    {
    }
};

// "倾角间隔设置".
class CDialogSetDipAngleSpacing : public CDialogSetAngleSpacing
{
    Q_OBJECT
public:
    CDialogSetDipAngleSpacing(int step, QWidget* parent = nullptr)
        : CDialogSetAngleSpacing(QStringLiteral("倾角间隔设置"), QStringLiteral("倾角间隔"), step, parent)
    {
    }
};
