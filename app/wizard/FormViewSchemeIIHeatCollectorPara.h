#pragma once

#include "model/ConstructType.h"
#include "widgets/FieldCheck.h"
#include "wizard/FormViewSchemeIIBasic.h"

#include <QImage>
#include <QString>

#include <list>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;

// Wizard page 4: a collector of the catalogue (type, then entry), the
// design area and from it the number of collectors, their array, the
// actual area and the roof area the array needs with its spacings. Next
// writes the layout into the scheme control and shows the tank page.
class CFormViewSchemeIIHeatCollectorPara : public CFormViewSchemeIIBasic
{
    Q_OBJECT
public:
    static constexpr WizardPage kPage = WizardPage::HeatCollectorPara;

    CFormViewSchemeIIHeatCollectorPara();

    // The fields Next checks, with their limits.
    enum Field { DesignArea, Count, SideSpacing, RowSpacing };
    static const FieldSpec& GetField(Field field);

    void OnInitialUpdate() override;
    void ReloadPage() override { LoadCollectorCatalogue(); }
    QPalette GetPageCtlColor(QWidget* control, const QPalette& palette) const override;

    // The catalogue into the type list, the chosen collector selected.
    void LoadCollectorCatalogue();
    void OnSelchangeType();
    void OnSelchangeModel();
    // Tilt of the layout from the system's first collector; true when it
    // changed.
    bool SyncTiltFromCollector();

    void OnAreaDesign();
    void OnPositionInfo();
    void OnPrev();
    void OnNext();

    QComboBox* GetTypeCombo() const { return m_comboType; }
    QComboBox* GetModelCombo() const { return m_comboModel; }
    QLabel* GetPicture() const { return m_picture; }
    QLineEdit* GetDesignAreaEdit() const { return m_editArea; }
    QLineEdit* GetSizeEdit() const { return m_editSize; }
    QLineEdit* GetCountEdit() const { return m_editCount; }
    QLineEdit* GetActualAreaEdit() const { return m_editActual; }
    QLineEdit* GetArrayEdit() const { return m_editArray; }
    QLineEdit* GetSideSpacingEdit() const { return m_editSide; }
    QLineEdit* GetRowSpacingEdit() const { return m_editRow; }
    QLineEdit* GetRoofAreaEdit() const { return m_editRoof; }

    const ConstructTypeCollect& GetChosenCollector() const { return m_chosen; }
    double GetDesignArea() const { return m_dDesignArea; }
    double GetCount() const { return m_dCount; }
    double GetTilt() const { return m_dTilt; } // rad
    // Whether the count is below what the design area needs.
    bool IsDesignAreaShort() const { return m_bAreaShort; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The handlers of the fields; a text that is no valid value leaves
    // every derived field as it is.
    void _OnAreaChanged();
    void _OnCountChanged();
    void _OnSideSpacingChanged();
    void _OnRowSpacingChanged();
    // The array text when it is left: it must hold the count.
    bool _OnArrayLeft();
    void _UpdateRoofArea();
    void _SetAreaShort(bool shortOf);
    // Sets an edit's text and runs its handler, as typing would.
    void _Show(QLineEdit* edit, const QString& text);
    void _ShowPicture(const QString& type);
    // The entries of a type into the model list, the first selected.
    void _FillModels(const QString& type);

    QComboBox* m_comboType = nullptr;
    QComboBox* m_comboModel = nullptr;
    QLabel* m_picture = nullptr;
    QLineEdit* m_editArea = nullptr;
    QLineEdit* m_editSize = nullptr;
    QLineEdit* m_editCount = nullptr;
    QLineEdit* m_editActual = nullptr;
    QLineEdit* m_editArray = nullptr;
    QLineEdit* m_editSide = nullptr;
    QLineEdit* m_editRow = nullptr;
    QLineEdit* m_editRoof = nullptr;

    // The catalogue by type text, in order of first appearance.
    std::vector<std::pair<QString, std::list<ConstructTypeCollect>>> m_groups;
    std::list<ConstructTypeCollect> m_entries;
    ConstructTypeCollect m_chosen;
    double m_dCount = 0.0;
    double m_dDesignArea = 0.0; // m2
    double m_dWidth = 0.0;      // mm
    double m_dLength = 0.0;     // mm
    QString m_strSize;
    QString m_strArray;
    std::list<int> m_listArray;
    double m_dRowSpace = 0.523; // m
    double m_dSideSpace = 0.5;  // m
    double m_dRoofArea = 0.0;   // m2
    double m_dTilt = 0.0;       // rad
    bool m_bAreaShort = false;
    QImage m_flatPicture;
    QImage m_tubePicture;
};
