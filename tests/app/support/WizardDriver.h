#pragma once

#include "support/AppTestHarness.h"

#include "design/SolarUsingWaterEquitmentInfo.h"
#include "shell/MainFrame.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class QAbstractItemView;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
class CSolarApplication;
class CSolarSchemeControl;
class CTesmoraApp;

// Driving the wizard's screens as a user does, and the program folders its
// tests need.
namespace AppTest {

// The kernel, and its wizard state.
CSolarApplication* Kernel();
CSolarSchemeControl* Control();

// A fresh program folder like UseProgramFolder's, whose design database is
// a copy of the shipped one changed by the SQL statements sql. Fails the
// running test (and returns an empty text) when a statement fails.
QString UseProgramFolderWithDatabaseEdits(const QString& sql);

// Picks text in combo with the keyboard (Home, then Down until it shows),
// so the combo's activation handler runs. False when combo has no such
// entry.
bool ChooseComboText(QComboBox* combo, const QString& text);

// Opens the editor of the cell (row, column) with F2, types text (ASCII)
// over its content and commits with Enter.
void TypeIntoCell(QAbstractItemView* view, int row, int column, const QString& text);

// The first province of the design database, in its order, with two cities
// or more, and its second city; empty texts when there is none.
std::pair<QString, QString> ProvinceWithSecondCity();

// The first button below parent whose text is text, or null.
QPushButton* FindButton(QWidget* parent, const QString& text);
// Clicks that button with the mouse; fails the running test without it.
void ClickButton(QWidget* parent, const QString& text);

// The frame's current view as a page of that class, or null.
template <class Page>
Page* CurrentWizardPage(CMainFrame* frame)
{
    return qobject_cast<Page*>(frame->GetCurrentView());
}

// The program of a wizard walk, its questions scripted: an empty profile,
// a fresh program folder, a ScriptedPrompts, then the application
// initialised. Going, the application exits before the prompts go.
class WizardProgram
{
public:
    WizardProgram();
    ~WizardProgram();
    WizardProgram(const WizardProgram&) = delete;
    WizardProgram& operator=(const WizardProgram&) = delete;

    bool started() const { return m_started; }
    CMainFrame* frame() const;
    ScriptedPrompts& prompts() { return *m_prompts; }
    // Exits the application now; the prompts stay until this goes.
    void Exit();

private:
    std::unique_ptr<ScriptedPrompts> m_prompts;
    std::unique_ptr<CTesmoraApp> m_app;
    bool m_started = false;
};

// The user group of the design tests: ten households of three, 60 L a day
// each, at 50 degrees; one fixture of equivalent 1 and count 2 per
// household.
CSolarUsingWaterEquitmentInfo TenFlats();

// Hand calculations of the wizard's design steps, written out here apart
// from the program's code.

// The mean daily radiation (J/m2) of a month on a surface of tilt and
// azimuth (degrees, west positive) at the project's site.
double HandDailyRadiation(int month, double tilt, double azimuth);
// The collector area of a month for the scheme control's user groups,
// collector type and fractions on that surface:
// Ac = f c rho Qw (t - ti) / (1000 J eta (1 - etaL)), with
// eta = C0 - A1 x - A2 G x^2, G = J / (Sy 3600), x = (t - ta) / G.
double HandCollectorArea(int month, double tilt, double azimuth);
// The pump head a pipe needs: the Hazen-Williams friction
// 105 C^-1.85 d^-4.87 q^1.85 (kPa/m) over length (m) in metres of water,
// times factor, plus the building height; cut to two decimals.
double HandPumpHead(double ch, double innerDiameterMm, double flowLs, double lengthM, double factor,
                    double buildingHeightM);

} // namespace AppTest
