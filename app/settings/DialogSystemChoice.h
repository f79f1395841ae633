#pragma once

#include "design/SolarSchemeContext.h"
#include "settings/SettingsDialog.h"

#include <list>

class QComboBox;
class QLabel;

// One scheme per system name, the first of each in the given order;
// schemes without a system name are left out.
std::list<CSolarSchemeContext> UniqueSystemSchemes(const std::list<CSolarSchemeContext>& schemes);

// Names in the order of their pinyin (the Chinese collation).
QStringList SortSystemNames(QStringList names);

// The picture of a system, relative to the program folder.
QString GetSystemPicturePath(const QString& systemName);

// Picks the system type of the project among those the design database's
// schemes use, and shows its diagram. Writes nothing; the opener takes the
// chosen scheme.
class CDialogSystemChoice : public CSettingsDialog
{
    Q_OBJECT

public:
    explicit CDialogSystemChoice(QWidget* parent = nullptr);

    const CSolarSchemeContext& GetChosenScheme() const { return m_chosen; }
    QComboBox* GetCombo() const { return m_combo; }
    QLabel* GetPicture() const { return m_picture; }

private:
    void _OnSelection();

    std::list<CSolarSchemeContext> m_schemes;
    CSolarSchemeContext m_chosen;
    QComboBox* m_combo = nullptr;
    QLabel* m_picture = nullptr;
};
